import QtQuick
import Tessarune.Engine
import Tessarune.Panels
import Tessarune.Performance
import Tessarune.Shell

// Root view: eight layers over the engine's navigation state, back to front. The views of the layers are
// looked up by name in `views`; a name that no view has registered yet shows nothing.
Item {
    id: root

    required property NQAudioManager conductor

    // View name -> Component of that view ("GridView", "TempoView", ...); the slot that shows it hands it the
    // engine. A name without a view shows nothing.
    property var views: ({
        "FxView": fxViewComponent,
        "BottomFxView": bottomFxViewComponent,
        "MixerView": mixerViewComponent,
        "SelectSoundView": selectSoundViewComponent,
        "TempoView": tempoViewComponent,
        "ScaleView": scaleViewComponent,
        "ShakeMenuView": shakeMenuViewComponent,
        "GrooveListView": grooveListViewComponent,
        "LoopView": loopViewComponent,
        "SelectGrooveView": selectGrooveViewComponent,
        "VaruzBoxView": varuzBoxViewComponent,
        "VaskBoltViewWithIos18": vaskBoltViewComponent
    })

    Component { id: fxViewComponent; FxView {} }
    Component { id: bottomFxViewComponent; BottomFxView {} }
    Component { id: mixerViewComponent; MixerView {} }
    Component { id: selectSoundViewComponent; SelectSoundView {} }
    Component { id: tempoViewComponent; TempoView {} }
    Component { id: scaleViewComponent; ScaleView {} }
    Component { id: shakeMenuViewComponent; ShakeMenuView {} }
    Component { id: grooveListViewComponent; GrooveListView {} }
    Component { id: selectGrooveViewComponent; SelectGrooveView {} }
    Component { id: loopViewComponent; LoopView {} }
    Component { id: varuzBoxViewComponent; VaruzBoxView {} }
    Component { id: vaskBoltViewComponent; VaskBoltViewWithIos18 {} }

    readonly property string screenViewName: RootViewRules.screenView(root.conductor.screenType)
    readonly property string bottomViewName: RootViewRules.bottomView(root.conductor.bottomPanel)
    readonly property bool showsGridBackdrop: RootViewRules.showsGridBackdrop(root.conductor.screenType)
    readonly property bool rotateHintShown: viewState.hintVisible
    property alias displayRotateScreen: viewState.displayRotateScreen

    function viewNamed(name) { return name.length > 0 ? (root.views[name] || null) : null }

    ContentViewState {
        id: viewState
        engine: root.conductor
    }

    DeviceShakeViewModifier {
        onShaken: viewState.shakeAction()
    }

    // 1. Black under everything.
    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    // 2. The step-grid backdrop.
    ViewSlot {
        objectName: "gridBackdrop"
        conductor: root.conductor
        anchors.fill: parent
        active: root.showsGridBackdrop
        component: root.viewNamed("GridView")
        opacity: root.conductor.makeContentDark ? 0.5 : 1
        ContentDarkening on opacity {}
    }

    // 3. The touch surface, always there.
    ViewSlot {
        objectName: "touchSurface"
        conductor: root.conductor
        anchors.fill: parent
        component: root.viewNamed("VaskBoltViewWithIos18")
    }

    // 4. The side columns: left, flexible space, right.
    Item {
        objectName: "sideColumns"
        anchors.fill: parent

        ViewSlot {
            conductor: root.conductor
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: implicitWidth
            component: root.viewNamed("LeftColumn")
        }
        ViewSlot {
            conductor: root.conductor
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: implicitWidth
            component: root.viewNamed("RightColumn")
        }
    }

    // 5. The top menu row.
    ViewSlot {
        objectName: "topMenu"
        conductor: root.conductor
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: implicitHeight
        component: root.viewNamed("MenuRow")
        opacity: root.conductor.makeContentDark ? 0.8 : 1
        ContentDarkening on opacity {}
    }

    // 6. The current screen.
    ViewSlot {
        objectName: "screenLayer"
        conductor: root.conductor
        anchors.fill: parent
        component: root.viewNamed(root.screenViewName)
    }

    // 7. The current bottom panel.
    ViewSlot {
        objectName: "bottomLayer"
        conductor: root.conductor
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: implicitHeight
        component: root.viewNamed(root.bottomViewName)
    }

    // 8. The rotate hint.
    Component {
        id: rotateHintComponent
        RotateHint {}
    }
    Loader {
        id: rotateHint
        objectName: "rotateHint"
        anchors.fill: parent
        active: viewState.hintVisible
        sourceComponent: rotateHintComponent
    }
    Binding {
        target: rotateHint.item
        property: "pitch"
        value: root.conductor.pitch
        when: rotateHint.item !== null
    }
    Binding {
        target: rotateHint.item
        property: "roll"
        value: root.conductor.roll
        when: rotateHint.item !== null
    }
    Connections {
        target: rotateHint.item
        ignoreUnknownSignals: true
        function onCoverTapped() { viewState.coverTapped() }
    }
}
