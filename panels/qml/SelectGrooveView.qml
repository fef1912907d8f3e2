import QtQuick
import QtQuick.Layouts
import Tessarune.Engine
import Tessarune.Panels
import Tessarune.Ui

// The groove chooser, the bottom panel `groove`: the six slots between the close and library buttons, and
// under them each drum channel's mute and side-chain buttons. Side-chain flags last only while it is open.
Item {
    id: root
    objectName: "selectGrooveView"

    required property NQAudioManager conductor
    property ModelContext modelContext: GrooveStore.modelContext
    // One drum channel's mute and side-chain buttons, given by the root view; each is made with `modelData`
    // holding `conductor` and `channel` (0-5).
    property Component channelButtons: null

    readonly property var slotEntries: root.entries(6, slot => ({ conductor: root.conductor, slot: slot }))
    readonly property var channelEntries: root.entries(6, channel => ({ conductor: root.conductor, channel: channel }))

    function entries(count, make) {
        const made = []
        for (let i = 0; i < count; ++i)
            made.push(make(i))
        return made
    }

    implicitHeight: 60 + content.implicitHeight

    // Enters growing from (almost) nothing about its centre.
    scale: 0.00001
    Component.onCompleted: root.scale = 1
    Behavior on scale { NumberAnimation { duration: 350; easing.type: Easing.InOutQuad } }

    Component.onDestruction: root.conductor.activeChannelsSideChainArr = [false, false, false, false, false, false, false]

    ColumnLayout {
        id: content
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        spacing: 8

        RowLayout {
            objectName: "slotRow"
            Layout.fillWidth: true
            Layout.leftMargin: 4
            Layout.rightMargin: 4
            spacing: 8

            CloseButton {
                objectName: "closeButton"
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                onClicked: root.conductor.bottomPanel = Navigation.BottomPanel.none
            }
            Repeater {
                model: root.slotEntries
                delegate: OneGrooveButon {
                    required property var modelData
                    objectName: "grooveSlot" + modelData.slot
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    conductor: modelData.conductor
                    grooveIndex: modelData.slot
                    name: GrooveLibrary.slotNames[modelData.slot] ?? ""
                }
            }
            SystemImage {
                objectName: "libraryButton"
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                implicitWidth: TextStyles.largeTitle
                implicitHeight: TextStyles.largeTitle
                name: "square.and.pencil.circle.fill"
                color: NamedColors.gray
                TapHandler {
                    onTapped: {
                        root.conductor.bottomPanel = Navigation.BottomPanel.none
                        root.conductor.screenType = Navigation.ScreenType.grooveList
                    }
                }
            }
        }

        RowLayout {
            objectName: "channelRow"
            Layout.fillWidth: true
            Layout.leftMargin: 60
            Layout.rightMargin: 60
            Layout.bottomMargin: 8
            spacing: 8

            Item { Layout.fillWidth: true }
            ColumnLayout {
                spacing: 8
                Text {
                    Layout.topMargin: 4
                    Layout.bottomMargin: 4
                    text: "Mute:"
                    font: Fonts.font("MarkerFelt-Thin", 18)
                    color: NamedColors.gray
                    opacity: 0.5
                }
                Text {
                    text: "Solo:"
                    font: Fonts.font("MarkerFelt-Thin", 18)
                    color: NamedColors.gray
                    opacity: 0.5
                }
            }
            Repeater {
                model: root.channelButtons ? root.channelEntries : []
                delegate: root.channelButtons
            }
            Item { Layout.fillWidth: true }
        }
    }
}
