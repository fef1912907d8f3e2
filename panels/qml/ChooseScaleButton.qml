import QtQuick
import QtQuick.Layouts
import Tessarune.Engine
import Tessarune.Ui
import Tessarune.Panels

// One scale of the scale screen, full cyan while it is the engine's scale.
Item {
    id: root

    required property NQAudioManager conductor
    required property int scale

    readonly property bool selected: root.conductor.scale === root.scale

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    // On a short screen the column gives each name less height, and the name shrinks.
    Layout.fillHeight: true
    Layout.maximumHeight: implicitHeight
    Layout.minimumHeight: Math.ceil(implicitHeight * 0.2)

    ShrinkingText {
        id: label
        objectName: "label"
        anchors.fill: parent
        text: PanelRules.scaleName(root.scale)
        color: NamedColors.cyan
        opacity: root.selected ? 1 : 0.5
        font: Fonts.font("MarkerFelt-Thin", 40)
    }

    TapHandler {
        onTapped: root.conductor.scale = root.scale
    }
}
