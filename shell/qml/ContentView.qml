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
        "GridView": gridViewComponent,
        "VaskBoltViewWithIos18": vaskBoltViewComponent,
        "MenuRow": menuRowComponent,
        "LeftColumn": leftColumnComponent,
        "RightColumn": rightColumnComponent,
        "GateView": gateViewComponent,
        "MutesView": mutesViewComponent,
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
        "VaruzBoxView": varuzBoxViewComponent
    })

    Component { id: gridViewComponent; GridView {} }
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
    Component { id: menuRowComponent; MenuRow {} }
    Component { id: leftColumnComponent; LeftColumn {} }
    Component { id: rightColumnComponent; RightColumn {} }
    Component { id: gateViewComponent; GateView {} }
    Component { id: mutesViewComponent; MutesView {} }

    readonly property string screenViewName: RootViewRules.screenView(root.conductor.screenType)
    readonly property string bottomViewName: RootViewRules.bottomView(root.conductor.bottomPanel)
    readonly property bool showsGridBackdrop: RootViewRules.showsGridBackdrop(root.conductor.screenType)
    readonly property bool rotateHintShown: viewState.hintVisible
    // The next appearance of the rotate hint fades in over 1 s.
    property bool hintFadesIn: false
    property alias displayRotateScreen: viewState.displayRotateScreen

    function fadeIn(item: Item): void {
        if (!item || Transaction.duration <= 0)
            return
        fade.target = item
        fade.duration = Transaction.duration
        fade.restart()
    }

    function bringRotateHintBack(): void {
        root.hintFadesIn = true
        root.displayRotateScreen = true
    }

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
            id: rightColumn
            conductor: root.conductor
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: implicitWidth
            component: root.viewNamed("RightColumn")
            // The tilt button brings the hint back inside a 1 s ease-in-out: it fades in as tilt control comes on.
            onItemChanged: {
                const column = rightColumn.item as RightColumn
                if (column)
                    column.rotateHintRequested.connect(root.bringRotateHintBack)
            }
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
        id: screenLayer
        objectName: "screenLayer"
        conductor: root.conductor
        anchors.fill: parent
        component: root.viewNamed(root.screenViewName)
        onItemChanged: root.fadeIn(screenLayer.item)
    }

    // 7. The current bottom panel.
    ViewSlot {
        id: bottomLayer
        objectName: "bottomLayer"
        conductor: root.conductor
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: implicitHeight
        component: root.viewNamed(root.bottomViewName)
        // The mutes panel scales in by itself and out through the slot; the others fade.
        onItemChanged: {
            const scales = root.bottomViewName === "MutesView"
            bottomLayer.itemScalesInAndOut = bottomLayer.item !== null && scales
            if (!scales)
                root.fadeIn(bottomLayer.item)
        }
    }

    // A view that comes on screen inside an animated change fades in over that animation.
    NumberAnimation {
        id: fade
        property: "opacity"
        from: 0
        to: 1
        easing.type: Easing.InOutQuad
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
        onLoaded: {
            if (root.hintFadesIn)
                hintFade.restart()
            root.hintFadesIn = false
        }
    }
    NumberAnimation {
        id: hintFade
        target: rotateHint.item
        property: "opacity"
        from: 0
        to: 1
        duration: 1000
        easing.type: Easing.InOutQuad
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
