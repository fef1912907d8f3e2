import QtQuick
import QtTest
import Tessarune.Engine
import Tessarune.Performance
import Tessarune.Testing
import Tessarune.Ui

TestCase {
    id: testCase
    name: "VaruzBoxView"
    width: 1194
    height: 834
    visible: true
    when: windowShown

    Component {
        id: boxComponent
        VaruzBoxView { conductor: TestEngine.conductor; anchors.fill: parent }
    }

    Component {
        id: sizedBoxComponent
        Item {
            VaruzBoxView { objectName: "box"; conductor: TestEngine.conductor; anchors.fill: parent }
        }
    }

    function makeBox() {
        const box = createTemporaryObject(boxComponent, testCase)
        waitForRendering(box)
        return box
    }
    function child(box, name) {
        const found = findChild(box, name)
        verify(found, name)
        return found
    }

    // Puts back what the tests write, so no echo rings on into the tests that listen after them.
    function cleanup() {
        const e = TestEngine.conductor
        e.isDubDelay = false
        e.resetBoxTimePitch()
        e.tempo = 120
        e.boxDelayTime = 0
        e.boxDelayFeedback = 20
        TestEngine.holdLfoTimer(false)
    }

    function test_a_padSoundsOnTouchDownAndRestartsTheDubDelay() {
        const box = makeBox()
        const e = TestEngine.conductor
        TestEngine.holdLfoTimer(true) // the sweep would move the pitch between the tap and the check
        e.isDubDelay = true
        e.boxTimePitch = 500
        e.boxTimePitchRate = 3
        const pad = child(box, "pad4")
        compare(pad.index, 4)
        mousePress(pad)
        compare(pad.isPressed, true)
        compare(e.boxTimePitch, 0) // before the finger lifts
        compare(e.boxTimePitchRate, 1)
        verify(e.isDubDelay)
        mouseRelease(pad)
        compare(pad.isPressed, false)

        // A touch counts as much as a click.
        e.boxTimePitch = 500
        const touch = touchEvent(pad)
        touch.press(0, pad, pad.width / 2, pad.height / 2).commit()
        compare(e.boxTimePitch, 0)
        touch.release(0, pad, pad.width / 2, pad.height / 2).commit()
    }

    // A tablet and a phone held sideways: the pads give way, so the effect row stays on the screen, and the
    // voice row sits right under the pads.
    function test_layoutFitsTabletAndPhone_data() {
        return [{ tag: "tablet", width: 1194, height: 834, padHeight: 104 },
                { tag: "phone", width: 844, height: 390, padHeight: -1 }]
    }
    function test_layoutFitsTabletAndPhone(data) {
        const frame = createTemporaryObject(sizedBoxComponent, testCase, { width: data.width, height: data.height })
        const box = findChild(frame, "box")
        waitForRendering(box)
        const pad = child(box, "pad8")
        const voiceRow = child(box, "voicePadRow")
        const effectRow = child(box, "effectRow")
        const padBottom = pad.mapToItem(box, 0, pad.height).y
        const voiceTop = voiceRow.mapToItem(box, 0, 0).y
        const effectBottom = effectRow.mapToItem(box, 0, effectRow.height).y
        verify(pad.height <= 104, "pad height " + pad.height)
        if (data.padHeight > 0)
            compare(pad.height, data.padHeight)
        verify(voiceTop - padBottom <= 10, "gap under the pads " + (voiceTop - padBottom))
        verify(effectBottom <= data.height + 0.5, "effect row ends at " + effectBottom)
    }

    function test_delayButtonsSetTheEngineAndTheirOutlines() {
        const box = makeBox()
        const e = TestEngine.conductor
        const off = child(box, "delayTime0")
        const quarter = child(box, "delayTime3")
        const shortMode = child(box, "feedbackShort")
        const longMode = child(box, "feedbackLong")
        verify(off.selected)
        verify(shortMode.selected)
        mouseClick(quarter)
        compare(e.boxDelayTime, 0.5)
        compare(e.boxDelayFeedback, 40)
        verify(quarter.selected && !off.selected)
        compare(String(findChild(quarter, "outline").border.color), String(quarter.selectedColor))
        mouseClick(longMode)
        compare(e.boxDelayFeedback, 86)
        verify(longMode.selected && !shortMode.selected)
        mouseClick(off)
        compare(e.boxDelayTime, 0)
        compare(e.boxDelayFeedback, 90)

        // A new opening marks "Off" and "Short" again, whatever the engine still holds.
        mouseClick(quarter)
        const again = makeBox()
        verify(child(again, "delayTime0").selected)
        verify(child(again, "feedbackShort").selected)
        compare(e.boxDelayTime, 0.5)
    }

    function test_indicatorsAndValueTextsShowTheTrueValues() {
        const box = makeBox()
        const e = TestEngine.conductor
        const rate = child(box, "rateColumn")
        const pitch = child(box, "pitchColumn")
        compare(findChild(rate, "valueText").text, "1.00")
        compare(String(findChild(rate, "indicator").color), String(NamedColors.orange))
        e.boxTimePitch = -0.9
        compare(findChild(pitch, "valueText").text, "0")
        compare(String(findChild(pitch, "indicator").color), String(NamedColors.black))
        e.boxTimePitch = 2400 // beyond the knob, as the dub delay drives it
        compare(findChild(pitch, "valueText").text, "2400")
        mouseClick(findChild(pitch, "resetButton"))
        compare(e.boxTimePitch, 0)
        compare(String(findChild(pitch, "indicator").color), String(NamedColors.orange))
        e.boxTimePitchRate = 1.025
        compare(findChild(rate, "valueText").text, "1.02")
        mouseClick(findChild(rate, "resetButton"))
        compare(e.boxTimePitchRate, 1)
    }

    function test_editModeTurnsEveryVoicePadIntoDelete() {
        const box = makeBox()
        for (let i = 0; i < 4; ++i)
            verify(child(child(box, "voicePad" + i), "recordButton").visible)
        mouseClick(child(box, "editButton"))
        for (let i = 0; i < 4; ++i) {
            const pad = child(box, "voicePad" + i)
            verify(child(pad, "deleteButton").visible)
            verify(!child(pad, "recordButton").visible)
        }
        mouseClick(child(child(box, "voicePad2"), "deleteButton"))
        verify(!box.vm.editMode)
        verify(child(child(box, "voicePad2"), "recordButton").visible)
    }

    function test_aRefusedMicrophoneShowsTheSettingsAlert() {
        const box = makeBox()
        const record = child(child(box, "voicePad1"), "recordButton")
        box.vm.showSettingsAlert(1)
        const alert = child(record, "settingsAlert")
        tryCompare(alert, "opened", true)
        compare(findChild(alert.contentItem, "alertTitle").text, "Please allow microphone usage from settings")
        mouseClick(findChild(alert.contentItem, "cancelButton"))
        tryCompare(alert, "visible", false)
        compare(record.goToSettingAlert, false)
        verify(!child(child(box, "voicePad0"), "recordButton").goToSettingAlert)
    }

    function test_theOverlayCoversTheBoxWhileRecordingAndItsTapStops() {
        const box = makeBox()
        const overlay = child(box, "stopRecordingOverlay")
        verify(!overlay.visible)
        box.vm.isRecording = true
        verify(overlay.visible)
        mouseClick(box, box.width / 2, 120) // where a pad is: the overlay takes it
        verify(!box.vm.isRecording)
        verify(!overlay.visible)
    }

    function test_closeGoesBackToTheGrid() {
        const box = makeBox()
        const e = TestEngine.conductor
        e.screenType = Navigation.ScreenType.box
        mouseClick(child(box, "closeButton"))
        compare(e.screenType, Navigation.ScreenType.grid)
    }
}
