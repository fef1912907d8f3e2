import QtQuick
import QtQuick.Layouts
import Tessarune.Engine
import Tessarune.Shell
import Tessarune.Ui

// A drum channel's strip on the mixer screen: its sound name (which also opens and closes the sound list),
// its volume slider with the volume and an ON/OFF button over it, outlined brighter while selected.
// The sound list belongs to the screen: bind `showSoundList` to it and write it back from
// `showSoundListEdited`.
Item {
    id: root

    required property NQAudioManager conductor
    property int channelNumber: 0
    property bool showSoundList: false
    signal showSoundListEdited(bool value)

    readonly property bool selected: root.conductor.selectedChannel === root.channelNumber
    readonly property bool channelOn: {
        const active = root.conductor.activeChannelArray
        return root.channelNumber >= 0 && root.channelNumber < active.length && active[root.channelNumber]
    }

    function writeSoundList(value: bool): void {
        if (value !== root.showSoundList)
            root.showSoundListEdited(value)
    }

    implicitWidth: 80
    implicitHeight: 300

    // Behind the strip: a tap on its background selects the channel.
    MouseArea {
        objectName: "stripBackground"
        anchors.fill: parent
        onClicked: root.writeSoundList(ScreenActions.stripBackgroundTap(root.conductor, root.channelNumber, root.showSoundList))
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "transparent"
        border.color: NamedColors.cyan
        border.width: root.selected ? 1 : 0.5
    }

    ColumnLayout {
        anchors { fill: parent; leftMargin: 6; rightMargin: 6; topMargin: 6; bottomMargin: 2 }
        spacing: 8

        Text {
            objectName: "soundName"
            Layout.fillWidth: true
            Layout.preferredHeight: 24
            Layout.bottomMargin: 4
            text: root.conductor.channelsSoundNumbers, ScreenActions.soundName(root.conductor, root.channelNumber)
            font: Fonts.font("MarkerFelt-Thin", 24)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(1, Math.round(24 * 0.2))
            maximumLineCount: 1
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: NamedColors.cyan
            opacity: root.selected ? 1 : 0.5
            MouseArea {
                anchors.fill: parent
                onClicked: root.writeSoundList(ScreenActions.soundNameTap(root.conductor, root.channelNumber, root.showSoundList))
            }
        }

        // The slider with the volume and the ON/OFF button over it, reaching 6 points past the strip's inset
        // on the leading side.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                id: sliderStack
                anchors { fill: parent; leftMargin: -6; rightMargin: 2; bottomMargin: 8 }

                // Stood upright about its top-leading corner, it keeps to the stack's leading edge.
                VerticalSlider {
                    objectName: "volumeSlider"
                    conductor: root.conductor
                    channelNumber: root.channelNumber
                    sliderHeight: sliderStack.height
                    x: 0
                    width: implicitWidth
                }

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 8

                    Item { Layout.fillHeight: true }

                    Text {
                        objectName: "volumeText"
                        Layout.alignment: Qt.AlignRight
                        text: {
                            const volumes = root.conductor.volArr
                            const c = root.channelNumber
                            return ScreenActions.wholeNumberText(c >= 0 && c < volumes.length ? volumes[c] : 0)
                        }
                        font.pixelSize: TextStyles.caption
                        color: NamedColors.white
                    }

                    Item {
                        objectName: "onOffButton"
                        Layout.alignment: Qt.AlignRight
                        Layout.leftMargin: 16
                        Layout.maximumWidth: sliderStack.width - 16
                        implicitWidth: onOff.implicitWidth + 2 * 10
                        implicitHeight: onOff.implicitHeight + 2 * 10

                        Text {
                            id: onOff
                            anchors { fill: parent; margins: 10 }
                            text: root.channelOn ? "ON" : "OFF"
                            font: Fonts.font("Helvetica-bold", 12)
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Math.max(1, Math.round(12 * 0.2))
                            maximumLineCount: 1
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: root.channelOn ? NamedColors.orange
                                                  : Qt.rgba(NamedColors.cyan.r, NamedColors.cyan.g, NamedColors.cyan.b, 0.7)
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 4
                            color: "transparent"
                            border.width: 0.5
                            border.color: root.channelOn ? NamedColors.orange : NamedColors.cyan
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.writeSoundList(ScreenActions.onOffTap(root.conductor, root.channelNumber))
                        }
                    }
                }
            }
        }
    }
}
