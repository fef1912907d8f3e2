import QtQuick
import Tessarune.Engine
import Tessarune.Performance

// A voice pad without a recording: "Record" asks for the microphone and records the pad; where the
// microphone is refused it offers the settings.
BorderedButton {
    id: button

    required property NQAudioManager conductor
    required property VaruzBoxView_VM vm
    required property int index
    property bool goToSettingAlert: false

    symbol: "record.circle"
    word: "Record"
    onClicked: button.vm.requestVoiceRecording(button.index)

    Connections {
        target: button.vm
        function onShowSettingsAlert(pad: int) {
            if (pad === button.index)
                button.goToSettingAlert = true
        }
    }

    SettingsAlert {
        objectName: "settingsAlert"
        visible: button.goToSettingAlert
        onClosed: button.goToSettingAlert = false
        onSettings: button.vm.openAppSettings()
    }
}
