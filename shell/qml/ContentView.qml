import QtQuick
import Tessarune.Navigation
import Tessarune.Shell

// Root view: eight layers over the engine's navigation state, back to front. The views of the layers are
// looked up by name in `views`; a name that no view has registered yet shows nothing.
Item {
    id: root

    // View name -> Component, filled as the screens exist ("GridView", "TempoView", ...).
    property var views: ({})

    readonly property string screenViewName: RootViewRules.screenView(conductor.screenType)
    readonly property string bottomViewName: RootViewRules.bottomView(conductor.bottomPanel)
    readonly property bool showsGridBackdrop: RootViewRules.showsGridBackdrop(conductor.screenType)
    readonly property bool rotateHintShown: viewState.hintVisible
    property alias displayRotateScreen: viewState.displayRotateScreen

    function viewNamed(name) { return name.length > 0 ? (root.views[name] || null) : null }

    ContentViewState {
        id: viewState
        engine: conductor
    }

    DeviceShakeViewModifier {
        action: () => viewState.shakeAction()
    }

    // 1. Black under everything.
    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    // 2. The step-grid backdrop.
    Loader {
        objectName: "gridBackdrop"
        anchors.fill: parent
        active: root.showsGridBackdrop
        sourceComponent: root.viewNamed("GridView")
        opacity: conductor.makeContentDark ? 0.5 : 1
    }

    // 3. The touch surface, always there.
    Loader {
        objectName: "touchSurface"
        anchors.fill: parent
        sourceComponent: root.viewNamed("VaskBoltViewWithIos18")
    }

    // 4. The side columns: left, flexible space, right.
    Item {
        objectName: "sideColumns"
        anchors.fill: parent

        Loader {
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            sourceComponent: root.viewNamed("LeftColumn")
        }
        Loader {
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            sourceComponent: root.viewNamed("RightColumn")
        }
    }

    // 5. The top menu row.
    Loader {
        objectName: "topMenu"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        sourceComponent: root.viewNamed("MenuRow")
        opacity: conductor.makeContentDark ? 0.8 : 1
    }

    // 6. The current screen.
    Loader {
        objectName: "screenLayer"
        anchors.fill: parent
        sourceComponent: root.viewNamed(root.screenViewName)
    }

    // 7. The current bottom panel.
    Loader {
        objectName: "bottomLayer"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        sourceComponent: root.viewNamed(root.bottomViewName)
    }

    // 8. The rotate hint.
    Loader {
        objectName: "rotateHint"
        anchors.fill: parent
        active: viewState.hintVisible
        sourceComponent: RotateHint {
            pitch: conductor.pitch
            roll: conductor.roll
            onCoverTapped: viewState.coverTapped()
        }
    }
}
