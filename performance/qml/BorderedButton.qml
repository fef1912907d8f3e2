import QtQuick
import QtQuick.Templates as T
import Tessarune.Ui

// The platform's bordered button, tinted cyan: a softly filled rounded rectangle behind a symbol and a
// word, in the order given.
T.AbstractButton {
    id: button

    property string symbol
    property string word
    property bool symbolFirst: true

    padding: 8
    implicitWidth: 160
    implicitHeight: 52

    background: Rectangle {
        radius: 8
        color: Qt.alpha(NamedColors.cyan, 0.7 * (button.pressed ? 0.3 : 0.18))
    }
    contentItem: Row {
        spacing: 6
        layoutDirection: button.symbolFirst ? Qt.LeftToRight : Qt.RightToLeft

        SystemImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            name: button.symbol
            color: NamedColors.red
            opacity: 0.5
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 26
            height: parent.height
            text: button.word
            font: Fonts.font("MarkerFelt-Thin", 28)
            fontSizeMode: Text.Fit
            minimumPixelSize: 28 * 0.2
            color: NamedColors.white
            opacity: 0.7
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
