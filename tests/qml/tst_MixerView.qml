import QtQuick
import QtTest
import Tessarune.Engine
import Tessarune.Panels
import Tessarune.Ui
import Tessarune.Testing

TestCase {
    id: testCase
    name: "MixerView"
    width: 1194
    height: 834
    visible: true
    when: windowShown

    // The engine is shared with the other test files: what this file writes goes back when it is done.
    property var engineBefore: []
    readonly property var engineWrites: [
        "soloMixerVolume", "drumsMixerVolume", "drumsReverbDryWet", "drumsCutoff", "selectedChannel",
        "screenType"
    ]
    function initTestCase() { testCase.engineBefore = TestEngine.snapshot(testCase.engineWrites) }
    function cleanupTestCase() { TestEngine.restore(testCase.engineBefore) }

    Component {
        id: mixer
        MixerView { conductor: TestEngine.conductor; anchors.fill: parent }
    }

    function init() {
        TestEngine.conductor.screenType = Navigation.ScreenType.mixer
        TestEngine.conductor.selectedChannel = 0
    }

    function test_openingSelectsChannelZeroOnlyFromTheLeadChannel_data() {
        return [{ tag: "6", selected: 6, after: 0 }, { tag: "3", selected: 3, after: 3 }, { tag: "0", selected: 0, after: 0 }]
    }

    function test_openingSelectsChannelZeroOnlyFromTheLeadChannel(data) {
        TestEngine.conductor.selectedChannel = data.selected
        createTemporaryObject(mixer, testCase)
        compare(TestEngine.conductor.selectedChannel, data.after)
    }

    function test_theKnobsReachTheirRangesEnds_data() {
        return [
            { tag: "SOLO VOL", group: "soloVolKnob", from: 0, to: 2, read: () => TestEngine.conductor.soloMixerVolume },
            { tag: "DRUMS VOL", group: "drumsVolKnob", from: 0, to: 2, read: () => TestEngine.conductor.drumsMixerVolume },
            { tag: "REV", group: "revKnob", from: 0, to: 0.3, read: () => TestEngine.conductor.drumsReverbDryWet },
            { tag: "FILTER", group: "filterKnob", from: 1000, to: 20000, read: () => TestEngine.conductor.drumsCutoff },
        ]
    }

    function test_theKnobsReachTheirRangesEnds(data) {
        const view = createTemporaryObject(mixer, testCase)
        const group = findChild(view, data.group)
        compare(findChild(group, "label").text, data.tag)
        const k = findChild(group, "knob")
        mouseDrag(k, k.width / 2, k.height / 2, 0, -800)
        compare(data.read(), Math.fround(data.to))
        mouseDrag(k, k.width / 2, k.height / 2, 0, 800)
        compare(data.read(), Math.fround(data.from))
    }

    function test_theSoundListTakesTheStepEditorsPlace() {
        const view = createTemporaryObject(mixer, testCase)
        compare(findChild(view, "middleBlock").height, 160, "a desktop counts as a tablet")
        verify(findChild(view, "stepEditor").visible)
        verify(!findChild(view, "soundList").visible)
        view.showSoundList = true
        verify(!findChild(view, "stepEditor").visible)
        verify(findChild(view, "soundList").visible)
    }

    function test_theStripsSetTheLandscapeThumbAndTheCloseButtonGoesBackToTheGrid() {
        SliderAppearance.setDefaultThumb()
        const view = createTemporaryObject(mixer, testCase)
        verify(SliderAppearance.thumbSource.indexOf("sliderHeadLandScape") >= 0, SliderAppearance.thumbSource)
        compare(SliderAppearance.thumbSize, Qt.size(35, 20))
        mouseClick(findChild(view, "closeButton"))
        compare(TestEngine.conductor.screenType, Navigation.ScreenType.grid)
    }
}
