import QtQuick
import QtQuick.Layouts
import Tessarune.Ui

// An effect pedal over its small knob.
ColumnLayout {
    id: root

    property alias caption: pedal.caption
    property alias isOn: pedal.isOn
    property real knobValue
    property real knobFrom: 0
    property real knobTo: 1

    signal pedalTapped()
    signal knobTurned(real value)

    spacing: 8

    EffectPedal {
        id: pedal
        objectName: "pedal"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 100
        Layout.preferredHeight: 150
        onTapped: root.pedalTapped()
    }

    RotaryKnob {
        objectName: "knob"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        value: root.knobValue
        from: root.knobFrom
        to: root.knobTo
        backgroundColor: NamedColors.gray
        foregroundColor: NamedColors.black
        onTurned: value => root.knobTurned(value)
    }
}
