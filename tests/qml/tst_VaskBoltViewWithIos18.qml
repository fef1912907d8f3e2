import QtQuick
import QtTest
import Tessarune.Engine
import Tessarune.Performance
import Tessarune.Testing

// Real touches on the touch surface: what the engine is told and what the offline device then plays.
TestCase {
    id: testCase
    name: "VaskBoltViewWithIos18"
    width: 1000
    height: 500
    visible: true
    when: windowShown

    // The root view's black, under the surface: the trails add light to it.
    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    VaskBoltViewWithIos18 {
        id: surface
        anchors.fill: parent
        conductor: TestEngine.conductor
    }

    readonly property NQAudioManager conductor: TestEngine.conductor

    function gesture() { return findChild(surface, "gesture") }
    function normalised(x, y) { return Qt.point(x / surface.Window.width, y / surface.Window.height) }
    function comparePoint(actual, expected, what) {
        fuzzyCompare(actual.x, expected.x, 1e-9, what + " x")
        fuzzyCompare(actual.y, expected.y, 1e-9, what + " y")
    }
    // Touch moves reach the items with the next frame.
    function waitForPoint(expected, what) {
        tryVerify(() => Math.abs(conductor.cureent_point.x - expected.x) < 1e-9
                  && Math.abs(conductor.cureent_point.y - expected.y) < 1e-9, 1000, what)
    }
    // Renders up to `seconds` of audio, a tenth of a second at a time, until its peak falls under `limit`.
    // Counted in audio, not in waiting: a loaded machine renders less in the same wall time.
    function fallsSilent(limit, seconds) {
        for (let rendered = 0; rendered < seconds; rendered += 0.1) {
            if (TestEngine.renderPeak(4800) < limit)
                return true
        }
        return false
    }
    // Silence first: the start-up notes and any earlier touch have died away.
    function quiet() { verify(fallsSilent(1e-4, 10), "the device falls silent") }

    function cleanup() {
        tryVerify(() => !testCase.conductor.isTouching, 2000, "the engine clears isTouching")
    }

    function test_oneFingerPlaysTheLeadWhereItIsAndLiftingEndsIt() {
        quiet()
        const colour = conductor.playHeadColorIndex
        const touch = touchEvent(gesture())
        touch.press(0, gesture(), 250, 400).commit()
        verify(conductor.isTouching)
        verify(conductor.makeContentDark)
        comparePoint(conductor.cureent_point, normalised(250, 400), "first finger")
        compare(conductor.secondary_point, undefined)
        tryVerify(() => TestEngine.renderPeak(128) > 1e-3, 5000, "the lead sounds")

        touch.move(0, gesture(), 600, 100).commit()
        waitForPoint(normalised(600, 100), "moved finger")

        TestEngine.finishTouchNotes()
        touch.release(0, gesture(), 600, 100).commit()
        verify(!conductor.makeContentDark)
        compare(conductor.playHeadColorIndex, (colour + 1) % 11) // the eleven play-head colours
        verify(fallsSilent(1e-3, 10), "the lead's envelope closes")
    }

    function test_theMouseIsOneFinger() {
        mousePress(gesture(), 300, 200)
        verify(conductor.makeContentDark)
        comparePoint(conductor.cureent_point, normalised(300, 200), "pressed mouse")
        mouseMove(gesture(), 700, 300)
        waitForPoint(normalised(700, 300), "dragged mouse")
        TestEngine.finishTouchNotes()
        mouseRelease(gesture(), 700, 300)
        verify(!conductor.makeContentDark)
    }

    function test_twoFingersPlayAndFilterTheThirdIsOnlyTracked() {
        quiet()
        const touch = touchEvent(gesture())
        touch.press(0, gesture(), 100, 100).press(1, gesture(), 900, 50).commit()
        verify(conductor.makeContentDark)
        // The first two by touch id: the engine gets the first as the note, the second as the filter.
        comparePoint(conductor.cureent_point, normalised(100, 100), "first finger")
        comparePoint(conductor.secondary_point, normalised(900, 50), "second finger")
        tryVerify(() => Math.abs(conductor.cutoff - (0.9 * 9797.9795 + 202.0202)) < 0.01, 2000, "the second finger sets the cutoff")
        tryVerify(() => TestEngine.renderPeak(128) > 1e-3, 5000, "lead and noise sound")

        touch.stationary(0).stationary(1).press(2, gesture(), 500, 250).commit()
        comparePoint(conductor.cureent_point, normalised(100, 100), "first finger with a third down")
        comparePoint(conductor.secondary_point, normalised(900, 50), "second finger with a third down")

        // Lifting the second and third leaves the first alone as the note finger; the surface stays dark.
        touch.stationary(0).release(1, gesture(), 900, 50).release(2, gesture(), 500, 250).commit()
        verify(conductor.makeContentDark)
        touch.move(0, gesture(), 120, 100).commit()
        waitForPoint(normalised(120, 100), "first finger alone")

        TestEngine.finishTouchNotes()
        touch.release(0, gesture(), 120, 100).commit()
        verify(!conductor.makeContentDark)
    }

    // Both trails follow their fingers and glow where they pass; the rest of the surface stays black. Needs
    // a GPU scene graph (the software one draws no custom materials): run under xvfb-run with the xcb platform.
    function test_twoTrailsFollowTheirFingers() {
        if (surface.GraphicsInfo.api === GraphicsInfo.Software)
            skip("the software scene graph draws no particle trails")
        const touch = touchEvent(gesture())
        touch.press(0, gesture(), 150, 350).press(1, gesture(), 850, 350).commit()
        for (let i = 1; i <= 20; ++i) {
            touch.move(0, gesture(), 150 + i * 15, 350 - i * 10).move(1, gesture(), 850 - i * 15, 350 - i * 10).commit()
            wait(16)
        }
        wait(50)
        const shot = grabImage(testCase)
        const path = TestEngine.shotPath("two-trails.png")
        if (path.length > 0)
            shot.save(path)
        const lit = (x, y) => shot.red(x, y) + shot.green(x, y) + shot.blue(x, y) > 120
        verify(lit(450, 150), "first trail's head")
        verify(lit(550, 150), "second trail's head")
        verify(lit(300, 250), "first trail's middle")
        verify(lit(700, 250), "second trail's middle")
        verify(!lit(500, 450), "nothing below the trails")
        verify(!lit(50, 50), "nothing in the corner")
        TestEngine.finishTouchNotes()
        touch.release(0, gesture(), 450, 150).release(1, gesture(), 550, 150).commit()
    }
}
