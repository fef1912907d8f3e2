import QtQuick
import Tessarune.Engine
import Tessarune.Shell
import Tessarune.Ui

// The plus button at the end of a row of the step editor: cycles bar `barIndex`'s step count 1..8 and clears
// the bar.
Item {
    id: root
    objectName: "plusButton"

    required property NQAudioManager conductor
    property int barIndex: 0

    implicitWidth: 26
    implicitHeight: 26

    SystemImage {
        anchors.fill: parent
        name: "plus.circle"
        color: NamedColors.gray
    }

    MouseArea {
        anchors.fill: parent
        onClicked: ScreenActions.barStepCountTap(root.conductor, root.barIndex)
    }
}
