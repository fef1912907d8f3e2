pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessarune.Engine
import Tessarune.Shell

// The mutes panel: the six drum channels' mute buttons and side-chain toggles in a row along the bottom.
// Side-chain flags last only while it is open.
Item {
    id: root

    required property NQAudioManager conductor

    implicitHeight: row.implicitHeight + 2 * 40
    // It enters with a scale from nothing about its centre (and the root view lets it leave with one).

    Component.onCompleted: {
        if (Transaction.duration > 0)
            entering.start()
    }
    NumberAnimation on scale {
        id: entering
        running: false
        from: 0.00001
        to: 1
        duration: Transaction.defaultDuration
        easing.type: Easing.InOutQuad
    }
    Component.onDestruction: ScreenActions.clearSideChains(root.conductor)

    RowLayout {
        id: row
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 80; rightMargin: 80; bottomMargin: 40 }
        spacing: 8

        Item { Layout.fillWidth: true; Layout.preferredWidth: 1 }
        Repeater {
            model: 6
            ChanelButtonsView {
                required property int index
                objectName: "channel" + index
                conductor: root.conductor
                channelNumber: index
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
        Item { Layout.fillWidth: true; Layout.preferredWidth: 1 }
    }
}
