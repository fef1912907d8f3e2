import QtQuick
import QtQuick.Controls
import Tessarune.Ui

// "Please allow microphone usage from settings", as the platform's alert: "Cancel" closes it, "Settings"
// also emits `settings`.
Popup {
    id: alert

    signal settings()

    anchors.centerIn: Overlay.overlay
    width: 280
    modal: true
    dim: true
    padding: 0
    closePolicy: Popup.CloseOnEscape

    Overlay.modal: Rectangle { color: "#66000000" }
    background: Rectangle {
        radius: 14
        color: "#ee2c2c2e"
    }

    contentItem: Column {
        Text {
            objectName: "alertTitle"
            width: parent.width
            padding: 18
            text: "Please allow microphone usage from settings"
            color: NamedColors.white
            font.pixelSize: TextStyles.headline
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Rectangle { width: parent.width; height: 1; color: "#48484a" }
        Row {
            width: parent.width
            height: 44

            AlertChoice {
                objectName: "cancelButton"
                width: (parent.width - 1) / 2
                label: "Cancel"
                bold: true
                onChosen: alert.close()
            }
            Rectangle { width: 1; height: parent.height; color: "#48484a" }
            AlertChoice {
                objectName: "settingsButton"
                width: (parent.width - 1) / 2
                label: "Settings"
                onChosen: {
                    alert.settings()
                    alert.close()
                }
            }
        }
    }

    component AlertChoice: Item {
        id: choice
        property string label
        property bool bold: false
        signal chosen()
        height: parent.height
        Text {
            anchors.centerIn: parent
            text: choice.label
            color: NamedColors.blue
            font.pixelSize: TextStyles.body
            font.bold: choice.bold
        }
        TapHandler { onTapped: choice.chosen() }
    }
}
