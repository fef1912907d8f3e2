import QtQuick

// One line of text at its natural size that shrinks, down to `minimumScale` of its font, when its layout
// gives it less width or height than that.
Item {
    id: root

    property alias text: label.text
    property alias color: label.color
    property alias font: label.font
    property alias horizontalAlignment: label.horizontalAlignment
    property real minimumScale: 0.2
    // Padding around the text, inside the item.
    property real topPadding: 0
    property real bottomPadding: 0

    implicitWidth: Math.ceil(metrics.advanceWidth)
    implicitHeight: Math.ceil(metrics.height) + root.topPadding + root.bottomPadding
    baselineOffset: label.y + label.baselineOffset

    TextMetrics {
        id: metrics
        font: label.font
        text: label.text
    }

    Text {
        id: label
        anchors.fill: parent
        anchors.topMargin: root.topPadding
        anchors.bottomMargin: root.bottomPadding
        maximumLineCount: 1
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: Math.max(1, Math.floor(label.font.pixelSize * root.minimumScale))
    }
}
