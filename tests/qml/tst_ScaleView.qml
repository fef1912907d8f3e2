import QtQuick
import QtTest
import Tessarune.Engine
import Tessarune.Model
import Tessarune.Panels
import Tessarune.Testing

TestCase {
    id: testCase
    name: "ScaleView"
    width: 1194
    height: 834
    visible: true
    when: windowShown

    // The engine is shared with the other test files: what this file writes goes back when it is done.
    property var engineBefore: []
    readonly property var engineWrites: [
        "rootNote", "scale", "makeContentDark", "screenType"
    ]
    function initTestCase() { testCase.engineBefore = TestEngine.snapshot(testCase.engineWrites) }
    function cleanupTestCase() { TestEngine.restore(testCase.engineBefore) }

    Component {
        id: scaleView
        ScaleView { conductor: TestEngine.conductor; anchors.fill: parent }
    }

    readonly property var keys: [-3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]
    readonly property var scaleButtons: ["Minor", "MinorHarmoni", "Pantatoni", "Mazor", "Mixolydian", "PantatoniBlues",
        "Prigi", "PrigiHarmoni", "Chromatic"]

    function init() {
        TestEngine.conductor.rootNote = 0
        TestEngine.conductor.scale = ScaleTypes.ScaleType.Minor
        TestEngine.conductor.screenType = Navigation.ScreenType.scale
        TestEngine.conductor.makeContentDark = false
    }

    function selectedKeys(view) {
        return testCase.keys.filter(n => findChild(view, "key" + n).selected)
    }

    function test_keysWithOneNameSetDifferentRoots_data() {
        return [
            { tag: "lower A", key: -3, name: "A" }, { tag: "upper A", key: 9, name: "A" },
            { tag: "lower C", key: 0, name: "C" }, { tag: "upper C", key: 12, name: "C" },
            { tag: "A#", key: -2, name: "A#" },
        ]
    }

    function test_keysWithOneNameSetDifferentRoots(data) {
        const view = createTemporaryObject(scaleView, testCase)
        TestEngine.conductor.rootNote = 5
        const key = findChild(view, "key" + data.key)
        mouseClick(key, key.width / 2, key.height - 10)
        compare(TestEngine.conductor.rootNote, data.key)
        compare(selectedKeys(view), [data.key])
        compare(findChild(view, "rootLabel").text, data.name + " ")
        compare(findChild(key, "name").color, Qt.color("black"))
    }

    function test_aBlackKeyNamesItselfOnlyWhileItIsTheRoot() {
        const view = createTemporaryObject(scaleView, testCase)
        compare(findChild(findChild(view, "key1"), "name").opacity, 0)
        verify(findChild(findChild(view, "key2"), "name").opacity > 0)
        TestEngine.conductor.rootNote = 1
        compare(findChild(findChild(view, "key1"), "name").opacity, 1)
        compare(findChild(findChild(view, "key1"), "name").text, "C# ")
    }

    function test_aRootNoKeyStandsForLightsNoKey() {
        const view = createTemporaryObject(scaleView, testCase)
        TestEngine.conductor.rootNote = 14
        compare(selectedKeys(view), [])
        compare(findChild(view, "rootLabel").text, "C ")
    }

    function test_scaleButtonsSetTheScaleAndDimHasNone() {
        const view = createTemporaryObject(scaleView, testCase)
        mouseClick(findChild(view, "scalePrigiHarmoni"))
        compare(TestEngine.conductor.scale, ScaleTypes.ScaleType.PrigiHarmoni)
        compare(findChild(view, "scaleLabel").text, "Hijaz")
        compare(scaleButtons.filter(s => findChild(view, "scale" + s).selected), ["PrigiHarmoni"])
        TestEngine.conductor.scale = ScaleTypes.ScaleType.Dim
        compare(scaleButtons.filter(s => findChild(view, "scale" + s).selected), [])
        compare(findChild(view, "scale" + "Dim"), null)
        compare(findChild(view, "scaleLabel").text, "diminished")
    }

    function test_theTopBarsLabelsTakeNoTaps() {
        const view = createTemporaryObject(scaleView, testCase)
        mouseClick(findChild(view, "rootLabel"))
        mouseClick(findChild(view, "scaleLabel"))
        compare(TestEngine.conductor.rootNote, 0)
        compare(TestEngine.conductor.scale, ScaleTypes.ScaleType.Minor)
    }

    function test_playingDimsTheBarAndTheRows() {
        const view = createTemporaryObject(scaleView, testCase)
        TestEngine.conductor.makeContentDark = true
        compare(findChild(view, "topBar").opacity, 0.1)
        compare(findChild(view, "scaleRow").opacity, 0.9)
        mouseClick(findChild(view, "balancingCloseButton"))
        compare(TestEngine.conductor.screenType, Navigation.ScreenType.grid)
    }
}
