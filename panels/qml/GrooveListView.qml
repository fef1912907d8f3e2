import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessarune.Engine
import Tessarune.Panels
import Tessarune.Ui

// The groove library, screen `grooveList`: the factory grooves, the target slot and the user grooves, then
// the six slots (the target outlined in red) and the Save button under the slot now playing. A tapped groove
// goes into the target slot, and plays at once when that slot is the one playing.
Item {
    id: root

    required property NQAudioManager conductor
    property ModelContext modelContext: GrooveStore.modelContext
    readonly property GrooveModelQuery userGrooves: userGrooveQuery
    readonly property GrooveListView_VM vm: viewModel
    property bool editUserGrooves: false

    // What each repeated row needs, made here so that no delegate reaches outside itself.
    readonly property var factoryEntries: root.entries(GrooveLibrary.factoryNames.length, index => ({
        name: GrooveLibrary.factoryNames[index],
        place: () => GrooveLibrary.placeFactoryGroove(root.conductor, root.vm.selectdSlot, index)
    }))
    readonly property var userEntries: root.entries(root.userGrooves.count, row => ({
        name: root.userGrooves.names[row],
        row: row,
        library: root,
        place: () => GrooveLibrary.placeUserGroove(root.conductor, root.vm.selectdSlot, root.userGrooves, row),
        remove: () => root.userGrooves.deleteGroove(row)
    }))
    readonly property var slotEntries: root.entries(6, slot => ({ conductor: root.conductor, vm: root.vm, slot: slot }))
    readonly property var saveEntries: root.entries(6, slot => ({
        conductor: root.conductor, vm: root.vm, modelContext: root.modelContext, slot: slot
    }))

    function entries(count, make) {
        const made = []
        for (let i = 0; i < count; ++i)
            made.push(make(i))
        return made
    }

    GrooveModelQuery {
        id: userGrooveQuery
        modelContext: root.modelContext
    }

    GrooveListView_VM {
        id: viewModel
    }

    component Title: Text {
        font: Fonts.font("MarkerFelt-Thin", 32)
        color: NamedColors.white
        maximumLineCount: 1
    }

    component GrooveName: Text {
        id: grooveName
        signal tapped()
        font: Fonts.font("MarkerFelt-Thin", 24)
        color: Qt.rgba(NamedColors.cyan.r, NamedColors.cyan.g, NamedColors.cyan.b, 0.5)
        maximumLineCount: 1
        TapHandler { onTapped: grooveName.tapped() }
    }

    // A vertical scroll of left-aligned rows, the block centred in its width.
    component GrooveScroll: Flickable {
        id: scroll
        default property alias rows: rowColumn.data
        clip: true
        contentWidth: width
        contentHeight: rowColumn.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator { active: scroll.moving || scroll.contentHeight > scroll.height }
        Column {
            id: rowColumn
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
        }
    }

    component EditImage: SystemImage {
        implicitWidth: TextStyles.title
        implicitHeight: TextStyles.title
        name: "square.and.pencil"
        color: NamedColors.gray
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 60
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 70
            Layout.rightMargin: 70
            spacing: 8

            Item { Layout.preferredWidth: 8 } // flexible space; the scrolling lists take what is left

            ColumnLayout {
                objectName: "factoryColumn"
                Layout.alignment: Qt.AlignTop
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 8
                Title { text: "Grooves:"; Layout.alignment: Qt.AlignHCenter }
                GrooveScroll {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Repeater {
                        objectName: "factoryList"
                        model: root.factoryEntries
                        delegate: GrooveName {
                            required property var modelData
                            required property int index
                            objectName: "factoryGroove" + index
                            text: modelData.name
                            onTapped: modelData.place()
                        }
                    }
                }
            }

            Item { Layout.preferredWidth: 8 } // flexible space; the scrolling lists take what is left

            ColumnLayout {
                objectName: "slotColumn"
                Layout.alignment: Qt.AlignTop
                Layout.margins: 16
                spacing: 8
                Title { text: "Slot:"; Layout.alignment: Qt.AlignHCenter }
                // 1 2 3 over 4 5 6.
                GridLayout {
                    columns: 3
                    rowSpacing: 8
                    columnSpacing: 8
                    Repeater {
                        model: root.saveEntries
                        delegate: SlotButton {
                            required property var modelData
                            objectName: "slotButton" + index
                            vm: modelData.vm
                        }
                    }
                }
            }

            Item { Layout.preferredWidth: 8 } // flexible space; the scrolling lists take what is left

            ColumnLayout {
                objectName: "userColumn"
                Layout.alignment: Qt.AlignTop
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 8
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 8
                    EditImage {
                        objectName: "editButton"
                        TapHandler { onTapped: root.editUserGrooves = !root.editUserGrooves }
                    }
                    Title { text: "User:" }
                    // An unseen twin of the edit button keeps the title centred over the list.
                    EditImage { opacity: 0 }
                }
                GrooveScroll {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Repeater {
                        objectName: "userList"
                        model: root.userEntries
                        delegate: RowLayout {
                            id: userRow
                            required property var modelData
                            spacing: 8
                            SystemImage {
                                objectName: "deleteButton" + userRow.modelData.row
                                visible: userRow.modelData.library.editUserGrooves
                                implicitWidth: TextStyles.title
                                implicitHeight: TextStyles.title
                                name: "trash.circle"
                                color: NamedColors.red
                                TapHandler { onTapped: userRow.modelData.remove() }
                            }
                            GrooveName {
                                objectName: "userGroove" + userRow.modelData.row
                                text: userRow.modelData.name
                                onTapped: userRow.modelData.place()
                            }
                        }
                    }
                }
            }

            Item { Layout.preferredWidth: 8 } // flexible space; the scrolling lists take what is left
        }

        RowLayout {
            objectName: "slotRow"
            Layout.fillWidth: true
            Layout.leftMargin: 60
            Layout.rightMargin: 60
            spacing: 8
            Repeater {
                model: root.slotEntries
                delegate: OneGrooveButon {
                    id: slotButton
                    required property var modelData
                    objectName: "grooveSlot" + modelData.slot
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    conductor: modelData.conductor
                    grooveIndex: modelData.slot
                    name: GrooveLibrary.slotNames[modelData.slot] ?? ""
                    SlotOutline { shown: slotButton.modelData.vm.selectdSlot === slotButton.grooveIndex }
                }
            }
        }

        RowLayout {
            objectName: "saveRow"
            Layout.fillWidth: true
            Layout.leftMargin: 60
            Layout.rightMargin: 60
            Layout.topMargin: 4
            Layout.bottomMargin: 8
            spacing: 8
            Repeater {
                model: root.saveEntries
                delegate: SaveGrooveButton {
                    required property var modelData
                    objectName: "saveButton" + index
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    vm: modelData.vm
                    conductor: modelData.conductor
                    modelContext: modelData.modelContext
                }
            }
        }
    }
}
