import QtQuick
import Tessarune.Shell
import Tessarune.Ui

// The hint to turn and tilt the device, shown over everything while tilt control is on. It follows the
// device's attitude; a tap on the dark cover dismisses it.
Item {
    id: hint

    property real pitch: 0
    property real roll: 0
    signal coverTapped()

    Rectangle {
        objectName: "hintCover"
        anchors.fill: parent
        color: NamedColors.black
        opacity: 0.9

        TapHandler {
            onTapped: hint.coverTapped()
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 8

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: hintText.implicitWidth
            height: hintText.implicitHeight
            transform: Translate { y: 40 }

            Text {
                id: hintText
                objectName: "hintText"
                anchors.centerIn: parent
                text: "Shake And Tilt In Riva!!!"
                font: Fonts.font("MarkerFelt-Thin", 36)
                color: NamedColors.cyan
                opacity: 0.3
                scale: RootViewRules.hintTextScale(hint.roll)
                rotation: RootViewRules.hintTextRotation(hint.pitch)
            }
        }

        SystemImage {
            objectName: "hintImage"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(hint.width, hint.height) * 0.3
            height: width
            name: "rectangle.portrait.rotate"
            color: NamedColors.cyan
            opacity: 0.3
            rotation: RootViewRules.hintImageRotation(hint.pitch)
        }
    }
}
