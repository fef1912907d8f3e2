import QtQuick

// Root view: stacks the screens over the engine's navigation state.
Item {
    id: root
}
