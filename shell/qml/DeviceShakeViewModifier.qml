import QtQuick
import Tessarune.Shell

// Runs `action` once for every shake of the device while it exists. Attach it inside the view that
// should react, e.g. DeviceShakeViewModifier { action: () => conductor.handleShake() }.
NotificationObserver {
    id: modifier

    property var action: function() {}

    name: "deviceDidShakeNotification"
    onReceived: modifier.action()
}
