import QtQuick
import QtQuick.Controls.Basic
import Tessarune.Engine
import Tessarune.Shell
import Tessarune.Ui

// A channel's volume, 0 to 127, as an upright slider with its minimum at the bottom, over `sliderHeight`.
// Touching it selects the channel.
Slider {
    id: root

    required property NQAudioManager conductor
    property int channelNumber: 0
    property real sliderHeight: 100
    // As thick as its thumb.
    readonly property real thickness: 28

    readonly property bool selected: root.conductor.selectedChannel === root.channelNumber
    readonly property color tint: Qt.rgba(NamedColors.cyan.r, NamedColors.cyan.g, NamedColors.cyan.b,
                                          root.selected ? 0.5 : 0.3)

    orientation: Qt.Vertical
    from: 0
    to: 127
    stepSize: 0
    implicitWidth: root.thickness
    height: root.sliderHeight
    value: {
        const volumes = root.conductor.volArr
        return root.channelNumber >= 0 && root.channelNumber < volumes.length ? volumes[root.channelNumber] : 0
    }
    padding: 0

    onMoved: ScreenActions.setVolume(root.conductor, root.channelNumber, root.value)
    // An edit starts or ends.
    onPressedChanged: root.conductor.selectedChannel = root.channelNumber

    background: Item {
        x: root.leftPadding + (root.availableWidth - width) / 2
        y: root.topPadding
        width: 4
        height: root.availableHeight
        Rectangle {
            anchors.fill: parent
            radius: 2
            color: "#3a3a3c"
        }
        Rectangle {
            width: parent.width
            y: root.visualPosition * parent.height
            height: parent.height - y
            radius: 2
            color: root.tint
        }
    }

    handle: Rectangle {
        x: root.leftPadding + (root.availableWidth - width) / 2
        y: root.topPadding + root.visualPosition * (root.availableHeight - height)
        width: root.thickness
        height: root.thickness
        radius: root.thickness / 2
        color: NamedColors.white
        border.color: "#33000000"
    }
}
