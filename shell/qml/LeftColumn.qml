import QtQuick
import QtQuick.Layouts
import Tessarune.Engine
import Tessarune.Shell
import Tessarune.Ui

// The left edge: the gate button, the gate channel's miniature while gate mode is on, and at the bottom the
// play button.
Item {
    id: root

    required property NQAudioManager conductor

    readonly property bool gateGlows: ScreenActions.gateGlows(root.conductor.isGateMode, root.conductor.isTouching, root.conductor.isHold,
                                root.conductor.lightTheGateButton)

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 0

        SystemImage {
            objectName: "gateButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
            Layout.preferredWidth: 60
            Layout.preferredHeight: 46
            name: "circle.dotted.and.circle"
            color: NamedColors.cyan
            opacity: 0.8
            glowColor: root.gateGlows ? NamedColors.red : NamedColors.clear
            MouseArea { anchors.fill: parent; onClicked: ScreenActions.gateAction(root.conductor) }
        }

        Rectangle {
            objectName: "miniPattern"
            visible: root.conductor.isGateMode
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
            Layout.preferredWidth: 30 + 2 * 5
            Layout.preferredHeight: 16 + 2 * 3
            color: NamedColors.black
            radius: 4
            border.color: NamedColors.cyan
            border.width: 0.7
            opacity: root.conductor.screenType === Navigation.ScreenType.gateView ? 1 : 0.7

            SmallSeqPatternViewButton {
                conductor: root.conductor
                x: 5
                y: 3
                width: 30
                height: 16
            }
            MouseArea {
                anchors.fill: parent
                onClicked: Transaction.withAnimation(() => ScreenActions.screenToggle(root.conductor, Navigation.ScreenType.gateView))
            }
        }

        Item { Layout.fillHeight: true }

        SystemImage {
            objectName: "playButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 50
            Layout.preferredHeight: 50
            name: root.conductor.isPlayButtonOn ? "pause.circle" : "play.circle"
            color: NamedColors.cyan
            opacity: 0.7
            MouseArea { anchors.fill: parent; onClicked: ScreenActions.playAction(root.conductor) }
        }
    }
}
