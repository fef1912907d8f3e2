pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessarune.Engine
import Tessarune.Shell
import Tessarune.Ui

// The pattern screen: a close button and a scrolling strip of every library rhythm over the step editor. It
// edits the gate channel (6) whenever it comes on screen.
Item {
    id: root

    required property NQAudioManager conductor

    Component.onCompleted: root.conductor.selectedChannel = 6

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 60
        anchors.bottomMargin: 160
        spacing: 0
        opacity: root.conductor.makeContentDark ? 0.7 : 1.0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 60
            Layout.rightMargin: 60
            Layout.bottomMargin: 12
            spacing: 8

            CloseButton {
                objectName: "closeButton"
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                onClicked: root.conductor.screenType = Navigation.ScreenType.grid
            }

            Flickable {
                objectName: "patternStrip"
                Layout.fillWidth: true
                Layout.preferredHeight: strip.height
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
                            pattern: ScreenActions.rhythmPattern(index)
                        }
                    }
                }
            }

            Item { Layout.preferredWidth: 8 }
        }

        // The step editor and the space below it share what is left.
        SeqButtonsView {
            conductor: root.conductor
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 0
        }

        Item { Layout.fillHeight: true; Layout.preferredHeight: 0 }
    }
}
