import QtQuick
import Tessarune.Ui

// A slider's handle as SliderAppearance sets it: its image at its size, or `defaultThumb` when none is set.
// Put it as a slider's handle and place it (x, y) as the slider wants.
Item {
    id: root

    property Component defaultThumb: Rectangle {
        width: 28
        height: 28
        radius: 14
        color: "white"
        border.color: "#33000000"
    }

    readonly property bool hasImage: SliderAppearance.thumbSource.length > 0

    implicitWidth: hasImage ? SliderAppearance.thumbSize.width : fallback.implicitWidth
    implicitHeight: hasImage ? SliderAppearance.thumbSize.height : fallback.implicitHeight

    Image {
        anchors.fill: parent
        visible: root.hasImage
        source: SliderAppearance.thumbSource
        sourceSize.width: Math.max(1, Math.round(SliderAppearance.thumbSize.width)) * 2
        sourceSize.height: Math.max(1, Math.round(SliderAppearance.thumbSize.height)) * 2
        fillMode: Image.Stretch
        smooth: true
    }

    Loader {
        id: fallback
        anchors.centerIn: parent
        active: !root.hasImage
        sourceComponent: root.defaultThumb
    }
}
