import QtQuick

// The glow of a (rounded) rectangle: put it behind the rectangle, filling it. Three stacked shadows of
// radius 20/3 at no offset; clear draws nothing.
Item {
    id: root

    property color color: NamedColors.clear
    property real cornerRadius: 0
    property real glowRadius: 20 / 3

    Image {
        readonly property int pad: Math.ceil(root.glowRadius * 1.5)
        readonly property int w: Math.max(1, Math.round(root.width))
        readonly property int h: Math.max(1, Math.round(root.height))
        visible: root.color.a > 0
        anchors.centerIn: parent
        width: w + 2 * pad
        height: h + 2 * pad
        source: visible ? "image://tessarune/rectglow/" + String(root.color).substring(1) + "/" + root.glowRadius + "/"
                          + root.cornerRadius + "/" + w + "x" + h : ""
    }
}
