import QtQuick
import QtQuick.Layouts
import Tessarune.Ui
import Tessarune.Panels

// A labelled knob: the knob, then the label over the value text written by the unit word. Generic: it is
// given `parameter` and reports a turn through `turned`; its owner writes the value.
RowLayout {
    id: root

    property string text
    property real parameter
    property real from: 0
    property real to: 1
    property string format: "%0.2f"
    property string units: ""
    // The colour of the label and the value text.
    property color textColor: NamedColors.white

    readonly property string valueText: KnobValueText.text(root.parameter, root.format, root.units)

    signal turned(real value)

    spacing: 8
    Layout.maximumHeight: 50

    RotaryKnob {
        objectName: "knob"
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        Layout.alignment: Qt.AlignVCenter
        value: root.parameter
        from: root.from
        to: root.to
        backgroundColor: NamedColors.gray
        foregroundColor: NamedColors.black
        onTurned: value => root.turned(value)
    }

    ColumnLayout {
        Layout.alignment: Qt.AlignVCenter
        spacing: 8

        Text {
            objectName: "label"
            Layout.alignment: Qt.AlignLeft
            text: root.text
            textFormat: Text.PlainText
            color: root.textColor
            font.pixelSize: TextStyles.body
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 2
            wrapMode: Text.Wrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(1, TextStyles.body * 0.2)
        }

        Text {
            objectName: "value"
            Layout.alignment: Qt.AlignLeft
            text: root.valueText
            textFormat: Text.PlainText
            color: root.textColor
            font.pixelSize: TextStyles.body
            maximumLineCount: 1
        }
    }
}
