import QtQuick
import Tessarune.Ui

// How a screen dims and brightens while the touch surface is played: the spring (response 0.5 s, critically
// damped) of the touch surface's makeContentDark. Use as `ContentDarkening on opacity {}`.
Behavior {
    NumberAnimation {
        duration: Springs.settleMilliseconds(0.5)
        easing: Springs.critical
    }
}
