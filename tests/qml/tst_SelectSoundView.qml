import QtQuick
import QtTest
import Tessarune.Engine
import Tessarune.Panels
import Tessarune.Testing

TestCase {
    id: testCase
    name: "SelectSoundView"
    width: 1194
    height: 834
    visible: true
    when: windowShown

    Component {
        id: soundList
        SelectSoundView { conductor: TestEngine.conductor; anchors.fill: parent }
    }

    function copy(list) {
        const made = []
        for (let i = 0; i < list.length; ++i)
            made.push(list[i])
        return made
    }

    property var saved: []
    // The engine is shared with the other test files: what this file writes goes back when it is done.
    readonly property var engineWrites: [
        "selectedChannel"
    ]
    property var engineBefore: []
    function initTestCase() {
        testCase.saved = testCase.copy(TestEngine.conductor.channelsSoundNumbers)
        testCase.engineBefore = TestEngine.snapshot(testCase.engineWrites)
    }
    function cleanupTestCase() { TestEngine.restore(testCase.engineBefore) }
    function cleanup() {
        TestEngine.conductor.channelsSoundNumbers = testCase.saved
        TestEngine.conductor.selectedChannel = 0
    }

    function lit(view) {
        const found = []
        for (let i = 0; i < 31; ++i)
            if (findChild(view, "sound" + i).opacity === 1)
                found.push(i)
        return found
    }

    function test_allThirtyOneSoundsFillElevenColumnsOfThree() {
        const view = createTemporaryObject(soundList, testCase)
        const item = i => findChild(view, "sound" + i)
        const centre = i => item(i).x + item(i).width / 2
        // Column by column, top to bottom: sounds 3k to 3k + 2 share column k, and the last holds sound 30 alone.
        for (let i = 0; i < 31; ++i) {
            const first = i - i % 3
            verify(Math.abs(centre(i) - centre(first)) <= 1, "sound " + i)
            if (i % 3 > 0)
                verify(item(i).y > item(i - 1).y, "sound " + i)
            if (i >= 3 && i % 3 === 0)
                verify(centre(i) > centre(i - 3) + 30, "sound " + i + " starts a column")
        }
        compare(item(31), null)
    }

    function test_theListActsOnTheSelectedDrumChannelAndOnChannelFiveForTheLead_data() {
        return [{ tag: "channel 2", selected: 2, channel: 2 }, { tag: "channel 6", selected: 6, channel: 5 }]
    }

    function test_theListActsOnTheSelectedDrumChannelAndOnChannelFiveForTheLead(data) {
        const c = TestEngine.conductor
        const numbers = testCase.copy(c.channelsSoundNumbers)
        numbers[data.channel] = 4
        c.channelsSoundNumbers = numbers
        c.selectedChannel = data.selected
        const view = createTemporaryObject(soundList, testCase)
        compare(lit(view), [4])
        mouseClick(findChild(view, "sound7"))
        const after = c.channelsSoundNumbers
        compare(after[data.channel], 7)
        for (let i = 0; i < 6; ++i)
            if (i !== data.channel)
                compare(after[i], numbers[i], "channel " + i + " keeps its sound")
        compare(lit(view), [7])
    }
}
