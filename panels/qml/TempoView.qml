import QtQuick
import QtQuick.Layouts
import Tessarune.Engine
import Tessarune.Ui
import Tessarune.Panels

// The tempo screen: the tempo as a whole number, its slider, minus, "TAP" and plus, in a cyan outline.
Item {
    id: root

    required property NQAudioManager conductor

    Component.onCompleted: SliderAppearance.setThumbSymbol("spark")

    ColumnLayout {
        id: stack
        anchors.fill: parent
        anchors.leftMargin: 80
        anchors.rightMargin: 80
        anchors.topMargin: 70
        anchors.bottomMargin: 10
        spacing: 0

        Item { Layout.fillHeight: true }

        RowLayout {
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            CloseButton {
                objectName: "closeButton"
                large: true
                onClicked: root.conductor.screenType = Navigation.ScreenType.grid
            }
            Item { Layout.fillWidth: true }
        }

        RowLayout {
            Layout.leftMargin: 50
            Layout.rightMargin: 50
            spacing: 8

            Text {
                Layout.alignment: Qt.AlignBaseline
                text: "Tempo:"
                color: NamedColors.gray
                font: Fonts.font("MarkerFelt-Thin", 32)
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "readout"
                Layout.alignment: Qt.AlignBaseline
                Layout.preferredWidth: 150 + 2 * 4
                padding: 4
                horizontalAlignment: Text.AlignHCenter
                text: PanelRules.tempoReadout(root.conductor.tempo)
                color: NamedColors.white
                font: Fonts.font("MarkerFelt-Thin", 70)
            }
            Item { Layout.fillWidth: true }
            Text {
                Layout.alignment: Qt.AlignBaseline
                text: "Tempo:"
                color: NamedColors.clear
                font: Fonts.font("MarkerFelt-Thin", 32)
            }
        }

        TempoSlider {
            objectName: "slider"
            Layout.fillWidth: true
            Layout.leftMargin: 50
            Layout.rightMargin: 50
            boundValue: root.conductor.tempo
            onEdited: value => root.conductor.tempo = value
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 300
            Layout.maximumWidth: 300
            Layout.margins: 16
            spacing: 8

            Item { Layout.fillWidth: true }
            SystemImage {
                objectName: "minusButton"
                implicitWidth: TextStyles.title
                implicitHeight: TextStyles.title
                name: "minus.circle"
                color: NamedColors.gray
                TapHandler { onTapped: root.conductor.tempo = root.conductor.tempo - 1 }
            }
            Item { Layout.fillWidth: true }
            TapTempoView {
                objectName: "tapTempo"
                Layout.margins: 16
                conductor: root.conductor
            }
            Item { Layout.fillWidth: true }
            SystemImage {
                objectName: "plusButton"
                implicitWidth: TextStyles.title
                implicitHeight: TextStyles.title
                name: "plus.circle"
                color: NamedColors.gray
                TapHandler { onTapped: root.conductor.tempo = root.conductor.tempo + 1 }
            }
            Item { Layout.fillWidth: true }
        }

        Item { Layout.fillHeight: true }
    }

    // The outline, drawn over the stack.
    Rectangle {
        objectName: "outline"
        anchors.fill: stack
        radius: 12
        color: "transparent"
        border.color: NamedColors.cyan
        border.width: 0.5
    }
}
