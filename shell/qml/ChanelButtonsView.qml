import QtQuick
import QtQuick.Layouts
import Tessarune.Engine
import Tessarune.Shell
import Tessarune.Ui

// One channel of the mutes panel: its mute button over its side-chain toggle, which glows red while on.
Item {
    id: root

    required property NQAudioManager conductor
    property int channelNumber: 0

    readonly property bool sideChained: {
        const flags = root.conductor.activeChannelsSideChainArr
        return root.channelNumber >= 0 && root.channelNumber < flags.length && flags[root.channelNumber]
    }

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 8

        OneMuteButon {
            objectName: "muteButton"
            conductor: root.conductor
            cannel: root.channelNumber
            name: root.conductor.channelsSoundNumbers, ScreenActions.soundName(root.conductor, root.channelNumber)
            Layout.fillWidth: true
        }

        SystemImage {
            objectName: "sideChainButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            name: "arrow.down.left.arrow.up.right.circle"
            color: NamedColors.gray
            opacity: 0.5
            glowColor: root.sideChained ? NamedColors.red : NamedColors.clear
            MouseArea { anchors.fill: parent; onClicked: ScreenActions.sideChainTap(root.conductor, root.channelNumber) }
        }
    }
}
