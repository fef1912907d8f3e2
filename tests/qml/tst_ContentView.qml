import QtQuick
import QtTest
import Tessarune.Shell

TestCase {
    name: "ContentView"
    width: 1194
    height: 834
    when: windowShown

    Component {
        id: contentView
        ContentView { anchors.fill: parent }
    }

    function test_loadsWithTheEngine() {
        verify(conductor !== null && conductor !== undefined, "conductor is in the root context")
        const view = createTemporaryObject(contentView, this)
        verify(view !== null)
        compare(view.width, 1194)
    }
}
