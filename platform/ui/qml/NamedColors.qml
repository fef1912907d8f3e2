pragma Singleton
import QtQuick

// The platform's named colours, as views name them ("cyan", "darkGray", ...).
QtObject {
    readonly property color red: "#ff3b30"
    readonly property color orange: "#ff9500"
    readonly property color yellow: "#ffcc00"
    readonly property color green: "#34c759"
    readonly property color mint: "#00c7be"
    readonly property color teal: "#30b0c7"
    readonly property color cyan: "#32ade6"
    readonly property color blue: "#007aff"
    readonly property color indigo: "#5856d6"
    readonly property color purple: "#af52de"
    readonly property color pink: "#ff2d55"
    readonly property color brown: "#a2845e"
    readonly property color gray: "#8e8e93"
    readonly property color darkGray: "#555555"
    readonly property color lightGray: "#aaaaaa"
    readonly property color white: "#ffffff"
    readonly property color black: "#000000"
    readonly property color clear: "transparent"
}
