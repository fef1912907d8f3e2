#pragma once
// The default microphone through SDL2, mono float at the preferred rate (SDL converts). Opening fails,
// with SDL's reason, where there is no microphone.
//
// Threads: as CaptureSource; the sink runs on SDL's capture thread.

#include "platform/audio/CaptureSource.h"

#include <cstdint>

namespace tessarune::audio {

class SdlCaptureSource final : public CaptureSource
{
public:
    ~SdlCaptureSource() override;

    bool open(int preferredRate, CaptureSink sink, void *context, std::string &error) override;
    void start() override;
    void close() override;
    int sampleRate() const override { return m_rate; }
    int channels() const override { return 1; }

private:
    static void callback(void *source, std::uint8_t *stream, int bytes);

    std::uint32_t m_device = 0;
    int m_rate = 0;
    CaptureSink m_sink = nullptr;
    void *m_context = nullptr;
};

} // namespace tessarune::audio
