#pragma once
// How the engine benchmarks make their engine: the app's own start-up with an offline device, the build's
// sound banks and an empty Documents folder, its console lines dropped.

#include "engine/AudioManager.h"
#include "engine/EngineOptions.h"
#include "platform/system/ConsoleLine.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

// The benchmarks' main: an application object of the given kind (the engine needs one for its main queue and
// timers), never the user's real folders.
template <typename Application>
int runBenchmarks(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace enginebench
