import QtQuick
import Tessarune.Ui

// "Rate" or "Pitch": the title, the knob and a reset button whose square is orange at the neutral value,
// above the value text.
Column {
    id: column

    property string title
    property real value
    property real from
    property real to
    property bool neutral
    property string valueText
    signal turned(real value)
    signal reset()

    spacing: 8

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: column.title
        font: Fonts.font("MarkerFelt-Thin", 16)
        color: NamedColors.gray
        opacity: 0.7
    }
    BoxKnob {
        objectName: "knob"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 55
        height: 55
        value: column.value
        from: column.from
        to: column.to
        onTurned: value => column.turned(value)
    }
    Item {
        objectName: "resetButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(square.width, valueLabel.implicitWidth)
        height: square.height + 8 + valueLabel.implicitHeight

        Rectangle {
            id: square
            objectName: "indicator"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 12
            height: 12
            color: column.neutral ? NamedColors.orange : NamedColors.black
            border.color: NamedColors.gray
            border.width: 2
        }
        Text {
            id: valueLabel
            objectName: "valueText"
            anchors { horizontalCenter: parent.horizontalCenter; top: square.bottom; topMargin: 8 }
            text: column.valueText
            font: Fonts.font("MarkerFelt-Thin", 16)
            color: NamedColors.gray
            opacity: 0.7
        }
        TapHandler {
            onTapped: column.reset()
        }
    }
}
