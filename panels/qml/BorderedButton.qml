import QtQuick
import Tessarune.Ui

// The platform's bordered button: a one-line label in the tint colour on a pale fill of the tint, the label
// shrinking down to `minimumScale` of its size when it does not fit.
Item {
    id: root

    property string text
    property color tint: NamedColors.cyan
    // Empty: the system font.
    property string fontName: "MarkerFelt-Thin"
    property real fontSize: 17
    property real minimumScale: 0.2
    property real labelHeight: fontSize * 1.25
    readonly property bool pressed: tap.pressed
    signal clicked()

    readonly property real horizontalPadding: 12
    readonly property real verticalPadding: 7

    implicitWidth: label.implicitWidth + 2 * horizontalPadding
    implicitHeight: labelHeight + 2 * verticalPadding

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, root.tint.a * 0.2)
    }

    Text {
        id: label
        anchors.fill: parent
        anchors.leftMargin: root.horizontalPadding
        anchors.rightMargin: root.horizontalPadding
        anchors.topMargin: root.verticalPadding
        anchors.bottomMargin: root.verticalPadding
        text: root.text
        color: root.tint
        font: root.fontName.length > 0 ? Fonts.font(root.fontName, root.fontSize) : Qt.font({ pixelSize: root.fontSize })
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, Math.round(root.fontSize * root.minimumScale))
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        maximumLineCount: 1
    }

    opacity: tap.pressed ? 0.6 : 1

    TapHandler {
        id: tap
        onTapped: root.clicked()
    }
}
