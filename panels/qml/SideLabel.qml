import QtQuick
import QtQuick.Layouts
import Tessarune.Ui

// "Root:" and "Scale:" beside their rows: one line, padded, and no touches.
Text {
    Layout.alignment: Qt.AlignTop
    padding: 16
    font: Fonts.font("MarkerFelt-Thin", 32)
    maximumLineCount: 1
    enabled: false
}
