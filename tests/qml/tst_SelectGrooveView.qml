import QtQuick
import QtTest
import Tessarune.Engine
import Tessarune.Panels
import Tessarune.Shell
import Tessarune.Testing

TestCase {
    id: testCase
    name: "SelectGrooveView"
    width: 1194
    height: 834
    visible: true
    when: windowShown

    readonly property NQAudioManager conductor: TestEngine.conductor
    readonly property string sideChainText: JSON.stringify(conductor.activeChannelsSideChainArr)

    Component {
        id: chooserComponent
        SelectGrooveView {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            conductor: TestEngine.conductor
            modelContext: GrooveStore.modelContext
        }
    }

    Component {
        id: rootComponent
        ContentView {
            anchors.fill: parent
            conductor: TestEngine.conductor
        }
    }

    // The panel grows in from nothing: wait until it is whole before tapping.
    function shownChooser(view) {
        // In the root view: the bottom layer's current view (a replaced one may linger until deleted).
        const chooserIn = () => {
            const shown = view.objectName === "selectGrooveView" ? view : findChild(view, "bottomLayer").item
            return shown && shown.objectName === "selectGrooveView" ? shown : null
        }
        tryVerify(() => !!chooserIn(), 1000, "the chooser is shown")
        const chooser = chooserIn()
        tryCompare(chooser, "scale", 1)
        return chooser
    }

    function tap(view, name) {
        mouseClick(findChild(shownChooser(view), name))
    }

    function allFalse(length) { return JSON.stringify(new Array(length).fill(false)) }

    function cleanupTestCase() {
        wait(0) // the last test's views go
        TestEngine.releaseImageTextures(testCase.Window.window)
    }

    function init() {
        conductor.setGroove(0)
        conductor.screenType = Navigation.ScreenType.grid
        conductor.bottomPanel = Navigation.BottomPanel.groove
    }

    function test_anotherSlotSwitchesAtOnceAndTurnsGreen() {
        const view = shownChooser(createTemporaryObject(chooserComponent, testCase))
        conductor.activeChannelsSideChainArr = [true, true, false, false, false, false, false]
        const slot2 = findChild(view, "grooveSlot2")
        verify(!slot2.isPlaying)
        mouseClick(slot2)
        compare(conductor.grooveIndex, 2)
        verify(slot2.isPlaying)
        verify(!findChild(view, "grooveSlot0").isPlaying)
        compare(JSON.stringify(conductor.activeChannelsSideChainArr), allFalse(8))
        compare(conductor.screenType, Navigation.ScreenType.grid)
    }

    function test_theGreenSlotTogglesTheMixer() {
        const root = createTemporaryObject(rootComponent, testCase)
        tap(root, "grooveSlot0")
        compare(conductor.screenType, Navigation.ScreenType.mixer)
        compare(conductor.bottomPanel, Navigation.BottomPanel.none, "the mixer closes the panel")

        conductor.bottomPanel = Navigation.BottomPanel.groove
        tap(root, "grooveSlot0")
        compare(conductor.screenType, Navigation.ScreenType.grid)
        compare(conductor.bottomPanel, Navigation.BottomPanel.groove, "back on the grid the panel stays")
        compare(conductor.grooveIndex, 0)
    }

    function test_theLibraryButtonLandsOnTheLibraryWithNoPanel_data() {
        return [
            { tag: "from the grid", screen: Navigation.ScreenType.grid },
            { tag: "from the mixer", screen: Navigation.ScreenType.mixer },
        ]
    }

    function test_theLibraryButtonLandsOnTheLibraryWithNoPanel(data) {
        const root = createTemporaryObject(rootComponent, testCase)
        conductor.screenType = data.screen
        conductor.bottomPanel = Navigation.BottomPanel.groove
        tap(root, "libraryButton")
        compare(conductor.bottomPanel, Navigation.BottomPanel.none)
        compare(conductor.screenType, Navigation.ScreenType.grooveList)
        tryVerify(() => !!findChild(root, "userList"), 1000, "the root view shows the library")
    }

    function test_leavingClearsSevenSideChainFlags_data() {
        return [
            { tag: "close button", close: root => tap(root, "closeButton") },
            { tag: "another panel", close: () => { conductor.bottomPanel = Navigation.BottomPanel.mutes } },
            { tag: "the mixer", close: () => { conductor.screenType = Navigation.ScreenType.mixer } },
        ]
    }

    function test_leavingClearsSevenSideChainFlags(data) {
        const root = createTemporaryObject(rootComponent, testCase)
        shownChooser(root)
        conductor.activeChannelsSideChainArr = [true, false, true, false, false, true, false, true]
        data.close(root)
        const shown = findChild(root, "bottomLayer").item
        verify(!shown || shown.objectName !== "selectGrooveView", "the chooser has left")
        // The view goes at the end of this turn of the event loop.
        tryCompare(testCase, "sideChainText", allFalse(7))
    }
}
