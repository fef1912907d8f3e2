pragma Singleton
import QtQuick

// Text-style sizes in points at the medium size category. The app fixes the category, so these never
// follow the user's text-size setting.
QtObject {
    readonly property real largeTitle: 34
    readonly property real title: 28
    readonly property real title2: 22
    readonly property real title3: 20
    readonly property real headline: 17
    readonly property real body: 17
    readonly property real callout: 16
    readonly property real subheadline: 15
    readonly property real footnote: 13
    readonly property real caption: 12
    readonly property real caption2: 11
}
