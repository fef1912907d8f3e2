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
    // As tall as what it shows: a loaded pad stands as tall as the pads above, a button as its label.
    implicitHeight: padButton.visible ? padButton.implicitHeight
                                      : Math.max(deleteButton.implicitHeight, recordButton.implicitHeight)

    PadDeleteButtonView {
        id: deleteButton
        objectName: "deleteButton"
        anchors.centerIn: parent
        width: parent.width
        visible: slot.vm.editMode
        conductor: slot.conductor
        vm: slot.vm
        index: slot.index
    }
    PadSoundButtonView {
        id: padButton
        objectName: "padButton"
        anchors.fill: parent
        visible: !slot.vm.editMode && slot.loaded
        conductor: slot.conductor
        vm: slot.vm
        index: slot.index
    }
    RecordingButton {
        id: recordButton
        objectName: "recordButton"
        anchors.centerIn: parent
        width: parent.width
        visible: !slot.vm.editMode && !slot.loaded
        conductor: slot.conductor
        vm: slot.vm
        index: slot.index
    }
}
