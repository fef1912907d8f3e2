import QtQuick
import QtQuick.Layouts
import Tessarune.Engine
import Tessarune.Ui

// The shake menu: which random changes a shake of the device makes, nine toggles over the engine's flags.
Item {
    id: root

    required property NQAudioManager conductor

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 60
        spacing: 8

        RowLayout {
            objectName: "titleRow"
            Layout.fillWidth: true
            Layout.leftMargin: 70
            Layout.rightMargin: 70
            spacing: 8

            CloseButton {
                objectName: "closeButton"
                Layout.alignment: Qt.AlignBottom
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                onClicked: root.conductor.screenType = Navigation.ScreenType.grid
            }
            Item { Layout.fillWidth: true }
            ShrinkingText {
                objectName: "title"
                Layout.alignment: Qt.AlignBottom
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                topPadding: 16
                minimumScale: 0.5
                text: "Shake Your Device"
                color: NamedColors.gray
                font.pixelSize: TextStyles.title
            }
            Item { Layout.fillWidth: true }
            // Balances the title; invisible, and it closes the bottom panel.
            CloseButton {
                objectName: "balancingCloseButton"
                Layout.alignment: Qt.AlignBottom
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                opacity: 0
                onClicked: root.conductor.bottomPanel = Navigation.BottomPanel.none
            }
        }

        RowLayout {
            objectName: "grid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 8

            Item { Layout.fillWidth: true }
            ColumnLayout {
                Layout.fillHeight: true
                spacing: 8
                Item { Layout.fillHeight: true }
                ShakeMenuToggle {
                    Layout.alignment: Qt.AlignHCenter
                    objectName: "isGyroToggleGrooveButtonOn"
                    text: "Groove ON/OFF"
                    isOn: root.conductor.isGyroToggleGrooveButtonOn
                    onFlipped: root.conductor.isGyroToggleGrooveButtonOn = !root.conductor.isGyroToggleGrooveButtonOn
                }
                Item { Layout.fillHeight: true }
                ShakeMenuToggle {
                    Layout.alignment: Qt.AlignHCenter
                    objectName: "isGyroChangeGrooveButtonOn"
                    text: "Switch Groove"
                    isOn: root.conductor.isGyroChangeGrooveButtonOn
                    onFlipped: root.conductor.isGyroChangeGrooveButtonOn = !root.conductor.isGyroChangeGrooveButtonOn
                }
                Item { Layout.fillHeight: true }
                ShakeMenuToggle {
                    Layout.alignment: Qt.AlignHCenter
                    objectName: "isGyroActiveSolosButtonOn"
                    text: "Groove Solos"
                    isOn: root.conductor.isGyroActiveSolosButtonOn
                    onFlipped: root.conductor.isGyroActiveSolosButtonOn = !root.conductor.isGyroActiveSolosButtonOn
                }
                Item { Layout.fillHeight: true }
            }
            Item { Layout.fillWidth: true }
            ColumnLayout {
                Layout.fillHeight: true
                spacing: 8
                Item { Layout.fillHeight: true }
                ShakeMenuToggle {
                    Layout.alignment: Qt.AlignHCenter
                    objectName: "isGyroMenuGateModeButtonOn"
                    text: "Solo Gate"
                    isOn: root.conductor.isGyroMenuGateModeButtonOn
                    onFlipped: root.conductor.isGyroMenuGateModeButtonOn = !root.conductor.isGyroMenuGateModeButtonOn
                }
                Item { Layout.fillHeight: true }
                ShakeMenuToggle {
                    Layout.alignment: Qt.AlignHCenter
                    objectName: "isGyroChangeScaleButtonOn"
                    text: "Rand Scale"
                    isOn: root.conductor.isGyroChangeScaleButtonOn
                    onFlipped: root.conductor.isGyroChangeScaleButtonOn = !root.conductor.isGyroChangeScaleButtonOn
                }
                Item { Layout.fillHeight: true }
                ShakeMenuToggle {
                    Layout.alignment: Qt.AlignHCenter
                    objectName: "isGyroLeadPatternButtonOn"
                    text: "Lead Pattern"
                    isOn: root.conductor.isGyroLeadPatternButtonOn
                    onFlipped: root.conductor.isGyroLeadPatternButtonOn = !root.conductor.isGyroLeadPatternButtonOn
                }
                Item { Layout.fillHeight: true }
            }
            Item { Layout.fillWidth: true }
            ColumnLayout {
                Layout.fillHeight: true
                spacing: 8
                Item { Layout.fillHeight: true }
                ShakeMenuToggle {
                    Layout.alignment: Qt.AlignHCenter
                    objectName: "isGyroLeadSoundButtonOn"
                    text: "Lead Sound"
                    isOn: root.conductor.isGyroLeadSoundButtonOn
                    onFlipped: root.conductor.isGyroLeadSoundButtonOn = !root.conductor.isGyroLeadSoundButtonOn
                }
                Item { Layout.fillHeight: true }
                ShakeMenuToggle {
                    Layout.alignment: Qt.AlignHCenter
                    objectName: "isGyroLFOButtonOn"
                    text: "Rand LFO"
                    isOn: root.conductor.isGyroLFOButtonOn
                    onFlipped: root.conductor.isGyroLFOButtonOn = !root.conductor.isGyroLFOButtonOn
                }
                Item { Layout.fillHeight: true }
                ShakeMenuToggle {
                    Layout.alignment: Qt.AlignHCenter
                    objectName: "isGyroRandVoiceButtonOn"
                    text: "Box Voice"
                    isOn: root.conductor.isGyroRandVoiceButtonOn
                    onFlipped: root.conductor.isGyroRandVoiceButtonOn = !root.conductor.isGyroRandVoiceButtonOn
                }
                Item { Layout.fillHeight: true }
            }
            Item { Layout.fillWidth: true }
        }

        ShrinkingText {
            objectName: "tip"
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            minimumScale: 0.5
            horizontalAlignment: Text.AlignHCenter
            text: "Tip: Shake and bake!. Use the Gyro Button on top right"
            color: NamedColors.gray
            font.pixelSize: TextStyles.callout
        }
    }
}
