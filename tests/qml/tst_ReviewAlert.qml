import QtQuick
import QtTest
import Tessarune.Shell

TestCase {
    id: testCase
    name: "ReviewAlert"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Component {
        id: alertComponent
        ReviewAlert {}
    }

    SignalSpy { id: sureSpy; signalName: "sure" }

    function openAlert() {
        const alert = createTemporaryObject(alertComponent, testCase)
        sureSpy.clear()
        sureSpy.target = alert
        alert.open()
        tryCompare(alert, "opened", true)
        waitForRendering(alert.contentItem)
        return alert
    }

    function test_texts() {
        const alert = openAlert()
        compare(findChild(alert.contentItem, "alertTitle").text, "Show Your Support !!!")
        compare(findChild(alert.contentItem, "alertMessage").text,
                "Tessarune sounds better with your feedback! Write a review and help shape the future of the app.")
        compare(findChild(alert.contentItem, "sureButton").text, "Sure")
        compare(findChild(alert.contentItem, "noThanksButton").text, "No, thanks")
    }

    function test_sureAsksAndCloses() {
        const alert = openAlert()
        mouseClick(findChild(alert.contentItem, "sureButton"))
        compare(sureSpy.count, 1)
        tryCompare(alert, "visible", false)
    }

    function test_noThanksOnlyCloses() {
        const alert = openAlert()
        mouseClick(findChild(alert.contentItem, "noThanksButton"))
        compare(sureSpy.count, 0)
        tryCompare(alert, "visible", false)
    }
}
