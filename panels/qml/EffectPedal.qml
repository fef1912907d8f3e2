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

    Image {
        objectName: "glow"
        readonly property int pad: Math.ceil(20 / 3 * 1.5)
        anchors.centerIn: parent
        width: root.width + 2 * pad
        height: root.height + 2 * pad
        visible: root.isOn
        opacity: 0.5
        source: visible ? "image://tessarune/imageglow/" + String(NamedColors.red).substring(1) + "/" + (20 / 3) + "/"
                          + Math.round(root.width) + "x" + Math.round(root.height) + "/pedal" : ""
    }

    Image {
        anchors.fill: parent
        opacity: 0.5
        source: "image://tessarune/image/" + String(NamedColors.cyan).substring(1) + "/pedal"
        sourceSize: Qt.size(Math.max(1, Math.round(root.width)), Math.max(1, Math.round(root.height)))
        fillMode: Image.Stretch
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
