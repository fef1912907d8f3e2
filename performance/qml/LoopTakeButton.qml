import QtQuick
import Tessarune.Engine
import Tessarune.Ui
import Tessarune.Performance

// One loop take's icon button: "record.circle" arms it (orange glow while armed, red while recording);
// once recorded, "pause.circle"/"play.circle" mutes and unmutes it on a tap, and a long press throws the
// take away.
Item {
    id: button

    required property NQAudioManager conductor
    required property int take

    readonly property LoopTakeControl control: LoopTakeControl { engine: button.conductor; take: button.take }

    implicitWidth: 25
    implicitHeight: 25

    SystemImage {
        objectName: "icon"
        anchors.fill: parent
        name: button.control.symbolName
        color: NamedColors.cyan
        opacity: 0.5
        glowColor: button.control.glow === LoopTakeControl.Glow.recording ? NamedColors.red
                 : button.control.glow === LoopTakeControl.Glow.armed ? NamedColors.orange : NamedColors.clear
    }

    TapHandler {
        // A record button is a plain button: however long it is held, it arms on release.
        longPressThreshold: button.control.recorded ? 0.5 : 3600
        dragThreshold: 10
        onTapped: button.control.recorded ? button.control.tapPlayPause() : button.control.tapRecord()
        onLongPressed: if (button.control.recorded) button.control.longPress()
    }
}
