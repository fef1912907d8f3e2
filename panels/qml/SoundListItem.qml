import QtQuick
import Tessarune.Engine
import Tessarune.Ui
import Tessarune.Panels

// One name of the sound list: lit while it is the sound of the drum channel the list acts on; a tap gives
// it to that channel. Made by the list's Repeater from {conductor, sound, name}.
Text {
    id: root

    required property var modelData
    readonly property NQAudioManager conductor: root.modelData.conductor
    readonly property int sound: root.modelData.sound
    readonly property bool lit: root.conductor !== null
                                && root.conductor.channelsSoundNumbers[PanelRules.soundListChannel(root.conductor.selectedChannel)] === root.sound

    text: root.modelData.name
    color: NamedColors.cyan
    opacity: root.lit ? 1 : 0.5
    font: Fonts.font("MarkerFelt-Thin", 22)
    verticalAlignment: Text.AlignVCenter

    TapHandler {
        onTapped: {
            const channel = PanelRules.soundListChannel(root.conductor.selectedChannel)
            const numbers = root.conductor.channelsSoundNumbers.slice()
            numbers[channel] = root.sound
            root.conductor.channelsSoundNumbers = numbers
        }
    }
}
