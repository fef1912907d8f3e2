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
        "screenType", "channelsPatternsArr", "channelsPatternIndexs"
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

    // Every item under `view` with that objectName, in tree order.
    function allNamed(view, name) {
        const found = []
        const walk = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === name)
                    found.push(child)
                walk(child)
            }
        }
        walk(view)
        return found
    }

    function test_sixStripsForTheDrumChannels() {
        const view = createTemporaryObject(mixer, testCase)
        const strips = allNamed(view, "channelStrips")[0]
        for (let c = 0; c < 6; ++c)
            compare(findChild(strips, "channelStrip" + c).channelNumber, c)
        verify(!findChild(strips, "channelStrip6"))
    }

    function test_aTapOnAStepOfTheEditorTogglesIt() {
        TestEngine.conductor.selectedChannel = 3
        const view = createTemporaryObject(mixer, testCase)
        const before = TestEngine.conductor.steps.step(3, 2, 0)
        const cell = allNamed(findChild(view, "stepEditor"), "stepCell").find(c => c.row === 2 && c.index === 0)
        verify(cell.width > 10 && cell.height > 10, "the cell is there to tap")
        mouseClick(cell)
        compare(TestEngine.conductor.steps.step(3, 2, 0), before === 1 ? 0 : 1)
        mouseClick(cell)
        compare(TestEngine.conductor.steps.step(3, 2, 0), before === 1 ? 1 : 0)
    }

    function test_aPatternTapAppliesItToTheSelectedDrumChannel() {
        TestEngine.conductor.selectedChannel = 2
        const view = createTemporaryObject(mixer, testCase)
        const buttons = allNamed(findChild(view, "patternStrip"), "patternButton")
        compare(buttons.length, TestEngine.conductor.patternsCount)
        const button = buttons[3]
        mouseClick(button)
        compare(TestEngine.conductor.channelsPatternIndexs[2], 3)
        verify(button.isCurrent, "the applied pattern shows in orange")
        compare(JSON.stringify(TestEngine.conductor.channelsPatternsArr[2]), JSON.stringify(button.pattern))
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
        const editor = findChild(view, "stepEditor")
        const list = findChild(view, "soundList")
        verify(editor.visible)
        verify(!list.visible)
        const nameOf = c => findChild(findChild(view, "channelStrip" + c), "soundName")

        // The selected strip's name flips the list; another strip's name selects that one and hides it.
        mouseClick(nameOf(0))
        verify(view.showSoundList)
        verify(!editor.visible)
        verify(list.visible)
        mouseClick(nameOf(0))
        verify(!view.showSoundList)
        verify(editor.visible)
        mouseClick(nameOf(0))
        mouseClick(nameOf(4))
        compare(TestEngine.conductor.selectedChannel, 4)
        verify(!view.showSoundList)
        verify(editor.visible)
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
