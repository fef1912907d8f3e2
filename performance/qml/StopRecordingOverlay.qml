import QtQuick
import QtQuick.Templates as T
import Tessarune.Ui

// Covers the whole pad box while a voice recording runs; the only thing to touch is the stop.
T.AbstractButton {
    id: overlay

    background: Rectangle { color: NamedColors.black }
    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: 8

            SystemImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 50
                height: 50
                name: "stop.circle"
                color: NamedColors.red
                opacity: 0.5
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Stop Recording"
                font: Fonts.font("MarkerFelt-Thin", 32)
                color: NamedColors.red
                opacity: 0.5
            }
        }
    }
}
