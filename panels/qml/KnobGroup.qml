import QtQuick
import QtQuick.Layouts
import Tessarune.Ui

// A knob under its label, as the bottom effects panel and the mixer show them.
ColumnLayout {
    id: root

    property string label
    property real labelSize: 18
    property color labelColor: NamedColors.white
    property real labelTopInset: 0
    property real knobSide: 75
    property real value
    property real from: 0
    property real to: 1

    signal turned(real value)

    spacing: 8

    Text {
        objectName: "label"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: root.labelTopInset
        text: root.label
        color: root.labelColor
        font: Fonts.font("MarkerFelt-Thin", root.labelSize)
    }

    RotaryKnob {
        objectName: "knob"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: root.knobSide
        Layout.preferredHeight: root.knobSide
        value: root.value
        from: root.from
        to: root.to
        backgroundColor: NamedColors.gray
        foregroundColor: NamedColors.black
        onTurned: value => root.turned(value)
    }
}
