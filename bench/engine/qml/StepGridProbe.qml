import QtQuick

// 64 step cells: four bars of eight steps of two channels.
Item {
    id: grid

    property alias cells: cells

    Repeater {
        id: cells
        model: 64
        StepCellProbe {}
    }
}
