import QtQuick
import Tessarune.Engine
import Tessarune.Performance

// A voice pad in edit mode: "Delete" removes the pad's recording and leaves edit mode.
BorderedButton {
    id: button

    required property NQAudioManager conductor
    required property VaruzBoxView_VM vm
    required property int index

    symbol: "trash.circle"
    word: "Delete"
    symbolFirst: false
    onClicked: button.vm.deleteVoicePad(button.index)
}
