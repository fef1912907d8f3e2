import QtQuick
import Tessarune.Ui

// Marks where a view of the step-sequencer screens goes until it exists here: a dashed outline with its name.
Item {
    id: root

    property string viewName

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: NamedColors.darkGray
        border.width: 1
        radius: 4
    }
    Text {
        anchors.centerIn: parent
        text: root.viewName
        color: NamedColors.darkGray
        font.pixelSize: TextStyles.caption
    }
}
