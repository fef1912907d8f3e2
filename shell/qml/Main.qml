import QtQuick
import QtQuick.Window
import Tessarune.Engine
import Tessarune.Shell

// The app's one window: the root view inside the window's geometry, inset on tablets, on black, with the
// review question at launch when it is due.
Window {
    id: window

    required property NQAudioManager conductor
    property bool showReviewAlert: false

    // A tablet's landscape size, never larger than the screen (on a phone-sized screen it fills it).
    width: Math.min(1194, Screen.desktopAvailableWidth)
    height: Math.min(834, Screen.desktopAvailableHeight)
    minimumWidth: 480
    minimumHeight: 320
    visible: true
    color: "black"
    title: "Tessarune"

    onWidthChanged: AppEnvironment.mainWindowSize = Qt.size(width, height)
    onHeightChanged: AppEnvironment.mainWindowSize = Qt.size(width, height)
    onShowReviewAlertChanged: showReviewAlert ? reviewAlert.open() : reviewAlert.close()

    Item {
        id: geometry
        anchors.fill: parent

        ContentView {
            conductor: window.conductor
            anchors.fill: parent
            anchors.margins: AppEnvironment.contentInset
        }

        Component.onCompleted: {
            AppEnvironment.mainWindowSize = Qt.size(window.width, window.height)
            if (AppReviewManager.shouldRequestReview())
                window.showReviewAlert = true
        }
    }

    ReviewAlert {
        id: reviewAlert
        onSure: AppReviewManager.requestReview()
        onClosed: window.showReviewAlert = false
    }
}
