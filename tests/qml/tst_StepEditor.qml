import QtQuick
import QtTest
import Tessarune.Engine
import Tessarune.Shell
import Tessarune.Testing

// The step editor, the gate miniature and the pattern screen, tapped with the mouse.
TestCase {
    id: testCase
    name: "StepEditor"
    width: 1194
    height: 834
    visible: true
    when: windowShown

    readonly property NQAudioManager conductor: TestEngine.conductor

    Component {
        id: seqButtons
        SeqButtonsView { conductor: TestEngine.conductor; width: 900; height: 300 }
    }
    Component {
        id: gateView
        GateView { conductor: TestEngine.conductor; width: 1194; height: 834 }
    }

    property var startPatterns: []

    // The nested lists as plain arrays, to edit and write back.
    function patternsCopy() { return JSON.parse(JSON.stringify(conductor.channelsPatternsArr)) }

    function initTestCase() { startPatterns = conductor.channelsPatternsArr }

    function init() {
        conductor.screenType = Navigation.ScreenType.grid
        conductor.selectedChannel = 0
        conductor.channelsPatternsArr = startPatterns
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

    // The cells of bar `row` in the editor, in step order.
    function cellsOf(view, row) {
        return allNamed(view, "stepCell").filter(c => c.row === row).sort((a, b) => a.index - b.index)
    }

    function plusButtons(view) { return allNamed(view, "plusButton") }

    function test_aTapSetsOrClearsTheStep_data() {
        return [
            { tag: "off to on", before: 0, after: 1 },
            { tag: "on to off", before: 1, after: 0 },
            { tag: "another value shows off and stores 1", before: 2, after: 1 },
        ]
    }

    function test_aTapSetsOrClearsTheStep(data) {
        const patterns = testCase.patternsCopy()
        patterns[0][1] = [0, 0, data.before, 0]
        conductor.channelsPatternsArr = patterns
        const view = createTemporaryObject(seqButtons, testCase)
        const cells = cellsOf(view, 1)
        compare(cells.length, 4)
        compare(cells[2].isOn, data.before === 1)
        mouseClick(cells[2])
        compare(conductor.steps.step(0, 1, 2), data.after)
        compare(cells[2].isOn, data.after === 1)
    }

    function test_rowsHoldBarsZeroOneAndTwoThreeBetweenTheirPlusButtons() {
        const view = createTemporaryObject(seqButtons, testCase)
        const plus = plusButtons(view).map(b => b.barIndex)
        compare(plus, [0, 1, 2, 3])
        const rowOne = cellsOf(view, 0).concat(cellsOf(view, 1))
        const rowTwo = cellsOf(view, 2).concat(cellsOf(view, 3))
        for (const cell of rowOne)
            verify(cell.mapToItem(view, 0, 0).y < rowTwo[0].mapToItem(view, 0, 0).y)
    }

    function test_thePlusButtonCyclesTheStepCountAndClearsTheBar_data() {
        return [
            { tag: "8 -> 1", bar: 0, steps: [1, 1, 1, 1, 1, 1, 1, 1], after: 1 },
            { tag: "3 -> 4", bar: 3, steps: [1, 0, 1], after: 4 },
        ]
    }

    function test_thePlusButtonCyclesTheStepCountAndClearsTheBar(data) {
        const patterns = testCase.patternsCopy()
        patterns[0][data.bar] = data.steps
        conductor.channelsPatternsArr = patterns
        const view = createTemporaryObject(seqButtons, testCase)
        mouseClick(plusButtons(view)[data.bar])
        compare(conductor.steps.stepCount(0, data.bar), data.after)
        compare(cellsOf(view, data.bar).length, data.after)
        for (let s = 0; s < data.after; ++s)
            compare(conductor.steps.step(0, data.bar, s), 0)
    }

    function test_thePatternScreenEditsTheGateChannelAndAppliesATappedPattern() {
        conductor.selectedChannel = 2
        const view = createTemporaryObject(gateView, testCase)
        compare(conductor.selectedChannel, 6)
        const buttons = allNamed(view, "patternButton")
        compare(buttons.length, conductor.patternsCount)
        compare(buttons.length, 22)

        mouseClick(buttons[3])
        compare(conductor.channelsPatternIndexs[6], 3)
        verify(buttons[3].isCurrent)
        verify(!buttons[4].isCurrent)
        const applied = conductor.channelsPatternsArr[6]

        // Tapping it again replaces single-step edits.
        conductor.stepOn(0, 0)
        conductor.stepOff(0, 1)
        mouseClick(buttons[3])
        compare(conductor.channelsPatternsArr[6], applied)

        mouseClick(findChild(view, "closeButton"))
        compare(conductor.screenType, Navigation.ScreenType.grid)
    }
}
