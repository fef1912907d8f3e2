import QtQuick
import Tessarune.Panels
import Tessarune.Ui

// A target slot of the groove library, "1" to "6": green and outlined in red while it is the target.
BorderedButton {
    id: root

    required property GrooveListView_VM vm
    required property int index

    readonly property bool isSelected: root.vm.selectdSlot === root.index

    implicitWidth: 35 + 2 * horizontalPadding
    text: String(root.index + 1)
    fontName: ""
    fontSize: 18
    tint: isSelected ? NamedColors.green : Qt.rgba(NamedColors.cyan.r, NamedColors.cyan.g, NamedColors.cyan.b, 0.5)

    onClicked: root.vm.selectdSlot = root.index

    SlotOutline {
        shown: root.isSelected
    }
}
