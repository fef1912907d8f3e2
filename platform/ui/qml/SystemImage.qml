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

    Glow {
        anchors.fill: parent
        visible: root.name.length > 0
        color: root.glowColor
        symbol: root.name
        glowRadius: root.glowRadius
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
