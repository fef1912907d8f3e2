import QtQuick
import QtTest
import Tessarune.Engine
import Tessarune.Panels
import Tessarune.Ui
import Tessarune.Testing

TestCase {
    id: testCase
    name: "TempoView"
    width: 1194
    height: 834
    visible: true
    when: windowShown

    // The engine is shared with the other test files: what this file writes goes back when it is done.
    property var engineBefore: []
    readonly property var engineWrites: [
        "tempo", "isPlayButtonOn", "screenType"
    ]
    function initTestCase() { testCase.engineBefore = TestEngine.snapshot(testCase.engineWrites) }
    function cleanupTestCase() { TestEngine.restore(testCase.engineBefore) }

    Component {
        id: tempoView
        TempoView { conductor: TestEngine.conductor; anchors.fill: parent }
    }

    function init() {
        TestEngine.conductor.tempo = 120
        TestEngine.conductor.screenType = Navigation.ScreenType.tempo
    }

    function tapOn(view, name) {
        const item = findChild(view, name)
        verify(item, name)
        mouseClick(item)
    }

    function test_theReadOutTruncatesAndTheThumbIsTheSpark() {
        const view = createTemporaryObject(tempoView, testCase)
        TestEngine.conductor.tempo = 90.5
        compare(findChild(view, "readout").text, "90")
        verify(SliderAppearance.thumbSource.indexOf("spark") >= 0, SliderAppearance.thumbSource)
    }

    function test_minusAndPlusStepByOneBeyondTheSliderWhichRestsAtItsEnd_data() {
        return [
            { tag: "minus below 50", start: 50, button: "minusButton", taps: 2, tempo: 48, position: 0 },
            { tag: "plus above 240", start: 240, button: "plusButton", taps: 3, tempo: 243, position: 1 },
        ]
    }

    function test_minusAndPlusStepByOneBeyondTheSliderWhichRestsAtItsEnd(data) {
        const view = createTemporaryObject(tempoView, testCase)
        TestEngine.conductor.tempo = data.start
        for (let i = 0; i < data.taps; ++i)
            tapOn(view, data.button)
        compare(TestEngine.conductor.tempo, data.tempo)
        compare(findChild(view, "readout").text, String(data.tempo))
        const slider = findChild(view, "slider")
        compare(slider.position, data.position)
        // Moving the slider writes whole numbers within its range again.
        mouseDrag(slider, slider.width / 2, slider.height / 2, slider.width * 0.13, 0)
        const tempo = TestEngine.conductor.tempo
        verify(tempo >= 50 && tempo <= 240, tempo)
        compare(tempo, Math.round(tempo))
    }

    function test_theSliderReachesBothEndsAndNoFurther() {
        const view = createTemporaryObject(tempoView, testCase)
        const slider = findChild(view, "slider")
        mouseDrag(slider, slider.width / 2, slider.height / 2, slider.width, 0)
        compare(TestEngine.conductor.tempo, 240)
        mouseDrag(slider, slider.width - 30, slider.height / 2, -2 * slider.width, 0)
        compare(TestEngine.conductor.tempo, 50)
    }

    function test_pressingTapCountsTheMomentTheFingerLands() {
        const view = createTemporaryObject(tempoView, testCase)
        const tap = findChild(view, "tapTempo")
        mousePress(tap)
        compare(tap.tapCount, 1)
        mouseRelease(tap)
        compare(tap.tapCount, 1, "lifting the finger does nothing")
    }

    function test_theCloseButtonGoesBackToTheGrid() {
        const view = createTemporaryObject(tempoView, testCase)
        tapOn(view, "closeButton")
        compare(TestEngine.conductor.screenType, Navigation.ScreenType.grid)
    }
}
