import QtQuick
import QtQuick.Layouts
import Tessarune.Engine
import Tessarune.Performance

// The loop recorder: the buttons of take 1 and take 2 side by side at the bottom of the screen.
Item {
    id: root

    required property NQAudioManager conductor

    ColumnLayout {
        anchors.fill: parent

        Item { Layout.fillHeight: true }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            LoopTakeButton { objectName: "take1"; conductor: root.conductor; take: 0 }
            LoopTakeButton { objectName: "take2"; conductor: root.conductor; take: 1 }
        }
    }
}
