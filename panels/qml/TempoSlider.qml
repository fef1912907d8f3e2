import QtQuick
import QtQuick.Controls.Basic
import Tessarune.Ui

// The tempo slider: whole numbers from 50 to 240, white at 0.9 up to the thumb, the thumb the slider
// appearance sets. A value outside the range rests at the nearer end until the slider is moved.
Slider {
    id: root

    // The bound value; the slider reports a move through `edited`.
    property real boundValue

    signal edited(real value)

    from: 50
    to: 240
    stepSize: 1
    snapMode: Slider.SnapAlways
    value: root.boundValue
    onMoved: root.edited(root.value)

    background: Item {
        x: root.leftPadding
        y: root.topPadding + root.availableHeight / 2 - height / 2
        implicitWidth: 200
        implicitHeight: 4
        width: root.availableWidth
        height: implicitHeight

        Rectangle {
            anchors.fill: parent
            radius: 2
            color: NamedColors.gray
            opacity: 0.5
        }
        Rectangle {
            width: root.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: Qt.rgba(1, 1, 1, 0.9)
        }
    }

    handle: SliderThumb {
        x: root.leftPadding + root.visualPosition * (root.availableWidth - width)
        y: root.topPadding + root.availableHeight / 2 - height / 2
    }
}
