// What a pattern change costs the views: one step read, and a whole change of patterns seen by the 64 step
// cells of the grid (4 bars of 8 steps of two channels), each a QML binding on the revision and step().

#include "bench/engine/BenchEngine.h"
#include "engine/Conductor.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Tessarune_ModelPlugin)
Q_IMPORT_QML_PLUGIN(Tessarune_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Tessarune_BenchProbesPlugin)

namespace {

struct Bridge
{
    QTemporaryDir documents;
    enginebench::QuietConsole quiet;
    NQAudioManager engine{enginebench::benchOptions(documents)};
};

Bridge &bridge()
{
    static Bridge made;
    return made;
}

// Two patterns that differ in every cell, so each change flips all 64.
PatternStore patternWith(int on)
{
    return PatternStore(7, ChannelPattern(4, PatternBar(8, on)));
}

void BM_ReadOneStep(benchmark::State &state)
{
    NQAudioManager &engine = bridge().engine;
    int step = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.step(1, (step >> 3) & 3, step & 7));
        ++step;
    }
}
BENCHMARK(BM_ReadOneStep);

// Arg 0: the change alone; arg 1: seen by the 64 cells of a grid compiled like the app's views.
void BM_PatternChangeSeenBy64Cells(benchmark::State &state)
{
    NQAudioManager &engine = bridge().engine;
    QQmlEngine qml;
    qml.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&qml);
    component.setData(state.range(0) == 0 ? "import QtQuick\nItem {}\n"
                                          : "import Tessarune.BenchProbes\nStepGridProbe {}\n",
                      QUrl());
    std::unique_ptr<QObject> grid(component.create());
    if (!grid) {
        state.SkipWithError(component.errorString().toUtf8().constData());
        return;
    }
    const PatternStore stores[] = {patternWith(0), patternWith(1)};
    int which = 0;
    for (auto _ : state) {
        engine.setChannelsPatternsArr(stores[which]);
        which ^= 1;
    }
    // The cells must have followed: every one shows the last store written.
    const int last = stores[which ^ 1][0][0][0];
    for (const QObject *cell : grid->findChildren<QObject *>()) {
        const QVariant on = cell->property("on");
        if (on.isValid() && on.toBool() != (last == 1)) {
            state.SkipWithError("a cell missed the change");
            break;
        }
    }
}
BENCHMARK(BM_PatternChangeSeenBy64Cells)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return enginebench::runBenchmarks<QGuiApplication>(argc, argv);
}
