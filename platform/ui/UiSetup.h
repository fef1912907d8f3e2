#pragma once
// Prepares a QML engine for the app's views: loads the bundled fonts and the icon table (once per process)
// and installs the "tessarune" image provider. Main thread, after the QGuiApplication exists.

class QQmlEngine;

namespace tessarune::ui {

void installUi(QQmlEngine &engine);

} // namespace tessarune::ui
