.pragma library

// x runs to the right, z up the screen and y towards the player, who sits a little to the south.
const tilt = 9

// The pips on the positive and the negative side of each axis.
const pips = [[1, 6], [3, 4], [2, 5]]

function turn(axes, about, degrees) {
    const sin = Math.sin(degrees * Math.PI / 180), cos = Math.cos(degrees * Math.PI / 180)
    const i = (about + 1) % 3, j = (about + 2) % 3
    for (let n = 0; n < 3; ++n) {
        const axis = axes[n], first = axis[i]
        axis[i] = first * cos - axis[j] * sin
        axis[j] = first * sin + axis[j] * cos
    }
}

// Where the cube's three axes point, each as [x, y, z], once it is turned about z, then x, then y.
function axes(euler) {
    const axes = [[1, 0, 0], [0, 1, 0], [0, 0, 1]]
    turn(axes, 2, euler.z)
    turn(axes, 0, euler.x)
    turn(axes, 1, euler.y)
    turn(axes, 0, tilt)
    return axes
}

// Of the two faces across an axis, the one that looks at the player, seen from above.
function projection(axes, axis, edge) {
    const along = axes[axis], u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3]
    const out = (along[1] < 0 ? -edge : edge) / 2
    return Qt.matrix4x4(u[0], v[0], 0, along[0] * out,
                        -u[2], -v[2], 0, -along[2] * out,
                        0, 0, 1, 0,
                        0, 0, 0, 1)
}

// Seen from above, a cube is a hexagon whose sides are its three edges, there and back.
function outline(axes, edge) {
    const sides = axes.map(axis => [axis[0] * (axis[2] > 0 ? -edge : edge), Math.abs(axis[2]) * edge])
    sides.sort((a, b) => Math.atan2(a[1], a[0]) - Math.atan2(b[1], b[0]))
    let x = -(sides[0][0] + sides[1][0] + sides[2][0]) / 2
    let y = -(sides[0][1] + sides[1][1] + sides[2][1]) / 2
    const corners = []
    for (let step = 0; step <= 6; ++step) {
        const side = sides[step % 3], way = step % 6 < 3 ? 1 : -1
        corners.push(Qt.point(x += way * side[0], y += way * side[1]))
    }
    return corners
}
