import QtQuick
import QtTest
import Tessarune.Engine
import Tessarune.Shell
import Tessarune.Testing

// The mutes panel and the mixer's channel strips, tapped and dragged with the mouse.
TestCase {
    id: testCase
    name: "MutesAndStrips"
    width: 1194
    height: 834
    visible: true
    when: windowShown

    readonly property NQAudioManager conductor: TestEngine.conductor

    Component {
        id: mutesView
        MutesView { conductor: TestEngine.conductor; width: 1194 }
    }
    Component {
        id: contentView
        ContentView { conductor: TestEngine.conductor; width: 1194; height: 834 }
    }
    Component {
        id: muteButton
        OneMuteButon { conductor: TestEngine.conductor; width: 120; height: 30; cannel: 1; name: "kick" }
    }

    // Two strips sharing one sound-list flag, as the mixer screen holds them.
    Component {
        id: strips
        Row {
            id: holder
            property bool showSoundList: false
            spacing: 8
            VerticalBar {
                objectName: "strip0"
                conductor: TestEngine.conductor
                channelNumber: 0
                width: 100
                height: 300
                showSoundList: holder.showSoundList
                onShowSoundListEdited: value => holder.showSoundList = value
            }
            VerticalBar {
                objectName: "strip3"
                conductor: TestEngine.conductor
                channelNumber: 3
                width: 100
                height: 300
                showSoundList: holder.showSoundList
                onShowSoundListEdited: value => holder.showSoundList = value
            }
        }
    }

    function init() {
        conductor.bottomPanel = Navigation.BottomPanel.none
        conductor.screenType = Navigation.ScreenType.grid
        conductor.selectedChannel = 0
        conductor.activeChannelArray = [true, true, true, true, true, true, true]
        conductor.volArr = [100, 100, 100, 100, 100, 100, 100]
    }

    function test_aMuteButtonFlipsItsChannel() {
        const view = createTemporaryObject(mutesView, testCase)
        const mute = findChild(findChild(view, "channel2"), "muteButton")
        tryVerify(() => mute.width > 0)
        compare(mute.name.length > 0, true)
        mouseClick(mute)
        compare(conductor.activeChannelArray[2], false)
        compare(mute.channelOn, false)
        mouseClick(mute)
        compare(conductor.activeChannelArray[2], true)
    }

    function test_aMuteButtonRunsItsCompletionWhenGivenOne_data() {
        return [{ tag: "without", handler: false }, { tag: "with", handler: true }]
    }

    function test_aMuteButtonRunsItsCompletionWhenGivenOne(data) {
        const button = createTemporaryObject(muteButton, testCase)
        let completions = 0
        if (data.handler)
            button.clickCompletion.connect(() => ++completions)
        mouseClick(button)
        compare(conductor.activeChannelArray[1], false)
        compare(completions, data.handler ? 1 : 0)
    }

    function test_sideChainFlagsLastOnlyWhileTheMutesPanelIsOpen_data() {
        return [{ tag: "closed straight", animated: false }, { tag: "closed inside an animation", animated: true }]
    }

    function test_sideChainFlagsLastOnlyWhileTheMutesPanelIsOpen(data) {
        const view = createTemporaryObject(contentView, testCase)
        conductor.activeChannelsSideChainArr = [false, false, false, false, false, false, true, false]
        conductor.bottomPanel = Navigation.BottomPanel.mutes
        const panel = findChild(view, "bottomLayer").item
        verify(panel)
        const sideChain = findChild(findChild(panel, "channel4"), "sideChainButton")
        tryVerify(() => sideChain.width > 0 && sideChain.mapToItem(view, 0, 0).y > 0)
        mouseClick(sideChain)
        compare(conductor.activeChannelsSideChainArr[4], true)
        compare(sideChain.glowColor, Qt.color("#ff3b30"))
        if (data.animated) {
            Transaction.withAnimation(() => conductor.bottomPanel = Navigation.BottomPanel.none)
            tryVerify(() => panel.scale < 1, 1000, "shrinking away")
            compare(conductor.activeChannelsSideChainArr[4], true)
            // about its centre, where it stood
            compare(panel.mapToItem(view, panel.width / 2, panel.height / 2).y, view.height - panel.height / 2)
        } else {
            conductor.bottomPanel = Navigation.BottomPanel.none
        }
        // The panel goes at the end of this turn of the event loop, or of its animation.
        tryVerify(() => JSON.stringify(conductor.activeChannelsSideChainArr) === JSON.stringify([false, false, false, false, false, false, false]))
    }

    function test_stripsSelectTheirChannelAndSwitchTheSoundList_data() {
        return [
            { tag: "selected name twice", taps: ["strip0/soundName", "strip0/soundName"], channel: 0, list: false },
            { tag: "selected name once", taps: ["strip0/soundName"], channel: 0, list: true },
            { tag: "other name hides the list", taps: ["strip0/soundName", "strip3/soundName"], channel: 3, list: false },
            { tag: "selected background changes nothing", taps: ["strip0/soundName", "strip0/stripBackground"], channel: 0, list: true },
            { tag: "other background selects", taps: ["strip0/soundName", "strip3/stripBackground"], channel: 3, list: false },
            { tag: "ON/OFF selects and hides", taps: ["strip0/soundName", "strip3/onOffButton"], channel: 3, list: false },
        ]
    }

    function test_stripsSelectTheirChannelAndSwitchTheSoundList(data) {
        const row = createTemporaryObject(strips, testCase)
        for (const tap of data.taps) {
            const [strip, part] = tap.split("/")
            const target = findChild(findChild(row, strip), part)
            tryVerify(() => target.width > 0)
            if (part === "stripBackground")
                mouseClick(target, 4, target.height - 4) // a corner clear of the slider
            else
                mouseClick(target)
        }
        compare(conductor.selectedChannel, data.channel)
        compare(row.showSoundList, data.list)
    }

    function test_theOnOffButtonFlipsTheChannel() {
        const row = createTemporaryObject(strips, testCase)
        const strip = findChild(row, "strip3")
        const onOff = findChild(strip, "onOffButton")
        tryVerify(() => onOff.width > 0)
        mouseClick(onOff)
        compare(conductor.activeChannelArray[3], false)
        verify(!strip.channelOn)
    }

    function test_volumeTextShowsTheWholePart_data() {
        return [
            { tag: "126.9", volume: 126.9, text: "126" },
            { tag: "126", volume: 126, text: "126" },
            { tag: "0", volume: 0, text: "0" },
        ]
    }

    function test_volumeTextShowsTheWholePart(data) {
        const row = createTemporaryObject(strips, testCase)
        conductor.volArr = [data.volume, 100, 100, 100, 100, 100, 100]
        compare(findChild(findChild(row, "strip0"), "volumeText").text, data.text)
    }

    function test_draggingASliderSelectsItsChannelAndSetsTheVolume() {
        const row = createTemporaryObject(strips, testCase)
        const slider = findChild(findChild(row, "strip3"), "volumeSlider")
        tryVerify(() => slider.height > 0)
        conductor.volArr = [100, 100, 100, 0, 100, 100, 100]
        const x = slider.width / 2
        mousePress(slider, x, slider.height - 10)
        compare(conductor.selectedChannel, 3)
        mouseMove(slider, x, slider.height / 2)
        mouseMove(slider, x, 10)
        mouseRelease(slider, x, 10)
        compare(conductor.selectedChannel, 3)
        verify(conductor.volArr[3] > 100, "dragged up: louder (" + conductor.volArr[3] + ")")
    }
}
