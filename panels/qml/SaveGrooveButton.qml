import QtQuick
import QtQuick.Layouts
import Tessarune.Engine
import Tessarune.Panels
import Tessarune.Ui

// "Save" under a slot of the groove library, seen only under the slot now playing (the others are there,
// unseen). Any of them saves the engine's groove as it plays now as the next user groove.
Item {
    id: root

    required property GrooveListView_VM vm
    required property NQAudioManager conductor
    required property ModelContext modelContext
    required property int index

    implicitHeight: 30
    implicitWidth: row.implicitWidth + 24
    opacity: root.conductor.grooveIndex === root.index ? 1 : 0

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        border.color: NamedColors.gray
        border.width: 1
    }

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 8
        SystemImage {
            implicitWidth: TextStyles.caption * 1.3
            implicitHeight: TextStyles.caption
            name: "folder.badge.person.crop"
            color: NamedColors.gray
        }
        Text {
            text: "Save"
            color: NamedColors.gray
            font.pixelSize: TextStyles.callout
        }
    }

    TapHandler {
        onTapped: GrooveLibrary.saveUserGroove(root.conductor, root.modelContext)
    }
}
