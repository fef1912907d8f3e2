import QtQuick
import QtTest
import Tessarune.Engine
import Tessarune.Shell
import Tessarune.Testing

TestCase {
    id: testCase
    name: "ContentView"
    width: 1194
    height: 834
    visible: true
    when: windowShown

    Component {
        id: contentView
        ContentView { conductor: TestEngine.conductor; anchors.fill: parent }
    }

    readonly property var allViews: ["GridView", "VaskBoltViewWithIos18", "LeftColumn", "RightColumn", "MenuRow",
        "TempoView", "SelectSoundView", "GateView", "FxView", "MixerView", "ScaleView", "LoopView", "GrooveListView",
        "VaruzBoxView", "ShakeMenuView", "MutesView", "BottomFxView", "SelectGrooveView"]

    function makeView(withViews) {
        const view = createTemporaryObject(contentView, testCase)
        if (withViews) {
            const views = {}
            // Stand-ins for the screens, each saying which view it is.
            for (const name of allViews)
                views[name] = Qt.createQmlObject(
                    'import QtQuick; Component { Item { property var conductor; readonly property string viewName: "' + name + '" } }', view)
            view.views = views
        }
        return view
    }

    function layerNamed(view, name) { return findChild(view, name) }
    function shown(view, name) {
        const item = layerNamed(view, name).item
        return item ? item.viewName : ""
    }

    function init() {
        TestEngine.conductor.screenType = Navigation.ScreenType.grid
        TestEngine.conductor.bottomPanel = Navigation.BottomPanel.none
        TestEngine.conductor.isGyroOn = false
        TestEngine.conductor.makeContentDark = false
        TestEngine.conductor.pitch = 0
        TestEngine.conductor.roll = 0
    }

    function test_launchShowsTheBackdropAndTheTouchSurfaceOnly() {
        const view = makeView(true)
        compare(shown(view, "gridBackdrop"), "GridView")
        compare(shown(view, "touchSurface"), "VaskBoltViewWithIos18")
        compare(shown(view, "screenLayer"), "")
        compare(shown(view, "bottomLayer"), "")
        verify(!layerNamed(view, "rotateHint").active)
    }

    function test_eachScreenShowsItsViewOverTheRightBackdrop_data() {
        return [
            { tag: "grid", screen: Navigation.ScreenType.grid, view: "", backdrop: true },
            { tag: "gateView", screen: Navigation.ScreenType.gateView, view: "GateView", backdrop: false },
            { tag: "selectSound", screen: Navigation.ScreenType.selectSound, view: "SelectSoundView", backdrop: true },
            { tag: "tempo", screen: Navigation.ScreenType.tempo, view: "TempoView", backdrop: false },
            { tag: "mixer", screen: Navigation.ScreenType.mixer, view: "MixerView", backdrop: false },
            { tag: "mutes", screen: Navigation.ScreenType.mutes, view: "", backdrop: true },
            { tag: "loop", screen: Navigation.ScreenType.loop, view: "LoopView", backdrop: false },
            { tag: "scale", screen: Navigation.ScreenType.scale, view: "ScaleView", backdrop: false },
            { tag: "disco", screen: Navigation.ScreenType.disco, view: "", backdrop: false },
            { tag: "fx", screen: Navigation.ScreenType.fx, view: "FxView", backdrop: false },
            { tag: "grooveList", screen: Navigation.ScreenType.grooveList, view: "GrooveListView", backdrop: false },
            { tag: "box", screen: Navigation.ScreenType.box, view: "VaruzBoxView", backdrop: false },
            { tag: "shakeMenu", screen: Navigation.ScreenType.shakeMenu, view: "ShakeMenuView", backdrop: false },
        ]
    }

    function test_eachScreenShowsItsViewOverTheRightBackdrop(data) {
        const view = makeView(true)
        TestEngine.conductor.screenType = data.screen
        compare(shown(view, "screenLayer"), data.view)
        compare(shown(view, "gridBackdrop"), data.backdrop ? "GridView" : "")
        compare(shown(view, "touchSurface"), "VaskBoltViewWithIos18")
    }

    function test_eachBottomPanelShowsItsView_data() {
        return [
            { tag: "none", panel: Navigation.BottomPanel.none, view: "" },
            { tag: "selectSound", panel: Navigation.BottomPanel.selectSound, view: "" },
            { tag: "groove", panel: Navigation.BottomPanel.groove, view: "SelectGrooveView" },
            { tag: "mutes", panel: Navigation.BottomPanel.mutes, view: "MutesView" },
            { tag: "fx", panel: Navigation.BottomPanel.fx, view: "BottomFxView" },
        ]
    }

    function test_eachBottomPanelShowsItsView(data) {
        const view = makeView(true)
        TestEngine.conductor.bottomPanel = data.panel
        compare(shown(view, "bottomLayer"), data.view)
    }

    function test_viewsNotYetWrittenShowNothing() {
        const view = makeView(false)
        view.views = ({})
        TestEngine.conductor.screenType = Navigation.ScreenType.tempo
        TestEngine.conductor.bottomPanel = Navigation.BottomPanel.mutes
        compare(layerNamed(view, "screenLayer").item, null)
        compare(layerNamed(view, "bottomLayer").item, null)
    }

    // The dimming follows the touch surface's spring, settling within a second.
    function test_playingDimsTheBackdropAndTheTopMenu() {
        const view = makeView(true)
        TestEngine.conductor.makeContentDark = true
        verify(layerNamed(view, "gridBackdrop").opacity > 0.5)
        tryCompare(layerNamed(view, "gridBackdrop"), "opacity", 0.5, 1000)
        tryCompare(layerNamed(view, "topMenu"), "opacity", 0.8, 1000)
        TestEngine.conductor.makeContentDark = false
        tryCompare(layerNamed(view, "gridBackdrop"), "opacity", 1, 1000)
        tryCompare(layerNamed(view, "topMenu"), "opacity", 1, 1000)
    }

    function test_rotateHintFollowsTiltAndGoesOnATapOrAShake() {
        let view = makeView(false)
        TestEngine.conductor.isGyroOn = true
        verify(layerNamed(view, "rotateHint").active)
        const text = findChild(view, "hintText")
        compare(text.text, "Shake And Tilt In Riva!!!")
        compare(text.scale, 0.7)
        TestEngine.conductor.roll = -2
        compare(text.scale, 2)
        TestEngine.conductor.pitch = 1
        compare(text.rotation, -15)
        compare(findChild(view, "hintImage").rotation, 135)

        mouseClick(findChild(view, "hintCover"), 10, 10)
        verify(!layerNamed(view, "rotateHint").active)
        compare(view.displayRotateScreen, false)

        view = makeView(false)
        verify(layerNamed(view, "rotateHint").active)
        shakePoster.post("deviceDidShakeNotification")
        verify(!layerNamed(view, "rotateHint").active)
    }

    NotificationObserver { id: shakePoster }
}
