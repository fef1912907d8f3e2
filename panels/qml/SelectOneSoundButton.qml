import QtQuick
import Tessarune.Engine
import Tessarune.Ui

// One lead-sound button of the bottom effects panel; it glows red while its sound is the selected one.
Item {
    id: root

    required property NQAudioManager conductor
    required property int soundIndex

    readonly property bool selected: root.conductor.soloSoundIndex === root.soundIndex

    implicitWidth: 20 + 2 * 3
    implicitHeight: 20 + 2 * 3

    SystemImage {
        objectName: "image"
        anchors.centerIn: parent
        width: 20
        height: 20
        name: "arrow.down.left.arrow.up.right.circle"
        color: NamedColors.gray
        glowColor: root.selected ? NamedColors.red : NamedColors.clear
        opacity: 0.5
    }

    TapHandler {
        onTapped: {
            root.conductor.gyroExtraSoloSoundIndex = -1
            root.conductor.soloSoundIndex = root.soundIndex
        }
    }
}
