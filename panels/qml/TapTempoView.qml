import QtQuick
import Tessarune.Engine
import Tessarune.Ui
import Tessarune.Panels

// The "TAP" button: a tap counts the moment the finger lands; four in a row set the tempo.
Item {
    id: root

    required property NQAudioManager conductor
    readonly property int tapCount: series.tapCount

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    TapTempoView_VM {
        id: series
        engine: root.conductor
    }

    Text {
        id: label
        objectName: "label"
        anchors.centerIn: parent
        padding: 16
        text: "TAP"
        color: NamedColors.gray
        font: Fonts.font("MarkerFelt-Thin", 22)
    }

    // The largest circle that fits the padded label grown by 5 on every side.
    Rectangle {
        objectName: "circle"
        readonly property real side: Math.min(label.width, label.height) + 10
        anchors.centerIn: label
        width: side
        height: side
        radius: side / 2
        color: "transparent"
        border.color: NamedColors.gray
        border.width: 2
    }

    MouseArea {
        objectName: "pressArea"
        anchors.fill: label
        onPressed: series.tapTempoButtonTapped()
    }
}
