import QtQuick
import Tessarune.Engine
import Tessarune.Ui

// One groove slot: its name, green while the slot plays, cyan otherwise. A tap on another slot switches to
// it at once; a tap on the playing slot opens the mixer, or goes back to the grid from the mixer.
BorderedButton {
    id: root

    required property NQAudioManager conductor
    required property int grooveIndex
    required property string name

    readonly property bool isPlaying: root.conductor.grooveIndex === root.grooveIndex

    text: root.name
    fontSize: 26
    labelHeight: 45
    tint: isPlaying ? Qt.rgba(NamedColors.green.r, NamedColors.green.g, NamedColors.green.b, 0.7)
                    : Qt.rgba(NamedColors.cyan.r, NamedColors.cyan.g, NamedColors.cyan.b, 0.8)

    onClicked: {
        if (root.conductor.grooveIndex === root.grooveIndex)
            root.conductor.screenType = root.conductor.screenType === Navigation.ScreenType.mixer
                ? Navigation.ScreenType.grid : Navigation.ScreenType.mixer
        else
            root.conductor.setGroove(root.grooveIndex)
    }
}
