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
