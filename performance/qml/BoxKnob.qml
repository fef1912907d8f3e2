import QtQuick
import Tessarune.Ui

// The pad box's knob: the platform's small rotary knob, gray on black, bound both ways by its owner
// (value in, turned out).
Item {
    id: knob

    property real value: 0
    property real from: 0
    property real to: 1
    signal turned(real value)

    // Stand-in drawing until the shared rotary knob lands: a disc with a pointer; drag up or down to turn.
    readonly property real fraction: Math.max(0, Math.min(1, (knob.value - knob.from) / (knob.to - knob.from)))

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: NamedColors.gray
    }
    Rectangle {
        width: Math.max(2, knob.width * 0.06)
        height: knob.height * 0.4
        x: (knob.width - width) / 2
        y: knob.height * 0.1
        color: NamedColors.black
        transform: Rotation {
            origin.x: knob.width * 0.03
            origin.y: knob.height * 0.4
            angle: -135 + 270 * knob.fraction
        }
    }
    DragHandler {
        id: drag
        target: null
        property real startFraction: 0
        onActiveChanged: if (active) startFraction = knob.fraction
        onTranslationChanged: {
            const f = Math.max(0, Math.min(1, startFraction - translation.y / 200))
            knob.turned(knob.from + f * (knob.to - knob.from))
        }
    }
}
