import QtQuick
import QtQuick.Layouts
import Tessarune.Engine
import Tessarune.Ui
import Tessarune.Panels

// The mixer screen: the pattern strip, the step editor (or the sound list), the six drum-channel strips,
// and four knobs at the sides for the lead and drum volumes, the drum reverb and the drum filter.
Item {
    id: root

    required property NQAudioManager conductor
    // The channel strips switch the step editor for the sound list.
    property bool showSoundList: false

    opacity: 0
    Component.onCompleted: {
        // The strips cover the drum channels only.
        const channel = PanelRules.channelOnMixerOpen(root.conductor.selectedChannel)
        if (channel !== root.conductor.selectedChannel)
            root.conductor.selectedChannel = channel
        fadeIn.start()
    }
    NumberAnimation { id: fadeIn; target: root; property: "opacity"; to: 1; duration: 200 }

    ColumnLayout {
        objectName: "content"
        anchors.fill: parent
        anchors.topMargin: 60
        spacing: 8

        RowLayout {
            objectName: "topRow"
            Layout.fillWidth: true
            Layout.leftMargin: 70
            Layout.rightMargin: 70
            spacing: 8

            CloseButton {
                objectName: "closeButton"
                onClicked: root.conductor.screenType = Navigation.ScreenType.grid
            }
            Item { Layout.preferredWidth: 8 }
            // PENDING: the pattern strip, one PatternButtonView (size 20) per pattern 0 to patternsCount - 1 in
            // a sideways scroll with 40 between them, once the step-sequencer screens provide it.
            PendingView {
                objectName: "patternStrip"
                viewName: "PatternButtonView x " + root.conductor.patternsCount
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                Layout.leftMargin: 16
                Layout.rightMargin: 16
            }
            Item { Layout.preferredWidth: 8 }
        }

        Item {
            objectName: "middleBlock"
            Layout.fillWidth: true
            Layout.preferredHeight: PanelRules.isTablet ? 160 : 80
            Layout.leftMargin: 100
            Layout.rightMargin: 100

            ColumnLayout {
                objectName: "soundList"
                visible: root.showSoundList
                anchors.fill: parent
                anchors.topMargin: 6
                anchors.bottomMargin: 2
                spacing: 8

                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: "Sound:"
                    color: NamedColors.gray
                    opacity: 0.5
                    enabled: false
                    font: Fonts.font("MarkerFelt-Thin", 22)
                }
                SelectSoundView {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    conductor: root.conductor
                    visible: root.showSoundList
                }
            }

            // PENDING: SeqButtonsView, the step editor of the selected channel, inset by 4 at the top and bottom.
            PendingView {
                objectName: "stepEditor"
                visible: !root.showSoundList
                viewName: "SeqButtonsView"
                anchors.fill: parent
                anchors.topMargin: 4
                anchors.bottomMargin: 4
            }
        }

        RowLayout {
            objectName: "channelStrips"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumHeight: 300
            Layout.leftMargin: 100
            Layout.rightMargin: 100
            spacing: 8
            Component.onCompleted: SliderAppearance.setThumbImageResource("sliderHeadLandScape")

            Item { Layout.fillWidth: true }
            // PENDING: one VerticalBar per drum channel 0 to 5 (channelNumber c, showSoundList bound both ways
            // to root.showSoundList), once the step-sequencer screens provide it.
            Repeater {
                model: 6
                delegate: PendingView {
                    required property int index
                    viewName: "VerticalBar " + index
                    Layout.preferredWidth: 60
                    Layout.fillHeight: true
                }
            }
            Item { Layout.fillWidth: true }
        }
    }

    RowLayout {
        objectName: "knobPanel"
        anchors.fill: parent
        spacing: 8

        ColumnLayout {
            Layout.alignment: Qt.AlignVCenter
            spacing: 8
            MixerKnob {
                objectName: "soloVolKnob"
                label: "SOLO VOL"
                value: root.conductor.soloMixerVolume
                from: 0
                to: 2
                onTurned: value => root.conductor.soloMixerVolume = value
            }
            MixerKnob {
                objectName: "drumsVolKnob"
                label: "DRUMS VOL"
                value: root.conductor.drumsMixerVolume
                from: 0
                to: 2
                onTurned: value => root.conductor.drumsMixerVolume = value
            }
        }

        Item { Layout.fillWidth: true }

        ColumnLayout {
            Layout.alignment: Qt.AlignVCenter
            Layout.topMargin: 60
            Layout.bottomMargin: 60
            spacing: 8
            MixerKnob {
                objectName: "revKnob"
                label: "REV"
                value: root.conductor.drumsReverbDryWet
                from: 0
                to: 0.3
                onTurned: value => root.conductor.drumsReverbDryWet = value
            }
            MixerKnob {
                objectName: "filterKnob"
                label: "FILTER"
                value: root.conductor.drumsCutoff
                from: 1000
                to: 20000
                onTurned: value => root.conductor.drumsCutoff = value
            }
        }
    }
}
