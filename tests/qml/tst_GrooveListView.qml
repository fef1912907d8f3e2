import QtQuick
import QtTest
import Tessarune.Engine
import Tessarune.Panels
import Tessarune.Testing

TestCase {
    id: testCase
    name: "GrooveListView"
    width: 1194
    height: 834
    visible: true
    when: windowShown

    readonly property NQAudioManager conductor: TestEngine.conductor

    Component {
        id: libraryComponent
        GrooveListView {
            anchors.fill: parent
            conductor: TestEngine.conductor
            modelContext: GrooveStore.modelContext
        }
    }

    function makeLibrary() {
        const library = createTemporaryObject(libraryComponent, testCase)
        verify(library)
        return library
    }

    // Lists lay out their rows a moment after they change.
    function tap(view, name) {
        tryVerify(() => !!findChild(view, name), 1000, name)
        mouseClick(findChild(view, name))
    }

    function patterns() { return JSON.stringify(conductor.channelsPatternsArr) }
    function userNames(view) {
        compare(findChild(view, "userList").count, view.userGrooves.count)
        return view.userGrooves.names
    }

    // Factory grooves: 2 "Psy", 6 "Rgton".
    readonly property var psyChannel2: [[1, 1, 1, 1], [1, 1, 1, 1], [1, 1, 1, 1], [1, 1, 1, 1]]
    readonly property var factoryLead: [[1, 0, 0, 1], [0, 0, 1, 0], [1, 0, 0, 1], [1, 0, 1, 0]]

    function cleanupTestCase() {
        wait(0) // the last test's views go
        TestEngine.releaseImageTextures(testCase.Window.window)
    }

    function init() {
        conductor.setGroove(0)
        conductor.screenType = Navigation.ScreenType.grooveList
        conductor.bottomPanel = Navigation.BottomPanel.none
    }

    function test_placingIntoAnotherSlotIsSilentUntilSwitchedTo() {
        const view = makeLibrary()
        const before = patterns()
        const playing = conductor.grooveName
        tap(view, "slotButton3")
        compare(view.vm.selectdSlot, 3)
        compare(findChild(view, "slotButton3").isSelected, true)
        compare(findChild(findChild(view, "grooveSlot3"), "slotOutline").border.width, 2)
        compare(findChild(findChild(view, "grooveSlot0"), "slotOutline").border.width, 0)

        tap(view, "factoryGroove2")
        compare(conductor.grooveIndex, 0)
        compare(conductor.grooveName, playing)
        compare(patterns(), before, "nothing audible changes")
        compare(findChild(view, "grooveSlot3").name, "Psy")

        tap(view, "grooveSlot3")
        compare(conductor.grooveIndex, 3)
        compare(conductor.grooveName, "Psy")
        compare(JSON.stringify(conductor.channelsPatternsArr[2]), JSON.stringify(psyChannel2))
    }

    function test_placingIntoThePlayingSlotPlaysItWithItsOwnLeadChannel() {
        const view = makeLibrary()
        // Unsaved edits of the playing slot: another lead pattern and a changed drum step.
        conductor.setChannelPattern(6, 0)
        verify(JSON.stringify(conductor.channelsPatternsArr[6]) !== JSON.stringify(factoryLead))
        compare(view.vm.selectdSlot, 0)

        tap(view, "factoryGroove6")
        compare(conductor.grooveIndex, 0)
        compare(conductor.grooveName, "Rgton")
        compare(JSON.stringify(conductor.channelsPatternsArr[6]), JSON.stringify(factoryLead))
        compare(findChild(view, "grooveSlot0").name, "Rgton")
        compare(conductor.activeChannelsSideChainArr.length, 8)
    }

    // Runs first (the test order is by name): the store and the counter are fresh.
    function test_aDeviceThatNeverSavedNamesUser1User2ThenUser3AfterADelete() {
        const view = makeLibrary()
        compare(view.userGrooves.count, 0, "a device that never saved")

        tap(view, "saveButton0")
        tryCompare(view.userGrooves, "count", 1)
        tap(view, "saveButton0")
        tryCompare(view.userGrooves, "count", 2)
        compare(userNames(view), ["User_1", "User_2"])

        tap(view, "editButton")
        tap(view, "deleteButton1")
        tryCompare(view.userGrooves, "count", 1)
        compare(userNames(view), ["User_1"])

        tap(view, "saveButton0")
        tryCompare(view.userGrooves, "count", 2)
        compare(userNames(view), ["User_1", "User_3"])

        // A saved groove goes into a slot like a factory one, from the state it was saved with.
        tap(view, "editButton")
        const saved = patterns()
        conductor.setChannelPattern(0, 3)
        tap(view, "slotButton1")
        tap(view, "userGroove1")
        compare(view.userGrooves.count, 2, "with edit mode off a tap on a name never deletes")
        compare(findChild(view, "grooveSlot1").name, "User_3")
        tap(view, "grooveSlot1")
        compare(conductor.grooveName, "User_3")
        compare(JSON.stringify(conductor.channelsPatternsArr.slice(0, 6)), JSON.stringify(JSON.parse(saved).slice(0, 6)))
    }

    function test_twoQuickSavesMakeTwoNames() {
        const view = makeLibrary()
        const before = view.userGrooves.count
        tap(view, "saveButton0")
        tap(view, "saveButton0")
        tryCompare(view.userGrooves, "count", before + 2)
        const names = view.userGrooves.names
        verify(names[before] !== names[before + 1], names)
    }

    function test_onlyTheSaveUnderThePlayingSlotShows() {
        const view = makeLibrary()
        for (const playing of [0, 2, 5]) {
            conductor.setGroove(playing)
            for (let slot = 0; slot < 6; ++slot)
                compare(findChild(view, "saveButton" + slot).opacity, slot === playing ? 1 : 0,
                        "slot " + slot + " while " + playing + " plays")
        }
    }

    function test_tappingThePlayingSlotOpensAndClosesTheMixer() {
        const view = makeLibrary()
        tap(view, "grooveSlot0")
        compare(conductor.screenType, Navigation.ScreenType.mixer)
        compare(conductor.grooveIndex, 0)
        tap(view, "grooveSlot0")
        compare(conductor.screenType, Navigation.ScreenType.grid)
    }

    function test_editButtonTogglesTheDeleteButtons() {
        const view = makeLibrary()
        verify(view.userGrooves.count > 0)
        const count = view.userGrooves.count
        const deleteButton = findChild(view, "deleteButton0")
        compare(deleteButton.visible, false)
        tap(view, "editButton")
        compare(deleteButton.visible, true)
        tap(view, "editButton")
        compare(deleteButton.visible, false)
        tap(view, "userGroove0")
        compare(view.userGrooves.count, count)
    }

    function test_aNewLibraryStartsAtSlotOneOutOfEditMode() {
        let view = makeLibrary()
        tap(view, "slotButton4")
        tap(view, "editButton")
        view.destroy()
        view = makeLibrary()
        compare(view.vm.selectdSlot, 0)
        compare(view.editUserGrooves, false)
        compare(findChild(view, "slotButton0").isSelected, true)
    }
}
