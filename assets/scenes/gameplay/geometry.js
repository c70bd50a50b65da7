.pragma library

// The board is 15 cells a side. Every place is given for seat 0 and turned for the others.
// The game works out where pins stand from the same numbers, so the two must agree.
const cell = 34
const side = 15 * cell

function turned(x, y, seat) {
    return seat === 0 ? Qt.point(x, y) : turned(side - y, x, seat - 1)
}
