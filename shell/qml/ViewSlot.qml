import QtQuick
import Tessarune.Engine
import Tessarune.Shell

// One place of the root view: shows the view made from `component` and hands it the engine as its required
// `conductor` (a Loader cannot set a required property). The view fills the slot, and the slot takes the view's
// implicit size. A null component, or active false, shows nothing.
// A view that goes away inside an animated change leaves over that animation where it stood: it fades out, or
// shrinks to nothing about its centre while `itemScalesInAndOut` is set.
Item {
    id: slot

    required property NQAudioManager conductor
    property Component component: null
    property bool active: true
    property Item item: null
    // The view shown leaves by a scale rather than a fade.
    property bool itemScalesInAndOut: false

    implicitWidth: slot.item ? slot.item.implicitWidth : 0
    implicitHeight: slot.item ? slot.item.implicitHeight : 0

    function leave(view: Item, shrinks: bool): void {
        const duration = Transaction.duration
        if (duration <= 0) {
            view.destroy()
            return
        }
        // It keeps the place it had on screen, whatever size the slot takes next.
        const home = slot.parent ? slot.parent : slot
        const corner = view.mapToItem(home, 0, 0)
        const size = Qt.size(view.width, view.height)
        view.anchors.fill = undefined
        view.parent = home
        view.x = corner.x
        view.y = corner.y
        view.width = size.width
        view.height = size.height
        view.enabled = false
        leaving.createObject(slot, {
            target: view,
            property: shrinks ? "scale" : "opacity",
            from: shrinks ? view.scale : view.opacity,
            to: shrinks ? 0.00001 : 0,
            duration: duration
        })
    }

    function rebuild() {
        if (slot.item) {
            const old = slot.item
            const shrinks = slot.itemScalesInAndOut
            slot.item = null
            slot.leave(old, shrinks)
        }
        if (!slot.active || !slot.component)
            return
        const made = slot.component.createObject(slot, { conductor: slot.conductor }) as Item
        if (made)
            made.anchors.fill = slot
        slot.item = made
    }

    Component {
        id: leaving
        NumberAnimation {
            id: leave
            easing.type: Easing.InOutQuad
            running: true
            onFinished: {
                leave.target.destroy()
                leave.destroy()
            }
        }
    }

    onComponentChanged: slot.rebuild()
    onActiveChanged: slot.rebuild()
    Component.onCompleted: slot.rebuild()
}
