import QtQuick
import Tessarune.Engine

// One place of the root view: shows the view made from `component` and hands it the engine as its required
// `conductor` (a Loader cannot set a required property). The view fills the slot, and the slot takes the view's
// implicit size. A null component, or active false, shows nothing.
Item {
    id: slot

    required property NQAudioManager conductor
    property Component component: null
    property bool active: true
    property Item item: null

    implicitWidth: slot.item ? slot.item.implicitWidth : 0
    implicitHeight: slot.item ? slot.item.implicitHeight : 0

    function rebuild() {
        if (slot.item) {
            slot.item.destroy()
            slot.item = null
        }
        if (!slot.active || !slot.component)
            return
        const made = slot.component.createObject(slot, { conductor: slot.conductor }) as Item
        if (made)
            made.anchors.fill = slot
        slot.item = made
    }

    onComponentChanged: slot.rebuild()
    onActiveChanged: slot.rebuild()
    Component.onCompleted: slot.rebuild()
}
