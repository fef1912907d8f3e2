import QtQuick
import QtQuick.Layouts
import Tessarune.Engine

// The effects screen: three filter knobs on the left; on the right, at the top, the "Rev" and "LFO" pedals,
// each over a small knob.
Item {
    id: root

    required property NQAudioManager conductor

    RowLayout {
        anchors.fill: parent
        spacing: 8

        ColumnLayout {
            objectName: "knobColumn"
            Layout.alignment: Qt.AlignVCenter | Qt.AlignLeft
            spacing: 8

            CookbookKnob {
                objectName: "filterKnob"
                text: "Filter"
                parameter: root.conductor.cutoff
                from: 400
                to: 20000
                onTurned: value => root.conductor.cutoff = value
            }
            CookbookKnob {
                objectName: "drumsResonanceKnob"
                text: "drumsResonance"
                parameter: root.conductor.drumsResonance
                from: 0
                to: 0.99
                onTurned: value => root.conductor.drumsResonance = value
            }
            CookbookKnob {
                objectName: "drumsCutoffKnob"
                text: "drumsCutoff"
                parameter: root.conductor.drumsCutoff
                from: 1000
                to: 20000
                onTurned: value => root.conductor.drumsCutoff = value
            }
        }

        Item { Layout.fillWidth: true }

        ColumnLayout {
            Layout.fillHeight: true
            Layout.topMargin: 90
            Layout.bottomMargin: 90
            spacing: 8

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 8

                PedalGroup {
                    objectName: "revPedal"
                    caption: "Rev"
                    isOn: root.conductor.isSoloReverbOn
                    knobValue: root.conductor.reverbDryWet
                    knobFrom: 0
                    knobTo: 0.5
                    onPedalTapped: root.conductor.isSoloReverbOn = !root.conductor.isSoloReverbOn
                    onKnobTurned: value => root.conductor.reverbDryWet = value
                }
                PedalGroup {
                    objectName: "lfoPedal"
                    caption: "LFO"
                    isOn: root.conductor.isLfoTimerRunning
                    knobValue: root.conductor.lfoIndex
                    knobFrom: 0
                    knobTo: 8
                    onPedalTapped: root.conductor.isLfoTimerRunning = !root.conductor.isLfoTimerRunning
                    onKnobTurned: value => root.conductor.lfoIndex = value
                }
            }

            Item { Layout.fillHeight: true }
        }
    }
}
