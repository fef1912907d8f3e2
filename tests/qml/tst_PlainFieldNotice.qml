import QtQuick
import QtTest
import Tessarune.Engine
import Tessarune.Testing

// A binding on a plain field re-runs once per turn of the main queue, however many setters ran in it, and sees
// the last value.
TestCase {
    id: testCase
    name: "PlainFieldNotice"

    property int evaluations: 0
    readonly property bool touching: testCase.countEvaluation(TestEngine.conductor.isTouching)

    function countEvaluation(value: bool): bool {
        testCase.evaluations += 1
        return value
    }

    function test_aBurstOfSettersReRunsTheBindingOnce() {
        const engine = TestEngine.conductor
        wait(20)
        const before = testCase.evaluations
        for (let i = 0; i < 200; ++i) {
            engine.pitch = i / 200
            engine.roll = -i / 200
            engine.cutoff = 200 + i
            engine.setIsTouching(i % 2 === 1)
        }
        compare(testCase.evaluations, before, "nothing re-runs inside the turn")
        tryCompare(testCase, "evaluations", before + 1)
        verify(testCase.touching, "the last value arrives")
        wait(50)
        compare(testCase.evaluations, before + 1)
        engine.setIsTouching(false)
    }
}
