import QtQuick
import Tessarune.Ui

// An effect pedal: the "pedal" image in cyan at half opacity, glowing red while on, with its caption.
Item {
    id: root

    property string caption
    property bool isOn: false

    signal tapped()

    implicitWidth: 100
    implicitHeight: 150

    SystemImage {
        objectName: "image"
        anchors.fill: parent
        name: "pedal"
        color: NamedColors.cyan
        glowColor: root.isOn ? NamedColors.red : NamedColors.clear
        opacity: 0.5
    }

    Text {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 24
        text: root.caption
        color: NamedColors.black
        font.pixelSize: TextStyles.callout
        font.bold: true
    }

    TapHandler {
        onTapped: root.tapped()
    }
}
