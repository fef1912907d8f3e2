import QtQuick
import Tessarune.Ui

// One button of the top menu: its title over its value, bright while the button is active. 70 points wide.
Item {
    id: root

    property string title
    property string value
    property bool active: false
    // SCALE and GROOVE keep their value on one line, shrinking it to fit.
    property bool valueShrinks: false
    signal tapped()

    implicitWidth: 70
    implicitHeight: label.implicitHeight

    Column {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width

        Text {
            objectName: "menuTitle"
            width: parent.width
            topPadding: 5
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            font: Fonts.font("MarkerFelt-Thin", 22)
            color: NamedColors.cyan
            opacity: root.active ? 1 : 0.5
        }

        Text {
            objectName: "menuValue"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.value
            font: Fonts.font("MarkerFelt-Thin", 18)
            color: NamedColors.gray
            opacity: root.active ? 1 : 0.5
            transform: Translate { y: 3 }
            wrapMode: root.valueShrinks ? Text.NoWrap : Text.Wrap
            maximumLineCount: root.valueShrinks ? 1 : 100
            fontSizeMode: root.valueShrinks ? Text.HorizontalFit : Text.FixedSize
            minimumPixelSize: Math.max(1, Math.round(18 * 0.2))
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
