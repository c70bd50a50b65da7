import QtQuick

// An object with nothing to show, for a component that needs none.
Item {}
