import QtQuick
import QtQuick.Window

// The app's one window: landscape, black, resizable.
Window {
    id: window
    width: 1194
    height: 834
    minimumWidth: 480
    minimumHeight: 320
    visible: true
    color: "black"
    title: "Tessarune"

    ContentView {
        anchors.fill: parent
    }
}
