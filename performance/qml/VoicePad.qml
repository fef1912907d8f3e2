import QtQuick
import Tessarune.Engine
import Tessarune.Performance

// Voice pad `index` of the pad box's row: its delete button in edit mode, else the pad when a recording
// is loaded for it, else its record button.
Item {
    id: slot

    required property NQAudioManager conductor
    required property VaruzBoxView_VM vm
    required property int index

    readonly property bool loaded: slot.vm.showRecordingButtonsArr[slot.index] === true

    implicitWidth: 160
    implicitHeight: 104

    PadDeleteButtonView {
        objectName: "deleteButton"
        anchors.centerIn: parent
        width: parent.width
        visible: slot.vm.editMode
        conductor: slot.conductor
        vm: slot.vm
        index: slot.index
    }
    PadSoundButtonView {
        objectName: "padButton"
        anchors.fill: parent
        visible: !slot.vm.editMode && slot.loaded
        conductor: slot.conductor
        vm: slot.vm
        index: slot.index
    }
    RecordingButton {
        objectName: "recordButton"
        anchors.centerIn: parent
        width: parent.width
        visible: !slot.vm.editMode && !slot.loaded
        conductor: slot.conductor
        vm: slot.vm
        index: slot.index
    }
}
