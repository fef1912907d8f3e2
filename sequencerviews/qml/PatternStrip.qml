pragma ComponentBehavior: Bound
import QtQuick
import Tessarune.Engine
import Tessarune.SequencerViews

// Every library rhythm the engine offers as a pattern button, 40 points apart, in a sideways scroll with no
// scroll bar.
Flickable {
    id: root
    objectName: "patternStrip"

    required property NQAudioManager conductor

    implicitHeight: strip.height
    contentWidth: strip.width
    contentHeight: strip.height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        id: strip
        spacing: 40
        Repeater {
            model: root.conductor.patternsCount
            PatternButtonView {
                required property int index
                conductor: root.conductor
                size: 20
                patternIndex: index
                pattern: SequencerViewActions.rhythmPattern(index)
            }
        }
    }
}
