import QtQuick
import QtTest
import Tessarune.Engine
import Tessarune.Panels
import Tessarune.Testing

TestCase {
    id: testCase
    name: "FxView"
    width: 1194
    height: 834
    visible: true
    when: windowShown

    // The engine is shared with the other test files: what this file writes goes back when it is done.
    property var engineBefore: []
    readonly property var engineWrites: [
        "cutoff", "drumsResonance", "drumsCutoff", "reverbDryWet", "isSoloReverbOn", "lfoIndex",
        "isLfoTimerRunning"
    ]
    function initTestCase() { testCase.engineBefore = TestEngine.snapshot(testCase.engineWrites) }
    function cleanupTestCase() { TestEngine.restore(testCase.engineBefore) }

    Component {
        id: fxView
        FxView { conductor: TestEngine.conductor; anchors.fill: parent }
    }

    // Every value the engine took while a test turned knobs.
    property var written: []
    Connections {
        target: TestEngine.conductor
        function onCutoffChanged() { testCase.written.push(TestEngine.conductor.cutoff) }
        function onDrumsResonanceChanged() { testCase.written.push(TestEngine.conductor.drumsResonance) }
        function onLfoIndexChanged() { testCase.written.push(TestEngine.conductor.lfoIndex) }
    }

    function init() {
        const c = TestEngine.conductor
        c.cutoff = 20000
        c.drumsResonance = 0.05
        c.drumsCutoff = 20000
        c.isSoloReverbOn = false
        c.lfoIndex = 0
        c.isLfoTimerRunning = false
        testCase.written = []
    }

    function knob(view, group) {
        const found = findChild(findChild(view, group), "knob")
        verify(found, group)
        return found
    }

    function allWithin(values, from, to) {
        for (const v of values)
            if (v < Math.fround(from) || v > Math.fround(to))
                return false
        return true
    }

    function test_theKnobsShowTheirRawLabelsAndTwoDecimals() {
        const view = createTemporaryObject(fxView, testCase)
        compare(findChild(findChild(view, "drumsResonanceKnob"), "label").text, "drumsResonance")
        compare(findChild(findChild(view, "drumsCutoffKnob"), "label").text, "drumsCutoff")
        compare(findChild(findChild(view, "filterKnob"), "value").text, "20000.00")
        compare(findChild(findChild(view, "drumsResonanceKnob"), "value").text, "0.05")
    }

    function test_dragsTurnTheBoundValueWithinTheRangeAndNoFurther_data() {
        return [
            { tag: "drum resonance", group: "drumsResonanceKnob", start: 0.05, from: 0, to: 0.99,
              read: () => TestEngine.conductor.drumsResonance, set: v => TestEngine.conductor.drumsResonance = v },
            { tag: "filter, whose bound value starts at its top", group: "filterKnob", start: 20000, from: 400, to: 20000,
              read: () => TestEngine.conductor.cutoff, set: v => TestEngine.conductor.cutoff = v },
        ]
    }

    function test_dragsTurnTheBoundValueWithinTheRangeAndNoFurther(data) {
        const view = createTemporaryObject(fxView, testCase)
        const k = knob(view, data.group)
        const cx = k.width / 2, cy = k.height / 2
        // Down a little from the centre: the value falls.
        mouseDrag(k, cx, cy, 0, 40)
        verify(data.read() < data.start, data.read())
        // Far down, far past the end, then far up past the other end, in one press each.
        mouseDrag(k, cx, cy, 0, 600)
        compare(data.read(), Math.fround(data.from))
        mouseDrag(k, cx, cy, 0, -900)
        compare(data.read(), Math.fround(data.to))
        verify(testCase.written.length >= 2)
        verify(allWithin(testCase.written, data.from, data.to), JSON.stringify(testCase.written))
    }

    function test_aDragFromTheRimTurnsRoundTheCentre() {
        const view = createTemporaryObject(fxView, testCase)
        const k = knob(view, "drumsResonanceKnob")
        const r = k.width / 2
        // From the top of the rim clockwise to the right: a quarter turn of the 270-degree travel is a third.
        mousePress(k, r, 1)
        for (let a = 0; a <= 90; a += 10)
            mouseMove(k, r + (r - 1) * Math.sin(a * Math.PI / 180), r - (r - 1) * Math.cos(a * Math.PI / 180))
        mouseRelease(k, 2 * r - 1, r)
        const expected = 0.05 + 0.99 / 3
        verify(Math.abs(TestEngine.conductor.drumsResonance - expected) < 0.03, TestEngine.conductor.drumsResonance)
    }

    function test_theWheelAndTheArrowKeysTurnTheFocusedKnob() {
        const view = createTemporaryObject(fxView, testCase)
        const k = knob(view, "drumsResonanceKnob")
        mouseWheel(k, k.width / 2, k.height / 2, 0, 120)
        verify(Math.abs(TestEngine.conductor.drumsResonance - (0.05 + 0.02 * 0.99)) < 1e-4, TestEngine.conductor.drumsResonance)
        k.forceActiveFocus()
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        verify(Math.abs(TestEngine.conductor.drumsResonance - 0.05) < 1e-4, TestEngine.conductor.drumsResonance)
        keyClick(Qt.Key_Home)
        compare(TestEngine.conductor.drumsResonance, 0)
        keyClick(Qt.Key_Down)
        compare(testCase.written.filter(v => v < 0).length, 0)
    }

    function test_theLfoKnobBelowOneSwitchesTheLfoOffAndThePedalCanSwitchItOnAgain() {
        const view = createTemporaryObject(fxView, testCase)
        const c = TestEngine.conductor
        c.lfoIndex = 3
        verify(c.isLfoTimerRunning)
        const k = knob(view, "lfoPedal")
        mouseDrag(k, k.width / 2, k.height / 2, 0, 67) // 3 - 67/200 * 8: about 0.3
        verify(c.lfoIndex < 1 && c.lfoIndex > 0, c.lfoIndex)
        verify(!c.isLfoTimerRunning)
        mouseClick(findChild(findChild(view, "lfoPedal"), "pedal"))
        verify(c.isLfoTimerRunning)
        verify(c.lfoIndex < 1)
        // The glow follows at the next published change.
        c.cutoff = 19000
        tryVerify(() => findChild(findChild(findChild(view, "lfoPedal"), "pedal"), "image").glowColor.a > 0)
    }

    function test_theRevPedalSetsTheReverbAmountAndItsKnobFollows() {
        const view = createTemporaryObject(fxView, testCase)
        const c = TestEngine.conductor
        const pedal = findChild(findChild(view, "revPedal"), "pedal")
        const k = knob(view, "revPedal")
        mouseClick(pedal)
        verify(c.isSoloReverbOn)
        compare(c.reverbDryWet, Math.fround(0.4))
        compare(k.value, Math.fround(0.4))
        verify(findChild(pedal, "image").glowColor.a > 0)
        mouseClick(pedal)
        verify(!c.isSoloReverbOn)
        compare(c.reverbDryWet, Math.fround(0.1))
        compare(findChild(pedal, "image").glowColor.a, 0)
    }
}
