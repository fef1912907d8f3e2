#pragma once
// Stand-in microphones for the recorder tests: one that hands over a known take, one that refuses to open.

#include "platform/audio/CaptureSource.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <utility>
#include <vector>

namespace tessarune::audio::testing {

// A microphone that hands over a known take when started, on the caller's thread; its clock says the
// take took as long as it sounds.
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
        m_handed.store(m_take.size());
    }
    void close() override {}
    int sampleRate() const override { return m_rate; }
    int channels() const override { return 1; }
    double clockSeconds() const override { return double(m_handed.load()) / m_rate; }

private:
    std::vector<float> m_take;
    int m_rate;
    std::atomic<std::size_t> m_handed{0};
    CaptureSink m_sink = nullptr;
    void *m_context = nullptr;
};

// A microphone whose clock and deliveries the test sets, to play one that runs ahead of real time or
// hands its sound over late. deliver() may run on any one thread.
class ManualMicrophone final : public CaptureSource
{
public:
    explicit ManualMicrophone(int rate, std::atomic<double> &clock) : m_rate(rate), m_clock(clock) {}
    bool open(int, CaptureSink sink, void *context, std::string &) override
    {
        s_open = this;
        m_sink = sink;
        m_context = context;
        return true;
    }
    void start() override {}
    void close() override { s_open = nullptr; }
    int sampleRate() const override { return m_rate; }
    int channels() const override { return 1; }
    double clockSeconds() const override { return m_clock.load(); }

    void deliver(const std::vector<float> &sound) { m_sink(m_context, sound.data(), static_cast<int>(sound.size())); }
    static inline std::atomic<ManualMicrophone *> s_open{nullptr};

private:
    int m_rate;
    std::atomic<double> &m_clock;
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
