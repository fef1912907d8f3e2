#pragma once
// Stand-in microphones for the recorder tests: one that hands over a known take, one that refuses to open.

#include "platform/audio/CaptureSource.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace tessarune::audio::testing {

// A microphone that hands over a known take when started, on the caller's thread.
class SyntheticMicrophone final : public CaptureSource
{
public:
    explicit SyntheticMicrophone(std::vector<float> take, int rate) : m_take(std::move(take)), m_rate(rate) {}
    bool open(int, CaptureSink sink, void *context, std::string &) override
    {
        m_sink = sink;
        m_context = context;
        return true;
    }
    void start() override
    {
        for (std::size_t done = 0; done < m_take.size(); done += 441)
            m_sink(m_context, m_take.data() + done, static_cast<int>(std::min<std::size_t>(441, m_take.size() - done)));
    }
    void close() override {}
    int sampleRate() const override { return m_rate; }
    int channels() const override { return 1; }

private:
    std::vector<float> m_take;
    int m_rate;
    CaptureSink m_sink = nullptr;
    void *m_context = nullptr;
};

class RefusingMicrophone final : public CaptureSource
{
public:
    bool open(int, CaptureSink, void *, std::string &error) override
    {
        error = "no capture device";
        return false;
    }
    void start() override {}
    void close() override {}
    int sampleRate() const override { return 0; }
    int channels() const override { return 1; }
};

} // namespace tessarune::audio::testing
