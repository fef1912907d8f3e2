import QtQuick
import QtTest
import Tessarune.Engine
import Tessarune.Shell
import Tessarune.Testing

// The top menu and the side columns, tapped with the mouse, on a desktop and on a phone or tablet.
TestCase {
    id: testCase
    name: "MenuBar"
    width: 1194
    height: 834
    visible: true
    when: windowShown

    readonly property NQAudioManager conductor: TestEngine.conductor

    Component {
        id: menuRow
        MenuRow { conductor: TestEngine.conductor; width: 1194 }
    }
    Component {
        id: leftColumn
        LeftColumn { conductor: TestEngine.conductor; height: 834 }
    }
    Component {
        id: rightColumn
        RightColumn { conductor: TestEngine.conductor; height: 834 }
    }
    Component {
        id: contentView
        ContentView { conductor: TestEngine.conductor; width: 1194; height: 834 }
    }

    function init() {
        conductor.screenType = Navigation.ScreenType.grid
        conductor.bottomPanel = Navigation.BottomPanel.none
        conductor.makeContentDark = false
        if (conductor.isGateMode) {
            conductor.isGateMode = false
            conductor.handleGateModeToggle()
        }
        conductor.isHold = false
        conductor.isGyroOn = false
        conductor.isPlayButtonOn = false
    }

    function press(view, name) {
        const button = findChild(view, name)
        verify(button, name)
        verify(button.visible, name + " is on screen")
        tryVerify(() => button.width > 0 && button.height > 0) // laid out
        mouseClick(button)
    }

    function test_menuButtonsSwitchScreensAndPanels_data() {
        const S = Navigation.ScreenType, P = Navigation.BottomPanel
        return [
            { tag: "TEMPO twice", screen: S.grid, panel: P.mutes, taps: ["tempoButton", "tempoButton"], after: S.grid, panelAfter: P.none },
            { tag: "TEMPO closes the panel", screen: S.grid, panel: P.groove, taps: ["tempoButton"], after: S.tempo, panelAfter: P.none },
            { tag: "SOUND from tempo", screen: S.tempo, panel: P.none, taps: ["soundButton"], after: S.grid, panelAfter: P.fx },
            { tag: "SOUND twice", screen: S.tempo, panel: P.none, taps: ["soundButton", "soundButton"], after: S.grid, panelAfter: P.none },
            { tag: "GROOVE over FX", screen: S.grid, panel: P.fx, taps: ["grooveButton"], after: S.grid, panelAfter: P.groove },
            { tag: "SCALE closes a panel", screen: S.grid, panel: P.fx, taps: ["scaleButton"], after: S.scale, panelAfter: P.none },
            { tag: "SOUND keeps the gate screen", screen: S.gateView, panel: P.none, taps: ["soundButton"], after: S.gateView, panelAfter: P.fx },
            { tag: "GROOVE leaves the library", screen: S.grooveList, panel: P.none, taps: ["grooveButton"], after: S.grid, panelAfter: P.groove },
            { tag: "BOX and back", screen: S.grid, panel: P.none, taps: ["boxButton", "boxButton"], after: S.grid, panelAfter: P.none },
        ]
    }

    function test_menuButtonsSwitchScreensAndPanels(data) {
        const view = createTemporaryObject(menuRow, testCase)
        conductor.screenType = data.screen
        conductor.bottomPanel = data.panel
        for (const name of data.taps)
            press(view, name)
        compare(conductor.screenType, data.after)
        compare(conductor.bottomPanel, data.panelAfter)
    }

    function test_menuTextsAndHighlight() {
        const view = createTemporaryObject(menuRow, testCase)
        conductor.tempo = 120.9
        const tempo = findChild(view, "tempoButton")
        compare(tempo.value, "120")
        verify(!tempo.active)
        press(view, "tempoButton")
        verify(tempo.active)
        compare(findChild(view, "boxButton").value, "Voice")
        compare(findChild(view, "grooveButton").value, conductor.grooveName)
        conductor.tempo = 120
    }

    function test_shakeAndTiltShowOnlyOnAPhoneOrTablet_data() {
        return [
            { tag: "desktop", onMac: true },
            { tag: "phone or tablet", onMac: false },
        ]
    }

    function test_shakeAndTiltShowOnlyOnAPhoneOrTablet(data) {
        const menu = createTemporaryObject(menuRow, testCase, { isiOSAppOnMac: data.onMac })
        const right = createTemporaryObject(rightColumn, testCase, { isiOSAppOnMac: data.onMac })
        compare(findChild(menu, "shakeButton").visible, !data.onMac)
        compare(findChild(right, "tiltButton").visible, !data.onMac)
        // BOX is the last button on a desktop.
        const box = findChild(menu, "boxButton")
        verify(box.mapToItem(menu, 0, 0).x + box.width < menu.width - 60)
        if (!data.onMac) {
            press(menu, "shakeButton")
            compare(conductor.screenType, Navigation.ScreenType.shakeMenu)
        }
    }

    function test_gateButton_data() {
        const S = Navigation.ScreenType
        return [
            { tag: "on from the mixer", screen: S.mixer, gate: false, after: S.grid, channel: 6 },
            { tag: "on from the tempo screen", screen: S.tempo, gate: false, after: S.tempo, channel: 6 },
            { tag: "off on the gate screen", screen: S.gateView, gate: true, after: S.grid, channel: 2 },
            { tag: "off on the mixer", screen: S.mixer, gate: true, after: S.mixer, channel: 2 },
        ]
    }

    function test_gateButton(data) {
        const view = createTemporaryObject(leftColumn, testCase)
        if (data.gate) {
            conductor.isGateMode = true
            conductor.handleGateModeToggle()
        }
        conductor.screenType = data.screen
        conductor.selectedChannel = 2
        press(view, "gateButton")
        compare(conductor.isGateMode, !data.gate)
        compare(conductor.screenType, data.after)
        compare(conductor.selectedChannel, data.channel)
        compare(findChild(view, "miniPattern").visible, !data.gate)
    }

    function test_miniPatternOpensAndClosesThePatternScreen() {
        const view = createTemporaryObject(leftColumn, testCase)
        press(view, "gateButton")
        press(view, "miniPattern")
        compare(conductor.screenType, Navigation.ScreenType.gateView)
        compare(findChild(view, "miniPattern").opacity, 1)
        press(view, "miniPattern")
        compare(conductor.screenType, Navigation.ScreenType.grid)
        compare(findChild(view, "miniPattern").opacity, 0.7)
    }

    function test_gateGlowIsSteadyAtRestAndFlashesWhilePlayed() {
        const view = createTemporaryObject(leftColumn, testCase)
        compare(view.gateGlows, false)
        press(view, "gateButton") // gate mode switches hold on
        conductor.isHold = false
        compare(view.gateGlows, true)
        conductor.isHold = true
        conductor.lightTheGateButton = true
        compare(view.gateGlows, true)
        conductor.lightTheGateButton = false
        compare(view.gateGlows, false)
    }

    function test_playButtonSwitchesTheTransport() {
        const view = createTemporaryObject(leftColumn, testCase)
        const play = findChild(view, "playButton")
        compare(play.name, "play.circle")
        press(view, "playButton")
        verify(conductor.isPlayButtonOn)
        compare(play.name, "pause.circle")
        press(view, "playButton")
        verify(!conductor.isPlayButtonOn)
    }

    function test_mixerButtonTogglesTheMixerAndHidesWhilePlayed() {
        const view = createTemporaryObject(rightColumn, testCase, { isiOSAppOnMac: false })
        press(view, "mixerButton")
        compare(conductor.screenType, Navigation.ScreenType.mixer)
        press(view, "mixerButton")
        compare(conductor.screenType, Navigation.ScreenType.grid)
        conductor.makeContentDark = true
        compare(findChild(view, "mixerButton").opacity, 0)
        compare(findChild(view, "tiltButton").opacity, 0)
        mouseClick(findChild(view, "mixerButton"))
        compare(conductor.screenType, Navigation.ScreenType.grid)
    }

    function test_tiltButtonBringsTheRotateHintBack() {
        const view = createTemporaryObject(contentView, testCase)
        const right = findChild(view, "tiltButton")
        verify(right)
        view.displayRotateScreen = false
        // The root view's column follows the form factor; on a desktop there is no tilt button to press.
        right.visible = true
        tryVerify(() => right.width > 0)
        mouseClick(right)
        verify(conductor.isGyroOn)
        compare(view.displayRotateScreen, true)
        verify(view.rotateHintShown)
        // The hint's cover lies over the button: the next tap dismisses it, the one after switches tilt off.
        mouseClick(right)
        verify(conductor.isGyroOn)
        verify(!view.rotateHintShown)
        mouseClick(right)
        verify(!conductor.isGyroOn)
    }

    Component {
        id: screenStandIn
        Item { objectName: "standIn" }
    }

    function test_screenButtonsFadeTheirScreenInAndOutAndStraightWritesDoNot() {
        const view = createTemporaryObject(contentView, testCase)
        const views = Object.assign({}, view.views)
        views["TempoView"] = screenStandIn
        view.views = views
        press(findChild(view, "topMenu").item, "tempoButton")
        const screen = findChild(view, "screenLayer").item
        verify(screen)
        verify(screen.opacity < 1, "fading in")
        tryCompare(screen, "opacity", 1)
        press(findChild(view, "topMenu").item, "tempoButton")
        compare(findChild(view, "screenLayer").item, null)
        tryVerify(() => screen.opacity < 1, 1000, "fading out")
        compare(findChild(view, "standIn"), screen)
        tryVerify(() => findChild(view, "standIn") === null, 2000, "gone once faded")
        conductor.screenType = Navigation.ScreenType.grid
        conductor.screenType = Navigation.ScreenType.tempo
        compare(findChild(view, "screenLayer").item.opacity, 1)
    }
}
