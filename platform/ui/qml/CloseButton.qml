import QtQuick

// The standard close button: "xmark.square", red, bold, 32 x 32 (42 x 42 where `large`).
Item {
    id: root

    property bool large: false
    signal clicked()

    width: large ? 42 : 32
    height: width

    SystemImage {
        anchors.fill: parent
        name: "xmark.square"
        color: NamedColors.red
    }

    TapHandler {
        onTapped: root.clicked()
    }
}
