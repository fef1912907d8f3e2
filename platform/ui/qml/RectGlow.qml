import QtQuick

// The glow of a (rounded) rectangle: the shared Glow without a symbol.
Glow {}
