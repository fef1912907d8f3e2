import QtQuick
import QtQuick.Templates as T
import Tessarune.Engine
import Tessarune.Ui
import Tessarune.Performance

// One pad of the pad box: plays box sample `index` the moment it is touched; the sample plays on to its
// end when the finger lifts.
T.AbstractButton {
    id: pad

    required property NQAudioManager conductor
    required property VaruzBoxView_VM vm
    required property int index
    property bool isPressed: false

    padding: 2
    implicitWidth: 120
    implicitHeight: 100 + 2 * padding

    function padPressed() {
        pad.isPressed = true
        pad.vm.padPressed(pad.index)
    }
    function padReleased() { pad.isPressed = false }

    CustomButtonStyle {
        isPressed: pad.pressed
        onPressed: pad.padPressed()
        onReleased: pad.padReleased()
    }

    contentItem: Item {
        Rectangle {
            objectName: "padBackground"
            anchors.fill: parent
            radius: 8
            color: NamedColors.cyan
            opacity: pad.isPressed ? 0.1 : 0.2
            Behavior on opacity { NumberAnimation { duration: 350; easing.type: Easing.InOutQuad } }
        }
        Text {
            objectName: "padName"
            anchors.fill: parent
            anchors.margins: 1
            text: pad.vm.padName(pad.index)
            font: Fonts.font("MarkerFelt-Thin", 24)
            fontSizeMode: Text.Fit
            minimumPixelSize: 24 * 0.2
            color: NamedColors.white
            opacity: 0.7
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
