import QtQuick
import Tessarune.Engine

// A step cell as the grid draws it, for timing what a pattern change costs the views.
Item {
    id: cell

    required property int index
    readonly property int channel: cell.index < 32 ? 0 : 1
    readonly property int bar: Math.floor(cell.index / 8) % 4
    readonly property int stepIndex: cell.index % 8
    readonly property StepState state: Conductor.engine.steps.cell(cell.channel, cell.bar, cell.stepIndex)
    readonly property bool on: cell.state !== null && cell.state.on
}
