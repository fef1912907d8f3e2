/*
 * Answers a permission request on a new thread, either with the forced answer or by trying the
 * microphone. The setters and requests share one object under a mutex; each request copies what it
 * needs before its thread starts, so later changes don't affect it.
 */
#include "platform/system/MicrophonePermission.h"

#include "platform/audio/SdlCaptureSource.h"
#include "platform/system/ConsoleLine.h"

#include <QString>

#include <mutex>
#include <thread>

namespace tessarune {
namespace {

struct Settings
{
    std::mutex mutex;
    std::optional<bool> forced;
    MicrophonePermission::Probe probe;
};

Settings &settings()
{
    static Settings s;
    return s;
}

bool openDefaultMicrophone(std::string &why)
{
    audio::SdlCaptureSource microphone;
    // The callback drops the samples, as only the success of opening counts.
    const bool opened = microphone.open(48000, [](void *, const float *, int) {}, nullptr, why);
    microphone.close();
    return opened;
}

} // namespace

void MicrophonePermission::requestRecordPermission(Handler handler)
{
    std::optional<bool> forced;
    Probe probe;
    {
        // Held just for the copying, so a slow probe doesn't block the setters.
        std::lock_guard lock(settings().mutex);
        forced = settings().forced;
        probe = settings().probe ? settings().probe : Probe(&openDefaultMicrophone);
    }
    std::thread([handler = std::move(handler), forced, probe = std::move(probe)] {
        bool granted = forced.value_or(false);
        if (!forced) {
            std::string why;
            granted = probe(why);
            if (!granted)
                printLine(QStringLiteral("Microphone refused: ") + QString::fromStdString(why));
        }
        // Nothing joins this thread, so whatever the handler refers to must live until it has run.
        handler(granted);
    }).detach();
}

void MicrophonePermission::forceAnswer(std::optional<bool> granted)
{
    std::lock_guard lock(settings().mutex);
    settings().forced = granted;
}

void MicrophonePermission::setProbe(Probe probe)
{
    std::lock_guard lock(settings().mutex);
    settings().probe = std::move(probe);
}

} // namespace tessarune
