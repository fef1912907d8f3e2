import QtQuick
import Tessarune.Ui

// A knob group of the mixer's side panel: its label small and dimmed above a 45-point knob.
KnobGroup {
    labelSize: 16
    labelColor: Qt.rgba(NamedColors.gray.r, NamedColors.gray.g, NamedColors.gray.b, 0.7)
    labelTopInset: 10
    knobSide: 45
}
