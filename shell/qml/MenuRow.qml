import QtQuick
import QtQuick.Layouts
import Tessarune.Engine
import Tessarune.Shell

// The top menu: TEMPO, SCALE, SOUND, GROOVE, BOX and, on a phone or tablet, SHAKE, spread evenly between
// insets of 60 points that leave the edges to the side columns. Dimmed while the touch surface is played.
Item {
    id: root

    required property NQAudioManager conductor
    // A phone/tablet app on a desktop computer has no SHAKE button.
    property bool isiOSAppOnMac: AppEnvironment.isiOSAppOnMac

    implicitHeight: row.implicitHeight

    RowLayout {
        id: row
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 60; rightMargin: 60 }
        spacing: 0
        opacity: root.conductor.makeContentDark ? 0.7 : 1

        Item { Layout.fillWidth: true }
        MenuButton {
            objectName: "tempoButton"
            title: "TEMPO"
            value: ScreenActions.wholeNumberText(root.conductor.tempo)
            active: root.conductor.screenType === Navigation.ScreenType.tempo
            onTapped: Transaction.withAnimation(() => ScreenActions.screenToggle(root.conductor, Navigation.ScreenType.tempo))
        }
        Item { Layout.fillWidth: true }
        MenuButton {
            objectName: "scaleButton"
            title: "SCALE"
            value: root.conductor.scale, ScreenActions.scaleName(root.conductor)
            valueShrinks: true
            active: root.conductor.screenType === Navigation.ScreenType.scale
            onTapped: Transaction.withAnimation(() => ScreenActions.screenToggle(root.conductor, Navigation.ScreenType.scale))
        }
        Item { Layout.fillWidth: true }
        MenuButton {
            objectName: "soundButton"
            title: "SOUND"
            value: ScreenActions.wholeNumberText(root.conductor.soloSoundIndex)
            active: root.conductor.bottomPanel === Navigation.BottomPanel.fx
            onTapped: Transaction.withAnimation(() => {
                ScreenActions.screenReset(root.conductor)
                ScreenActions.panelToggle(root.conductor, Navigation.BottomPanel.fx)
            })
        }
        Item { Layout.fillWidth: true }
        MenuButton {
            objectName: "grooveButton"
            title: "GROOVE"
            value: root.conductor.grooveName
            valueShrinks: true
            active: root.conductor.bottomPanel === Navigation.BottomPanel.groove
            onTapped: {
                ScreenActions.screenReset(root.conductor)
                Transaction.withAnimation(() => ScreenActions.panelToggle(root.conductor, Navigation.BottomPanel.groove))
            }
        }
        Item { Layout.fillWidth: true }
        MenuButton {
            objectName: "boxButton"
            title: "BOX"
            value: "Voice"
            active: root.conductor.screenType === Navigation.ScreenType.box
            onTapped: Transaction.withAnimation(() => ScreenActions.screenToggle(root.conductor, Navigation.ScreenType.box))
        }
        Item { Layout.fillWidth: true }
        MenuButton {
            objectName: "shakeButton"
            visible: !root.isiOSAppOnMac
            title: "SHAKE"
            value: "Menu"
            active: root.conductor.screenType === Navigation.ScreenType.shakeMenu
            onTapped: Transaction.withAnimation(() => ScreenActions.screenToggle(root.conductor, Navigation.ScreenType.shakeMenu))
        }
        Item { Layout.fillWidth: true; visible: !root.isiOSAppOnMac }
    }
}
