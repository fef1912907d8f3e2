import QtQuick
import Tessarune.Engine
import Tessarune.Shell
import Tessarune.Ui

// The step-grid backdrop: a cyan cross with a row of ticks at the centre, and the lead chain's output plot
// over the whole view while the touch surface is played, hold is on or tilt control is on.
Item {
    id: root

    required property NQAudioManager conductor

    readonly property bool plotShown: root.conductor.makeContentDark || root.conductor.isHold || root.conductor.isGyroOn

    LeadOutputTap {
        id: leadTap
        engine: root.conductor
        active: root.plotShown
    }

    OutputPlot {
        objectName: "leadPlot"
        anchors.fill: parent
        visible: root.plotShown
        source: leadTap
        color: Qt.rgba(NamedColors.cyan.r, NamedColors.cyan.g, NamedColors.cyan.b, 0.5)
    }

    // The cross: a 600-point line and a 100-point line, each lit by the glow.
    Item {
        anchors.centerIn: parent
        width: 600
        height: 1
        opacity: 0.3
        Glow { anchors.fill: parent; color: NamedColors.cyan }
        Rectangle { anchors.fill: parent; color: NamedColors.cyan }
    }
    Item {
        anchors.centerIn: parent
        width: 1
        height: 100
        opacity: 0.3
        Glow { anchors.fill: parent; color: NamedColors.cyan }
        Rectangle { anchors.fill: parent; color: NamedColors.cyan }
    }

    // Ten ticks, each with the default 16-point inset around it, in a row with the default 8-point spacing.
    Row {
        anchors.centerIn: parent
        spacing: 8
        Repeater {
            model: 10
            Item {
                width: 1 + 2 * 16
                height: 10 + 2 * 16
                Rectangle {
                    anchors.centerIn: parent
                    width: 1
                    height: 10
                    color: NamedColors.cyan
                    opacity: 0.3
                }
            }
        }
    }
}
