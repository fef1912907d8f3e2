import QtQuick
import QtTest
import Tessarune.Engine
import Tessarune.Panels
import Tessarune.Ui
import Tessarune.Testing

TestCase {
    id: testCase
    name: "ShakeMenuView"
    width: 1194
    height: 834
    visible: true
    when: windowShown

    // The engine is shared with the other test files: what this file writes goes back when it is done.
    property var engineBefore: []
    readonly property var engineWrites: [
        "isGyroToggleGrooveButtonOn", "isGyroChangeGrooveButtonOn", "isGyroActiveSolosButtonOn",
        "isGyroMenuGateModeButtonOn", "isGyroChangeScaleButtonOn", "isGyroLeadPatternButtonOn",
        "isGyroLeadSoundButtonOn", "isGyroLFOButtonOn", "isGyroRandVoiceButtonOn", "screenType", "bottomPanel"
    ]
    function initTestCase() { testCase.engineBefore = TestEngine.snapshot(testCase.engineWrites) }
    function cleanupTestCase() { TestEngine.restore(testCase.engineBefore) }

    Component {
        id: shakeMenu
        ShakeMenuView { conductor: TestEngine.conductor; anchors.fill: parent }
    }

    readonly property var flags: ["isGyroToggleGrooveButtonOn", "isGyroChangeGrooveButtonOn", "isGyroActiveSolosButtonOn",
        "isGyroMenuGateModeButtonOn", "isGyroChangeScaleButtonOn", "isGyroLeadPatternButtonOn",
        "isGyroLeadSoundButtonOn", "isGyroLFOButtonOn", "isGyroRandVoiceButtonOn"]

    function yellow(view) {
        return testCase.flags.filter(f => Qt.colorEqual(findChild(findChild(view, f), "label").color, NamedColors.yellow))
    }

    // Runs first (alphabetically): the engine's flags are as the app starts them.
    function test_a_onFirstOpeningThreeActionsShowYellowAndSixCyan() {
        const view = createTemporaryObject(shakeMenu, testCase)
        compare(yellow(view), ["isGyroChangeGrooveButtonOn", "isGyroMenuGateModeButtonOn", "isGyroLeadSoundButtonOn"])
        const off = findChild(findChild(view, "isGyroLFOButtonOn"), "label")
        verify(Qt.colorEqual(off.color, NamedColors.cyan))
        compare(off.opacity, 0.7)
        compare(findChild(findChild(view, "isGyroLFOButtonOn"), "label").text, "Rand LFO")
    }

    function test_twoTapsRestoreTheFlagAndItsColour() {
        const view = createTemporaryObject(shakeMenu, testCase)
        const c = TestEngine.conductor
        for (const flag of testCase.flags) {
            const before = c[flag]
            const toggle = findChild(view, flag)
            mouseClick(toggle)
            compare(c[flag], !before, flag)
            mouseClick(toggle)
            compare(c[flag], before, flag)
        }
        compare(yellow(view), ["isGyroChangeGrooveButtonOn", "isGyroMenuGateModeButtonOn", "isGyroLeadSoundButtonOn"])
    }

    function test_closingKeepsTheFlagsAndTheHiddenTwinClosesTheBottomPanel() {
        const view = createTemporaryObject(shakeMenu, testCase)
        const c = TestEngine.conductor
        c.screenType = Navigation.ScreenType.shakeMenu
        mouseClick(findChild(view, "isGyroLFOButtonOn"))
        mouseClick(findChild(view, "closeButton"))
        compare(c.screenType, Navigation.ScreenType.grid)
        verify(c.isGyroLFOButtonOn)
        c.isGyroLFOButtonOn = false
        c.bottomPanel = Navigation.BottomPanel.fx
        mouseClick(findChild(view, "balancingCloseButton"))
        compare(c.bottomPanel, Navigation.BottomPanel.none)
    }
}
