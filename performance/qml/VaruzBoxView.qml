import QtQuick
import QtQuick.Layouts
import Tessarune.Engine
import Tessarune.Ui
import Tessarune.Performance

// The pad box: two rows of four pads (box samples 4-11), the row of the close button, the four voice pads
// and the edit button, and at the bottom the effect row: the time-pitch knobs around "Dub Delay", the
// feedback modes, the delay times and the volume. A voice recording covers it all with its stop.
Item {
    id: root

    required property NQAudioManager conductor
    readonly property VaruzBoxView_VM vm: VaruzBoxView_VM { engine: root.conductor }

    ColumnLayout {
        id: column
        anchors { fill: parent; topMargin: 60; leftMargin: 60; rightMargin: 60 }
        spacing: 8
        // Pads are at most 100 points tall (and their padding) and give way first where the screen is short.
        readonly property real padRowHeight: Math.max(32, Math.min(100 + 4,
            Math.floor((height - voicePadRow.implicitHeight - effectRow.implicitHeight - 5 * spacing) / 2)))

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.preferredHeight: column.padRowHeight
            PadSoundButtonView { objectName: "pad4"; Layout.fillWidth: true; Layout.fillHeight: true; conductor: root.conductor; vm: root.vm; index: 4 }
            PadSoundButtonView { objectName: "pad5"; Layout.fillWidth: true; Layout.fillHeight: true; conductor: root.conductor; vm: root.vm; index: 5 }
            PadSoundButtonView { objectName: "pad6"; Layout.fillWidth: true; Layout.fillHeight: true; conductor: root.conductor; vm: root.vm; index: 6 }
            PadSoundButtonView { objectName: "pad7"; Layout.fillWidth: true; Layout.fillHeight: true; conductor: root.conductor; vm: root.vm; index: 7 }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.preferredHeight: column.padRowHeight
            PadSoundButtonView { objectName: "pad8"; Layout.fillWidth: true; Layout.fillHeight: true; conductor: root.conductor; vm: root.vm; index: 8 }
            PadSoundButtonView { objectName: "pad9"; Layout.fillWidth: true; Layout.fillHeight: true; conductor: root.conductor; vm: root.vm; index: 9 }
            PadSoundButtonView { objectName: "pad10"; Layout.fillWidth: true; Layout.fillHeight: true; conductor: root.conductor; vm: root.vm; index: 10 }
            PadSoundButtonView { objectName: "pad11"; Layout.fillWidth: true; Layout.fillHeight: true; conductor: root.conductor; vm: root.vm; index: 11 }
        }
        RowLayout {
            id: voicePadRow
            objectName: "voicePadRow"
            Layout.fillWidth: true
            Layout.fillHeight: false

            CloseButton {
                objectName: "closeButton"
                onClicked: root.vm.closePadBox()
            }
            VoicePad { objectName: "voicePad0"; Layout.fillWidth: true; Layout.fillHeight: true; conductor: root.conductor; vm: root.vm; index: 0 }
            VoicePad { objectName: "voicePad1"; Layout.fillWidth: true; Layout.fillHeight: true; conductor: root.conductor; vm: root.vm; index: 1 }
            VoicePad { objectName: "voicePad2"; Layout.fillWidth: true; Layout.fillHeight: true; conductor: root.conductor; vm: root.vm; index: 2 }
            VoicePad { objectName: "voicePad3"; Layout.fillWidth: true; Layout.fillHeight: true; conductor: root.conductor; vm: root.vm; index: 3 }
            SystemImage {
                objectName: "editButton"
                Layout.preferredWidth: TextStyles.largeTitle
                Layout.preferredHeight: TextStyles.largeTitle
                name: "square.and.pencil.circle.fill"
                color: NamedColors.gray
                TapHandler { onTapped: root.vm.toggleEditMode() }
            }
        }

        Item { Layout.fillHeight: true }
        Item { Layout.fillHeight: true }

        // The effect row.
        RowLayout {
            id: effectRow
            objectName: "effectRow"
            Layout.fillWidth: true
            Layout.fillHeight: false

            Item { Layout.fillWidth: true }

            // The box part: time-pitch rate and pitch around the dub delay.
            Item {
                Layout.preferredWidth: boxPart.implicitWidth + 32
                Layout.preferredHeight: boxPart.implicitHeight + 8

                RowLayout {
                    id: boxPart
                    anchors.centerIn: parent
                    spacing: 8

                    KnobColumn {
                        objectName: "rateColumn"
                        title: "Rate"
                        from: 0.5
                        to: 5
                        value: root.conductor.boxTimePitchRate
                        neutral: root.vm.isNeutralRate(root.conductor.boxTimePitchRate)
                        valueText: root.vm.rateText(root.conductor.boxTimePitchRate)
                        onTurned: value => root.conductor.boxTimePitchRate = value
                        onReset: root.vm.resetBoxRate()
                    }
                    DubDelayButton {
                        objectName: "dubDelayButton"
                        on: root.conductor.isDubDelay
                        pitch: root.conductor.boxTimePitch
                        onClicked: root.vm.toggleDubDelay()
                    }
                    KnobColumn {
                        objectName: "pitchColumn"
                        title: "Pitch"
                        from: -1000
                        to: 1500
                        value: root.conductor.boxTimePitch
                        neutral: root.vm.isNeutralPitch(root.conductor.boxTimePitch)
                        valueText: root.vm.pitchText(root.conductor.boxTimePitch)
                        onTurned: value => root.conductor.boxTimePitch = value
                        onReset: root.vm.resetBoxPitch()
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: "transparent"
                    border.color: NamedColors.cyan
                    border.width: 1
                }
            }

            Item { Layout.fillWidth: true }

            ColumnLayout {
                objectName: "feedbackColumn"
                spacing: 8
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: "Delay:"
                    font: Fonts.font("MarkerFelt-Thin", 24)
                    color: NamedColors.gray
                    opacity: 0.7
                }
                DelayButton {
                    objectName: "feedbackShort"
                    Layout.alignment: Qt.AlignHCenter
                    text: "Short"
                    selectedColor: NamedColors.orange
                    selected: root.vm.delayFeedBackButtonIndex === 0
                    onClicked: root.vm.setDelayFeedbackMode(0)
                }
                DelayButton {
                    objectName: "feedbackLong"
                    Layout.alignment: Qt.AlignHCenter
                    text: "Long"
                    selectedColor: NamedColors.orange
                    selected: root.vm.delayFeedBackButtonIndex === 1
                    onClicked: root.vm.setDelayFeedbackMode(1)
                }
            }

            Item { Layout.fillWidth: true }

            // The delay times: "1 / 4", "1 / 2", "1 bar" on the left, "Off", "1 / 16", "1 / 8" on the right.
            GridLayout {
                objectName: "delayTimeGrid"
                flow: GridLayout.TopToBottom
                rows: 3
                columnSpacing: 8
                rowSpacing: 8
                DelayButton { objectName: "delayTime3"; text: root.vm.delayTimeLabel(3); selected: root.vm.delayTimeButtonIndex === 3; onClicked: root.vm.setDelayTime(3) }
                DelayButton { objectName: "delayTime4"; text: root.vm.delayTimeLabel(4); selected: root.vm.delayTimeButtonIndex === 4; onClicked: root.vm.setDelayTime(4) }
                DelayButton { objectName: "delayTime5"; text: root.vm.delayTimeLabel(5); selected: root.vm.delayTimeButtonIndex === 5; onClicked: root.vm.setDelayTime(5) }
                DelayButton { objectName: "delayTime0"; text: root.vm.delayTimeLabel(0); selected: root.vm.delayTimeButtonIndex === 0; onClicked: root.vm.setDelayTime(0) }
                DelayButton { objectName: "delayTime1"; text: root.vm.delayTimeLabel(1); selected: root.vm.delayTimeButtonIndex === 1; onClicked: root.vm.setDelayTime(1) }
                DelayButton { objectName: "delayTime2"; text: root.vm.delayTimeLabel(2); selected: root.vm.delayTimeButtonIndex === 2; onClicked: root.vm.setDelayTime(2) }
            }

            Item { Layout.fillWidth: true }

            ColumnLayout {
                objectName: "volColumn"
                spacing: 8
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: "Vol"
                    font: Fonts.font("MarkerFelt-Thin", 24)
                    color: NamedColors.gray
                    opacity: 0.7
                }
                BoxKnob {
                    objectName: "volKnob"
                    Layout.preferredWidth: 90
                    Layout.preferredHeight: 90
                    from: 0
                    to: 1.5
                    value: root.conductor.boxMixerVolume
                    onTurned: value => root.conductor.boxMixerVolume = value
                }
            }

            Item { Layout.fillWidth: true }
        }
    }

    StopRecordingOverlay {
        objectName: "stopRecordingOverlay"
        anchors.fill: parent
        visible: root.vm.isRecording
        onClicked: root.vm.stopVoiceRecording()
    }
}
