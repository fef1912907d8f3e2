#pragma once
// How the engine benchmarks make their engine: the app's own start-up with an offline device, the build's
// sound banks and an empty Documents folder, its console lines dropped.

#include "engine/AudioManager.h"
#include "engine/EngineOptions.h"
#include "platform/system/ConsoleLine.h"

#include <QTemporaryDir>

namespace enginebench {

inline EngineOptions benchOptions(const QTemporaryDir &documents)
{
    EngineOptions options;
    options.device = EngineOptions::Device::Offline;
    options.resourcesDirectory = QStringLiteral(TESSARUNE_BENCH_RESOURCES);
    options.documentsDirectory = documents.path();
    return options;
}

// Console lines cost a write each; the benchmarks measure the work, not the terminal.
class QuietConsole
{
public:
    QuietConsole() : m_capture([](const QString &) {}) {}

private:
    tessarune::ScopedConsoleCapture m_capture;
};

} // namespace enginebench
