.pragma library

// x runs to the right, z up the screen and y towards the player, who sits a little to the south.
const tilt = 9

// The pips on the positive and the negative side of each axis.
const pips = [[1, 6], [3, 4], [2, 5]]

// Turns about z, then x, then y.
function orientation(euler) {
    const matrix = Qt.matrix4x4()
    matrix.rotate(tilt, Qt.vector3d(1, 0, 0))
    matrix.rotate(euler.y, Qt.vector3d(0, 1, 0))
    matrix.rotate(euler.x, Qt.vector3d(1, 0, 0))
    matrix.rotate(euler.z, Qt.vector3d(0, 0, 1))
    return matrix
}

// Of the two faces across an axis, the one that looks at the player, seen from above.
function face(matrix, axis, edge) {
    const along = matrix.column(axis)
    const u = matrix.column((axis + 1) % 3), v = matrix.column((axis + 2) % 3)
    const out = (along.y < 0 ? -edge : edge) / 2
    return {
        pips: pips[axis][along.y < 0 ? 1 : 0],
        light: Math.abs(along.y),
        projection: Qt.matrix4x4(u.x, v.x, 0, along.x * out,
                                 -u.z, -v.z, 0, -along.z * out,
                                 0, 0, 1, 0,
                                 0, 0, 0, 1)
    }
}

// Seen from above, a cube is a hexagon whose sides are its three edges, there and back.
function outline(matrix, edge) {
    const sides = [0, 1, 2].map(axis => {
        const along = matrix.column(axis), length = along.z > 0 ? -edge : edge
        return Qt.vector2d(along.x * length, Math.abs(along.z) * edge)
    }).sort((a, b) => Math.atan2(a.y, a.x) - Math.atan2(b.y, b.x))
    let corner = sides[0].plus(sides[1]).plus(sides[2]).times(-0.5)
    return [0, 1, 2, 3, 4, 5, 6].map(step => {
        corner = corner.plus(sides[step % 3].times(step % 6 < 3 ? 1 : -1))
        return Qt.point(corner.x, corner.y)
    })
}
