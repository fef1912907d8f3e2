import QtQuick
import QtTest
import Tessarune.Engine
import Tessarune.Panels
import Tessarune.Testing

TestCase {
    id: testCase
    name: "BottomFxView"
    width: 1194
    height: 834
    visible: true
    when: windowShown

    // The engine is shared with the other test files: what this file writes goes back when it is done.
    property var engineBefore: []
    readonly property var engineWrites: [
        "cutoff", "resonance", "reverbDryWet", "lfoIndex", "isLfoTimerRunning", "soloSoundIndex",
        "gyroExtraSoloSoundIndex", "bottomPanel"
    ]
    function initTestCase() { testCase.engineBefore = TestEngine.snapshot(testCase.engineWrites) }
    function cleanupTestCase() { TestEngine.restore(testCase.engineBefore) }

    Component {
        id: bottomFx
        BottomFxView { conductor: TestEngine.conductor; anchors.fill: parent }
    }

    function init() {
        TestEngine.conductor.screenType = Navigation.ScreenType.grid
        TestEngine.conductor.bottomPanel = Navigation.BottomPanel.fx
        TestEngine.conductor.soloSoundIndex = 0
    }

    function glowing(view) {
        const lit = []
        for (let i = 0; i < 8; ++i)
            if (findChild(findChild(view, "soundButton" + i), "image").glowColor.a > 0)
                lit.push(i)
        return lit
    }

    function test_exactlyTheSelectedLeadSoundGlows_data() {
        return [
            { tag: "0", sound: 0, lit: [0] }, { tag: "5", sound: 5, lit: [5] }, { tag: "7", sound: 7, lit: [7] },
            { tag: "8", sound: 8, lit: [] }, { tag: "-1", sound: -1, lit: [] },
        ]
    }

    function test_exactlyTheSelectedLeadSoundGlows(data) {
        const view = createTemporaryObject(bottomFx, testCase)
        TestEngine.conductor.soloSoundIndex = data.sound
        compare(glowing(view), data.lit)
    }

    function test_aTapSelectsTheSoundAndDropsTheTiltSoundEvenWhenItAlreadyGlows() {
        const view = createTemporaryObject(bottomFx, testCase)
        const c = TestEngine.conductor
        for (const sound of [3, 3]) {
            c.gyroExtraSoloSoundIndex = 2
            mouseClick(findChild(view, "soundButton" + sound))
            compare(c.soloSoundIndex, sound)
            compare(c.gyroExtraSoloSoundIndex, -1)
            compare(glowing(view), [sound])
        }
    }

    function test_theKnobsReachTheirRangesEnds_data() {
        return [
            { tag: "Filter 1", group: "filter1Knob", from: 400, to: 20000, read: () => TestEngine.conductor.cutoff },
            { tag: "Filter 2", group: "filter2Knob", from: 0, to: 0.99, read: () => TestEngine.conductor.resonance },
            { tag: "REV", group: "revKnob", from: 0, to: 0.5, read: () => TestEngine.conductor.reverbDryWet },
            { tag: "LFO", group: "lfoKnob", from: 0, to: 8, read: () => TestEngine.conductor.lfoIndex },
        ]
    }

    function test_theKnobsReachTheirRangesEnds(data) {
        const view = createTemporaryObject(bottomFx, testCase)
        const group = findChild(view, data.group)
        compare(findChild(group, "label").text, data.tag)
        const k = findChild(group, "knob")
        mouseDrag(k, k.width / 2, k.height / 2, 0, -800)
        compare(data.read(), Math.fround(data.to))
        mouseDrag(k, k.width / 2, k.height / 2, 0, 800)
        compare(data.read(), Math.fround(data.from))
    }

    function test_theCloseButtonClosesThePanelOnly() {
        const view = createTemporaryObject(bottomFx, testCase)
        TestEngine.conductor.screenType = Navigation.ScreenType.fx
        mouseClick(findChild(view, "closeButton"))
        compare(TestEngine.conductor.bottomPanel, Navigation.BottomPanel.none)
        compare(TestEngine.conductor.screenType, Navigation.ScreenType.fx)
    }
}
