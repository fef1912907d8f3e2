import QtQuick
import Tessarune.Engine
import Tessarune.Ui
import Tessarune.Performance

// The touch surface: every finger is tracked, the first two play the lead, and a trail of light follows each
// of them, redrawn every display frame.
Item {
    id: root

    required property NQAudioManager conductor

    VaskBoltViewWithIos18State {
        id: surface
        engine: root.conductor
        mainWindowSize: Qt.size(root.Window.width, root.Window.height)
        gesture: gesture
        trail: trail
        trail2: trail2
    }

    ParticleRenderer {
        id: trail
        objectName: "trail"
        anchors.fill: parent
    }
    ParticleRenderer {
        id: trail2
        objectName: "trail2"
        anchors.fill: parent
    }
    SpatialEventGesture {
        id: gesture
        objectName: "gesture"
        anchors.fill: parent
    }

    FrameAnimation {
        running: true
        onTriggered: surface.frame()
    }

    Component.onCompleted: surface.appear()
}
