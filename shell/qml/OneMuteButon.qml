import QtQuick
import Tessarune.Engine
import Tessarune.Shell
import Tessarune.Ui

// A channel's sound name that switches the channel on and off: green while it plays, cyan while muted.
Item {
    id: root

    required property NQAudioManager conductor
    property int cannel: 0
    property string name
    // After each flip; a mute button without a handler only flips the flag.
    signal clickCompletion()

    readonly property bool channelOn: {
        const active = root.conductor.activeChannelArray
        return root.cannel >= 0 && root.cannel < active.length && active[root.cannel]
    }

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Text {
        id: label
        anchors.fill: parent
        text: root.name
        font: Fonts.font("MarkerFelt-Thin", 24)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, Math.round(24 * 0.2))
        maximumLineCount: 1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: root.channelOn ? NamedColors.green : NamedColors.cyan
        opacity: root.channelOn ? 0.7 : 0.5
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            ScreenActions.muteTap(root.conductor, root.cannel)
            root.clickCompletion()
        }
    }
}
