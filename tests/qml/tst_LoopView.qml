import QtQuick
import QtTest
import Tessarune.Engine
import Tessarune.Performance
import Tessarune.Testing
import Tessarune.Ui

TestCase {
    id: testCase
    name: "LoopView"
    width: 1194
    height: 834
    visible: true
    when: windowShown

    Component {
        id: loopComponent
        LoopView { conductor: TestEngine.conductor; anchors.fill: parent }
    }

    readonly property int loopFrames: 4 * 24000 // 4 beats at 120 BPM

    function test_takesArmRecordMuteAndAreThrownAwayByALongPress() {
        const view = createTemporaryObject(loopComponent, testCase)
        waitForRendering(view)
        const e = TestEngine.conductor
        const take1 = findChild(view, "take1")
        const take2 = findChild(view, "take2")
        compare(findChild(take1, "icon").name, "record.circle")

        mouseClick(take1)
        verify(e.beforeStartRecording)
        const icon = findChild(take1, "icon")
        // The take flags are plain fields: the screen sees them at its next turn.
        tryVerify(() => String(icon.glowColor) === String(NamedColors.orange))
        mouseClick(take2) // refused while take 1 is armed
        verify(!e.beforeStart_2_Recording)

        TestEngine.render(testCase.loopFrames / 2)
        verify(e.isSoloRecording)
        tryVerify(() => String(icon.glowColor) === String(NamedColors.red))
        TestEngine.render(4 * testCase.loopFrames)
        tryVerify(() => e.isRecordingDone)
        tryCompare(icon, "name", "pause.circle")
        compare(String(icon.glowColor), String(NamedColors.clear))

        mouseClick(take1)
        verify(e.muteRecPlayer)
        compare(icon.name, "play.circle")
        mouseClick(take1)
        verify(!e.muteRecPlayer)

        mousePress(take1)
        wait(700)
        mouseRelease(take1)
        verify(!e.isRecordingDone)
        verify(!e.muteRecPlayer) // a long press is no tap
        tryCompare(icon, "name", "record.circle")
    }
}
