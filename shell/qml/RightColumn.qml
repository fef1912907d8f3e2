import QtQuick
import QtQuick.Layouts
import Tessarune.Engine
import Tessarune.Shell
import Tessarune.Ui

// The right edge: the tilt button (phone or tablet only) and at the bottom the mixer button; both vanish
// while the touch surface is played.
Item {
    id: root

    required property NQAudioManager conductor
    // A phone/tablet app on a desktop computer has no tilt button.
    property bool isiOSAppOnMac: AppEnvironment.isiOSAppOnMac
    // The tilt button brings the rotate hint back (the root view owns it) before it switches tilt control.
    signal rotateHintRequested()

    readonly property real buttonOpacity: root.conductor.makeContentDark ? 0 : 1

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 0

        SystemImage {
            objectName: "tiltButton"
            visible: !root.isiOSAppOnMac
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 50
            Layout.preferredHeight: 50
            name: "gyro_icon"
            color: NamedColors.cyan
            opacity: 0.8 * root.buttonOpacity
            enabled: root.buttonOpacity > 0
            glowColor: root.conductor.isGyroOn ? NamedColors.red : NamedColors.clear
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    root.rotateHintRequested()
                    ScreenActions.tiltAction(root.conductor)
                }
            }
        }

        Item { Layout.fillHeight: true }

        SystemImage {
            objectName: "mixerButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            name: "slider.vertical.3"
            color: NamedColors.cyan
            opacity: 0.7 * root.buttonOpacity
            enabled: root.buttonOpacity > 0
            MouseArea {
                anchors.fill: parent
                onClicked: Transaction.withAnimation(() => ScreenActions.screenToggle(root.conductor, Navigation.ScreenType.mixer))
            }
        }
    }
}
