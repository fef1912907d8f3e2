import QtQuick
import QtQuick.Layouts
import Tessarune.Engine
import Tessarune.Ui

// The bottom effects panel: four knobs with the close button over their row, and the "Sound:" row of the
// eight lead sounds. It slides in from the bottom edge.
Item {
    id: root

    required property NQAudioManager conductor

    implicitHeight: column.implicitHeight
    implicitWidth: column.implicitWidth

    ColumnLayout {
        id: column
        width: parent.width
        y: root.height - height
        spacing: 8
        transform: Translate { id: slide; y: 0 }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: knobRow.implicitHeight

            RowLayout {
                id: knobRow
                anchors.fill: parent
                spacing: 8

                Item { Layout.fillWidth: true }
                KnobGroup {
                    objectName: "filter1Knob"
                    label: "Filter 1"
                    value: root.conductor.cutoff
                    from: 400
                    to: 20000
                    onTurned: value => root.conductor.cutoff = value
                }
                Item { Layout.fillWidth: true }
                KnobGroup {
                    objectName: "filter2Knob"
                    label: "Filter 2"
                    value: root.conductor.resonance
                    from: 0
                    to: 0.99
                    onTurned: value => root.conductor.resonance = value
                }
                Item { Layout.fillWidth: true }
                KnobGroup {
                    objectName: "revKnob"
                    label: "REV"
                    value: root.conductor.reverbDryWet
                    from: 0
                    to: 0.5
                    onTurned: value => root.conductor.reverbDryWet = value
                }
                Item { Layout.fillWidth: true }
                KnobGroup {
                    objectName: "lfoKnob"
                    label: "LFO"
                    value: root.conductor.lfoIndex
                    from: 0
                    to: 8
                    onTurned: value => root.conductor.lfoIndex = value
                }
                Item { Layout.fillWidth: true }
            }

            CloseButton {
                objectName: "closeButton"
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                onClicked: root.conductor.bottomPanel = Navigation.BottomPanel.none
            }
        }

        RowLayout {
            objectName: "soundRow"
            Layout.fillWidth: true
            Layout.leftMargin: 5 + 90
            Layout.rightMargin: 5 + 90
            Layout.topMargin: 5
            Layout.bottomMargin: 5 + 6
            spacing: 8

            Item { Layout.fillWidth: true }
            Text {
                text: "Sound:"
                color: NamedColors.gray
                font: Fonts.font("MarkerFelt-Thin", 20)
            }
            Item { Layout.fillWidth: true }
            SelectOneSoundButton { objectName: "soundButton0"; conductor: root.conductor; soundIndex: 0 }
            Item { Layout.fillWidth: true }
            SelectOneSoundButton { objectName: "soundButton1"; conductor: root.conductor; soundIndex: 1 }
            Item { Layout.fillWidth: true }
            SelectOneSoundButton { objectName: "soundButton2"; conductor: root.conductor; soundIndex: 2 }
            Item { Layout.fillWidth: true }
            SelectOneSoundButton { objectName: "soundButton3"; conductor: root.conductor; soundIndex: 3 }
            Item { Layout.fillWidth: true }
            SelectOneSoundButton { objectName: "soundButton4"; conductor: root.conductor; soundIndex: 4 }
            Item { Layout.fillWidth: true }
            SelectOneSoundButton { objectName: "soundButton5"; conductor: root.conductor; soundIndex: 5 }
            Item { Layout.fillWidth: true }
            SelectOneSoundButton { objectName: "soundButton6"; conductor: root.conductor; soundIndex: 6 }
            Item { Layout.fillWidth: true }
            SelectOneSoundButton { objectName: "soundButton7"; conductor: root.conductor; soundIndex: 7 }
            Item { Layout.fillWidth: true }
        }
    }

    NumberAnimation {
        running: true
        target: slide
        property: "y"
        from: column.implicitHeight
        to: 0
        duration: 250
        easing.type: Easing.OutCubic
    }
}
