#pragma once
// A pad box over an offline test engine, with helpers to write voice files, wait for work that comes back
// from other threads, and hear one pad.

#include "EngineFixture.h"
#include "TestSounds.h"
#include "engine/RecordManager.h"
#include "performance/VaruzBoxView_VM.h"
#include "platform/audio/SoundFileWriter.h"
#include "platform/system/MicrophonePermission.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>

#include <functional>
#include <memory>

class PadBoxFixture : public enginetest::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        makeEngine();
        vm = std::make_unique<VaruzBoxView_VM>();
        vm->setEngine(engine.get());
    }
    void TearDown() override
    {
        RecordManager::shared().stopRecording();
        RecordManager::shared().setSourceFactory({});
        tessarune::MicrophonePermission::forceAnswer(std::nullopt);
        vm.reset();
    }

    // A voice file for pad `index`, singing `hz` for `seconds`.
    void writeVoice(int index, double hz, double seconds = 0.5)
    {
        tessarune::audio::SoundFileWriter writer;
        std::string error;
        const auto path = VaruzBoxView_VM::voiceFilePath(documents.path(), index).toStdString();
        const auto song = tessarune::audio::testing::sine(hz, int(seconds * 48000));
        ASSERT_TRUE(writer.open(path, tessarune::audio::SoundFileWriter::voiceM4a(48000, 1), error)) << error;
        ASSERT_TRUE(writer.write(song.data(), int(song.size()), error)) << error;
        ASSERT_TRUE(writer.finish(error)) << error;
    }

    // Runs the main queue until `done`, for at most `seconds`.
    static bool waitFor(const std::function<bool()> &done, double seconds = 10.0)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < seconds * 1000) {
            settle();
            QThread::msleep(2);
        }
        return done();
    }

    // What the app plays (left channel) for `frames` after pad `index` is pressed.
    std::vector<float> hearPad(int index, int frames = 24000)
    {
        vm->padPressed(index);
        return tessarune::audio::testing::leftOf(render(frames));
    }

    std::unique_ptr<VaruzBoxView_VM> vm;
};
