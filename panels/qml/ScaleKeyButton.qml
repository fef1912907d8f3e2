import QtQuick
import Tessarune.Engine
import Tessarune.Ui
import Tessarune.Panels

// One key of the root-note piano: cyan while it is the root; a white key always shows its name, a black key
// only while it is the root.
Item {
    id: root

    required property NQAudioManager conductor
    required property bool isBlackKey
    required property int note

    readonly property bool selected: root.conductor.rootNote === root.note

    implicitWidth: 40
    implicitHeight: root.isBlackKey ? 70 : 120

    Rectangle {
        objectName: "fill"
        anchors.fill: parent
        color: root.selected ? NamedColors.cyan : (root.isBlackKey ? NamedColors.black : NamedColors.clear)
    }

    Text {
        objectName: "name"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        text: PanelRules.noteName(root.note) + " "
        color: root.selected ? NamedColors.black : NamedColors.cyan
        opacity: root.isBlackKey && !root.selected ? 0 : (root.selected ? 1 : 0.5)
        font: Fonts.font("MarkerFelt-Thin", 22)
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: NamedColors.cyan
        border.width: 2
    }

    // A mouse area, not a tap handler: a black key lies over two white keys and must keep its taps from them.
    MouseArea {
        anchors.fill: parent
        onClicked: {
            PanelRules.print("root tap")
            root.conductor.rootNote = root.note
        }
    }
}
