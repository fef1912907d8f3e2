pragma Singleton
import QtQuick

// The animation of the change being made, as a view's action asks for it: views that show or hide because
// of that change fade (or scale) over `duration` milliseconds; 0 means the change is not animated.
QtObject {
    id: transaction

    // The platform's default animation: a 0.35 s ease-in-out.
    readonly property int defaultDuration: 350
    property int duration: 0
    property int easing: Easing.InOutQuad

    // Runs action inside the default animation.
    function withAnimation(action: var): void { transaction.animate(action, transaction.defaultDuration) }

    // Runs action inside an ease-in-out animation of `milliseconds`.
    function animate(action: var, milliseconds: int): void {
        const before = transaction.duration
        transaction.duration = milliseconds
        try {
            action()
        } finally {
            transaction.duration = before
        }
    }
}
