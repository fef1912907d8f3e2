import QtQuick
import QtQuick.Layouts
import Tessarune.Engine
import Tessarune.Model
import Tessarune.Ui
import Tessarune.Panels

// The scale screen: the current root and scale over a sixteen-key piano for the root and a grid of nine
// scale names (Dim has no button here).
Item {
    id: root

    required property NQAudioManager conductor

    readonly property bool dark: root.conductor.makeContentDark

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 60
        spacing: 8

        // The top bar; its two labels take no touches.
        RowLayout {
            objectName: "topBar"
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.leftMargin: 70
            Layout.rightMargin: 70
            spacing: 8
            opacity: root.dark ? 0.1 : 1

            CloseButton {
                objectName: "closeButton"
                large: true
                onClicked: root.conductor.screenType = Navigation.ScreenType.grid
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "rootLabel"
                Layout.leftMargin: 10
                text: PanelRules.noteName(root.conductor.rootNote) + " "
                color: NamedColors.white
                font: Fonts.font("MarkerFelt-Thin", 36)
            }
            ShrinkingText {
                objectName: "scaleLabel"
                Layout.rightMargin: 10
                Layout.maximumWidth: implicitWidth
                Layout.fillWidth: true
                text: PanelRules.scaleName(root.conductor.scale)
                color: NamedColors.white
                font: Fonts.font("MarkerFelt-Thin", 36)
            }
            Item { Layout.fillWidth: true }
            // Keeps the labels centred; invisible, yet it closes the screen like the other.
            CloseButton {
                objectName: "balancingCloseButton"
                large: true
                opacity: 0
                onClicked: root.conductor.screenType = Navigation.ScreenType.grid
            }
        }

        RowLayout {
            objectName: "rootRow"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 8

            Item { Layout.fillWidth: true }
            SideLabel {
                text: "Root:"
                color: NamedColors.gray
                opacity: 0.5 * (root.dark ? 0.25 : 1)
            }
            Item {
                objectName: "piano"
                Layout.alignment: Qt.AlignTop
                Layout.fillHeight: true
                Layout.minimumHeight: 120
                implicitWidth: 410
                implicitHeight: 120

                Row {
                    ScaleKeyButton { objectName: "key-3"; conductor: root.conductor; isBlackKey: false; note: -3 }
                    ScaleKeyButton { objectName: "key-1"; conductor: root.conductor; isBlackKey: false; note: -1 }
                    ScaleKeyButton { objectName: "key0"; conductor: root.conductor; isBlackKey: false; note: 0 }
                    ScaleKeyButton { objectName: "key2"; conductor: root.conductor; isBlackKey: false; note: 2 }
                    ScaleKeyButton { objectName: "key4"; conductor: root.conductor; isBlackKey: false; note: 4 }
                    ScaleKeyButton { objectName: "key5"; conductor: root.conductor; isBlackKey: false; note: 5 }
                    ScaleKeyButton { objectName: "key7"; conductor: root.conductor; isBlackKey: false; note: 7 }
                    ScaleKeyButton { objectName: "key9"; conductor: root.conductor; isBlackKey: false; note: 9 }
                    ScaleKeyButton { objectName: "key11"; conductor: root.conductor; isBlackKey: false; note: 11 }
                    ScaleKeyButton { objectName: "key12"; conductor: root.conductor; isBlackKey: false; note: 12 }
                }
                Row {
                    leftPadding: 20
                    ScaleKeyButton { objectName: "key-2"; conductor: root.conductor; isBlackKey: true; note: -2 }
                    Item { width: 40; height: 1 }
                    ScaleKeyButton { objectName: "key1"; conductor: root.conductor; isBlackKey: true; note: 1 }
                    ScaleKeyButton { objectName: "key3"; conductor: root.conductor; isBlackKey: true; note: 3 }
                    Item { width: 40; height: 1 }
                    ScaleKeyButton { objectName: "key6"; conductor: root.conductor; isBlackKey: true; note: 6 }
                    ScaleKeyButton { objectName: "key8"; conductor: root.conductor; isBlackKey: true; note: 8 }
                    ScaleKeyButton { objectName: "key10"; conductor: root.conductor; isBlackKey: true; note: 10 }
                }
            }
            SideLabel {
                text: "Root:"
                color: NamedColors.clear
            }
            Item { Layout.fillWidth: true }
        }

        RowLayout {
            id: scaleRow
            objectName: "scaleRow"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 80
            Layout.rightMargin: 80
            spacing: 8
            opacity: root.dark ? 0.9 : 1

            SideLabel {
                text: "Scale:"
                color: NamedColors.gray
                opacity: 0.5 * (root.dark ? 0.25 : 1)
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillHeight: true
                Layout.topMargin: 16
                spacing: 8
                ChooseScaleButton { objectName: "scaleMinor"; conductor: root.conductor; scale: ScaleTypes.ScaleType.Minor }
                ChooseScaleButton { objectName: "scaleMinorHarmoni"; conductor: root.conductor; scale: ScaleTypes.ScaleType.MinorHarmoni }
                ChooseScaleButton { objectName: "scalePantatoni"; conductor: root.conductor; scale: ScaleTypes.ScaleType.Pantatoni }
                Item { Layout.fillHeight: true }
            }
            Item { Layout.preferredWidth: 30 }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillHeight: true
                Layout.topMargin: 16
                spacing: 8
                ChooseScaleButton { objectName: "scaleMazor"; conductor: root.conductor; scale: ScaleTypes.ScaleType.Mazor }
                ChooseScaleButton { objectName: "scaleMixolydian"; conductor: root.conductor; scale: ScaleTypes.ScaleType.Mixolydian }
                ChooseScaleButton { objectName: "scalePantatoniBlues"; conductor: root.conductor; scale: ScaleTypes.ScaleType.PantatoniBlues }
                Item { Layout.fillHeight: true }
            }
            Item { Layout.preferredWidth: 30 }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillHeight: true
                Layout.topMargin: 16
                spacing: 8
                ChooseScaleButton { objectName: "scalePrigi"; conductor: root.conductor; scale: ScaleTypes.ScaleType.Prigi }
                ChooseScaleButton { objectName: "scalePrigiHarmoni"; conductor: root.conductor; scale: ScaleTypes.ScaleType.PrigiHarmoni }
                ChooseScaleButton { objectName: "scaleChromatic"; conductor: root.conductor; scale: ScaleTypes.ScaleType.Chromatic }
                Item { Layout.fillHeight: true }
            }
            Item { Layout.fillWidth: true }
        }
    }
}
