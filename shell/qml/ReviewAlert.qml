import QtQuick
import QtQuick.Controls
import Tessarune.Ui

// The review question, drawn as the platform's alert: a title, a message and two buttons. Either button
// closes it; "Sure" also emits `sure`.
Popup {
    id: alert

    signal sure()

    readonly property string title: qsTr("Show Your Support !!!")
    readonly property string message: qsTr("Tessarune sounds better with your feedback! Write a review and help shape the future of the app.")

    anchors.centerIn: Overlay.overlay
    width: 300
    modal: true
    dim: true
    padding: 0
    closePolicy: Popup.NoAutoClose

    Overlay.modal: Rectangle { color: "#66000000" }

    background: Rectangle {
        radius: 14
        color: "#ee2c2c2e"
    }

    contentItem: Column {
        Column {
            width: parent.width
            padding: 18
            spacing: 6

            Text {
                objectName: "alertTitle"
                width: parent.width - 36
                text: alert.title
                color: NamedColors.white
                font.pixelSize: TextStyles.headline
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Text {
                objectName: "alertMessage"
                width: parent.width - 36
                text: alert.message
                color: NamedColors.white
                font.pixelSize: TextStyles.footnote
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }

        Rectangle { width: parent.width; height: 1; color: "#48484a" }

        Row {
            width: parent.width
            height: 44

            AlertButton {
                objectName: "sureButton"
                width: (parent.width - 1) / 2
                text: qsTr("Sure")
                onClicked: { alert.sure(); alert.close() }
            }
            Rectangle { width: 1; height: parent.height; color: "#48484a" }
            AlertButton {
                objectName: "noThanksButton"
                width: (parent.width - 1) / 2
                text: qsTr("No, thanks")
                bold: true // the cancel button
                onClicked: alert.close()
            }
        }
    }

    component AlertButton: AbstractButton {
        id: button
        property bool bold: false
        height: parent.height
        contentItem: Text {
            text: button.text
            color: NamedColors.blue
            font.pixelSize: TextStyles.body
            font.bold: button.bold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle { color: button.down ? "#3a3a3c" : "transparent" }
    }
}
