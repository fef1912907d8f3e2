import QtQuick

// The app's glow: three identical shadows of radius 20/3 at no offset, stacked. Put it behind the shape it
// lights, filling it: a rounded rectangle (`cornerRadius`), or a system symbol's outline when `symbol` is
// set. Clear draws nothing.
Item {
    id: root

    property color color: NamedColors.clear
    property real cornerRadius: 0
    property string symbol: ""
    property real glowRadius: 20 / 3

    Image {
        readonly property int pad: Math.ceil(root.glowRadius * 1.5)
        readonly property int w: Math.max(1, Math.round(root.width))
        readonly property int h: Math.max(1, Math.round(root.height))
        readonly property string colour: String(root.color).substring(1)
        visible: root.color.a > 0
        anchors.centerIn: parent
        width: w + 2 * pad
        height: h + 2 * pad
        cache: true
        source: !visible ? ""
                : root.symbol.length > 0
                  ? "image://tessarune/iconglow/" + colour + "/" + root.glowRadius + "/" + w + "x" + h + "/" + root.symbol
                  : "image://tessarune/rectglow/" + colour + "/" + root.glowRadius + "/" + root.cornerRadius + "/" + w + "x" + h
    }
}
