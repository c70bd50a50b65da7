.pragma library

// The board is 15 cells a side. Every place is given for seat 0 and turned for the others.
const cell = 34
const side = 15 * cell
// A pin's foot lies this far below the middle of its picture.
const footDrop = 8

function turned(x, y, seat) {
    return seat === 0 ? Qt.point(x, y) : turned(side - y, x, seat - 1)
}

function cellCentre(column, row, seat) {
    return turned((column + 0.5) * cell, (row + 0.5) * cell, seat)
}

// The ring's 52 squares come first, then each seat's home column and home.
function squareCentre(square) {
    if (square < 52) {
        const step = square % 13, seat = Math.floor(square / 13)
        return step < 6 ? cellCentre(6, 14 - step, seat)
             : step < 12 ? cellCentre(11 - step, 8, seat) : cellCentre(0, 7, seat)
    }
    const step = (square - 52) % 6, seat = Math.floor((square - 52) / 6)
    // Finished pins line up to one side of their spot, so home lies off centre.
    return step < 5 ? cellCentre(7, 13 - step, seat) : turned(side / 2 + 13, side / 2 + 34, seat)
}
