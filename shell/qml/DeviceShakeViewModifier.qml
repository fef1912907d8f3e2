import QtQuick
import Tessarune.Shell

// Signals `shaken` once for every shake of the device while it exists. Attach it inside the view that
// should react, e.g. DeviceShakeViewModifier { onShaken: root.conductor.handleShake() }.
NotificationObserver {
    id: modifier

    signal shaken()

    name: "deviceDidShakeNotification"
    onReceived: modifier.shaken()
}
