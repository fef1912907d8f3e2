import QtQuick

// A system symbol by name, tinted, resizable (fits its size), with an optional glow behind it.
Item {
    id: root

    property string name
    property color color: NamedColors.white
    // The glow's colour; clear draws no glow.
    property color glowColor: NamedColors.clear
    property real glowRadius: 20 / 3

    implicitWidth: 24
    implicitHeight: 24

    function hex(c) { return String(c).substring(1) }

    Image {
        readonly property int pad: Math.ceil(root.glowRadius * 1.5)
        readonly property size shapeSize: Qt.size(Math.max(1, Math.round(root.width)), Math.max(1, Math.round(root.height)))
        visible: root.glowColor.a > 0 && root.name.length > 0
        anchors.centerIn: parent
        width: shapeSize.width + 2 * pad
        height: shapeSize.height + 2 * pad
        source: visible ? "image://tessarune/iconglow/" + root.hex(root.glowColor) + "/" + root.glowRadius + "/"
                          + shapeSize.width + "x" + shapeSize.height + "/" + root.name : ""
        cache: true
    }

    Image {
        anchors.fill: parent
        visible: root.name.length > 0
        source: visible ? "image://tessarune/icon/" + root.hex(root.color) + "/" + root.name : ""
        sourceSize.width: Math.max(1, Math.round(root.width))
        sourceSize.height: Math.max(1, Math.round(root.height))
        fillMode: Image.PreserveAspectFit
    }
}
