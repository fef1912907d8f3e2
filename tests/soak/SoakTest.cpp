// The whole engine, with the app's own sound banks, played for hours of audio by a seeded random player. TESSARUNE_SOAK_SEED replays a run,
// TESSARUNE_SOAK_SECONDS sets its length (two hours of audio in the optimised build, a short run under the
// sanitizers).

#include "tests/engine/EngineFixture.h"
#include "tests/soak/SoakRun.h"

#include <QDateTime>

#include <cstdio>

namespace {

std::uint32_t seed()
{
    const QByteArray given = qgetenv("TESSARUNE_SOAK_SEED");
    return given.isEmpty() ? std::uint32_t(QDateTime::currentMSecsSinceEpoch()) : given.toUInt();
}

double audioSeconds()
{
    const QByteArray given = qgetenv("TESSARUNE_SOAK_SECONDS");
    return given.isEmpty() ? double(TESSARUNE_SOAK_DEFAULT_SECONDS) : given.toDouble();
}

class Soak : public enginetest::EngineFixture
{
};

TEST_F(Soak, HoursOfRandomPlayKeepTimeStayBoundedAndLoseNoSavedGroove)
{
    soak::Settings settings;
    settings.seed = seed();
    settings.audioSeconds = audioSeconds();
    settings.probeEverySeconds = std::min(300.0, settings.audioSeconds / 4);
    settings.resourcesDirectory = QStringLiteral(TESSARUNE_SOAK_RESOURCES); // the app's own sound banks
    settings.documentsDirectory = documents.path();
    settings.storeFile = QDir(documents.path()).filePath(QStringLiteral("soak.store"));
    std::printf("soak: seed %u, %.0f s of audio (replay with TESSARUNE_SOAK_SEED=%u)\n", settings.seed,
                settings.audioSeconds, settings.seed);
    std::fflush(stdout);

    const soak::Report report = soak::run(settings);

    std::printf("soak: %lld blocks, %lld moves, %d probes, %d grooves saved, main-queue backlog at most %zu, "
                "heap in use (takes aside) %ld kB after a minute and %ld kB at the end, resident %ld kB at the end, "
                "peak %ld kB\n",
                (long long)report.blocks, (long long)report.operations, report.probes, report.savedGrooves,
                report.maxMainQueueBacklog, report.baselineHeapKb, report.finalHeapKb, report.finalResidentKb,
                report.peakResidentKb);
    for (const auto &failure : report.failures)
        ADD_FAILURE() << failure;
    EXPECT_GE(report.probes, 3);
    EXPECT_GT(report.savedGrooves, 0);
    if (report.baselineHeapKb > 0) {
        EXPECT_LT(report.finalHeapKb - report.baselineHeapKb, 64 * 1024) << "memory grew while playing";
    }
}

} // namespace
