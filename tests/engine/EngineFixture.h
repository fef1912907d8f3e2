#pragma once
// An engine made for tests: offline rendering, sequencer events delivered inline, and a temporary folder of
// fixture sounds in place of the bank files (a unit click at frame 0 by default), so onsets can be found to
// the sample.

#include "engine/AudioManager.h"
#include "engine/SampleBanks.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/OutputTap.h"
#include "platform/audio/SoundFileWriter.h"
#include "platform/dispatch/MainQueue.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace enginetest {

inline void writeWav(const QString &path, const std::vector<float> &mono, int rate = 48000)
{
    QDir().mkpath(QFileInfo(path).path());
    tessarune::audio::SoundFileWriter writer;
    std::string error;
    ASSERT_TRUE(writer.open(path.toStdString(), tessarune::audio::SoundFileWriter::wav(rate, 1), error)) << error;
    ASSERT_TRUE(writer.write(mono.data(), int(mono.size()), error)) << error;
    ASSERT_TRUE(writer.finish(error)) << error;
}

// A click: one full-scale sample, then a short silence.
inline std::vector<float> click(int frames = 2000)
{
    std::vector<float> samples(std::size_t(frames), 0.0f);
    samples[0] = 1.0f;
    return samples;
}

class EngineFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(resources.isValid() && documents.isValid());
        const QDir sounds(QDir(resources.path()).filePath("Sounds"));
        auto writeBank = [&](const auto &bank) {
            for (const auto &spec : bank) {
                const QString path = sounds.filePath(QString::fromUtf8(spec.filePath.data(), qsizetype(spec.filePath.size())));
                if (!QFileInfo::exists(path))
                    writeWav(path, click());
            }
        };
        writeBank(banks::kLeadBank);
        writeBank(banks::kDrumBank);
        writeBank(banks::kPadBank);
    }

    NQAudioManager &makeEngine()
    {
        EngineOptions options;
        options.device = EngineOptions::Device::Offline;
        options.inlineSequencerEvents = true;
        options.resourcesDirectory = resources.path();
        options.documentsDirectory = documents.path();
        options.startLfoTimer = false;
        options.simulatedMotion = true;
        options.random = random;
        options.clock = clock;
        engine = std::make_unique<NQAudioManager>(options);
        return *engine;
    }

    // Renders frames in 512-frame blocks, delivering each block's events and running the main queue after it.
    std::vector<float> render(int frames)
    {
        std::vector<float> out;
        out.reserve(std::size_t(frames) * 2);
        for (int done = 0; done < frames;) {
            const int chunk = std::min(512, frames - done);
            const auto block = engine->engin().renderOffline(chunk);
            out.insert(out.end(), block.begin(), block.end());
            engine->deliverSequencerEvents();
            settle();
            done += chunk;
        }
        return out;
    }

    // Renders frames like render() and returns what the tapped node played (mono), block by block.
    std::vector<float> renderTapped(const std::shared_ptr<tessarune::audio::Node> &node, int frames)
    {
        auto tap = std::make_shared<tessarune::audio::OutputTap>(node, 512);
        EXPECT_TRUE(engine->engin().addTap(tap));
        std::vector<float> heard;
        heard.reserve(std::size_t(frames));
        for (int done = 0; done < frames;) {
            const int chunk = std::min(512, frames - done);
            engine->engin().renderOffline(chunk);
            const auto latest = tap->latest();
            heard.insert(heard.end(), latest.end() - chunk, latest.end());
            engine->deliverSequencerEvents();
            settle();
            done += chunk;
        }
        engine->engin().removeTap(tap);
        return heard;
    }

    static void settle()
    {
        QCoreApplication::processEvents();
        tessarune::MainQueue::shared().drain();
    }

    QTemporaryDir resources;
    QTemporaryDir documents;
    // The shake's draws; reseed it to replay a run.
    std::shared_ptr<tessarune::SeededRandom> random = std::make_shared<tessarune::SeededRandom>(0);
    // Time and timers; null: the system clock. Set it before makeEngine() to step time by hand.
    std::shared_ptr<tessarune::Clock> clock;
    std::unique_ptr<NQAudioManager> engine;
};

// Frames where a mono signal rises above threshold after at least `quiet` frames below it.
inline std::vector<int> onsets(const std::vector<float> &mono, float threshold = 1e-3f, int quiet = 1000)
{
    std::vector<int> found;
    int silentRun = quiet;
    for (std::size_t i = 0; i < mono.size(); ++i) {
        const float v = std::abs(mono[i]);
        if (v > threshold) {
            if (silentRun >= quiet)
                found.push_back(int(i));
            silentRun = 0;
        } else {
            ++silentRun;
        }
    }
    return found;
}

} // namespace enginetest
