import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tessarune.Engine
import Tessarune.Panels

// The drum sounds in a sideways-scrolling grid of three rows, filled column by column; the selected drum
// channel's sound is lit, and a tap gives the tapped sound to that channel.
Item {
    id: root

    required property NQAudioManager conductor

    // What each name of the list needs, as its Repeater model.
    function entries(names: list<string>): list<var> {
        const made = []
        for (let i = 0; i < names.length; ++i)
            made.push({ conductor: root.conductor, sound: i, name: names[i] })
        return made
    }

    DrumSoundList {
        id: sounds
        engine: root.conductor
    }

    ScrollView {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        contentWidth: grid.implicitWidth
        contentHeight: availableHeight
        ScrollBar.horizontal.policy: ScrollBar.AsNeeded
        ScrollBar.vertical.policy: ScrollBar.AlwaysOff

        GridLayout {
            id: grid
            objectName: "grid"
            height: scroller.availableHeight
            flow: GridLayout.TopToBottom
            rows: 3
            rowSpacing: 8
            columnSpacing: 30

            Repeater {
                model: root.entries(sounds.names)
                delegate: SoundListItem {
                    objectName: "sound" + sound
                    Layout.fillHeight: true
                    Layout.minimumHeight: 10
                    Layout.alignment: Qt.AlignHCenter
                }
            }
        }
    }
}
