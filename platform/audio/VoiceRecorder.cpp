#include "platform/audio/VoiceRecorder.h"

#include "platform/audio/SdlCaptureSource.h"

#include <algorithm>

namespace tessarune::audio {

VoiceRecorder::VoiceRecorder()
    : VoiceRecorder([] { return std::make_unique<SdlCaptureSource>(); })
{
}

VoiceRecorder::VoiceRecorder(SourceFactory sources)
    : m_sources(std::move(sources))
    , m_stream(static_cast<std::size_t>(kRingSeconds * kCaptureRate) * 2)
{
}

VoiceRecorder::~VoiceRecorder()
{
    std::string ignored;
    stop(ignored);
}

void VoiceRecorder::capture(void *recorder, const float *interleaved, int frames)
{
    static_cast<VoiceRecorder *>(recorder)->m_stream.push(interleaved, frames);
}

bool VoiceRecorder::start(const std::string &path, std::string &error)
{
    if (isRecording()) {
        error = "Cannot record " + path + ": a voice recording is already running";
        return false;
    }
    std::unique_ptr<CaptureSource> source = m_sources ? m_sources() : nullptr;
    if (!source) {
        error = "Cannot record " + path + ": no microphone";
        return false;
    }
    std::string why;
    if (!source->open(kCaptureRate, &VoiceRecorder::capture, this, why)) {
        error = "Cannot record " + path + ": " + why;
        return false;
    }
    const int channels = std::clamp(source->channels(), 1, 2);
    if (source->sampleRate() <= 0
        || !m_stream.open(path, SoundFileWriter::voiceM4a(source->sampleRate(), channels), error)) {
        if (error.empty())
            error = "Cannot record " + path + ": the microphone gave no sample rate";
        source->close();
        return false;
    }
    m_source = std::move(source);
    m_source->start();
    return true;
}

bool VoiceRecorder::stop(std::string &error)
{
    if (!m_source)
        return true;
    m_source->close(); // no capture call after this
    m_source.reset();
    return m_stream.finish(error);
}

} // namespace tessarune::audio
