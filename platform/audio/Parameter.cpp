#include "platform/audio/Parameter.h"

#include <algorithm>
#include <cmath>

namespace tessarune::audio {

Parameter::Parameter(float initial, float minimum, float maximum, float smoothingSeconds)
    : m_min(minimum)
    , m_max(maximum)
    , m_smoothing(std::max(0.0f, smoothingSeconds))
    , m_requested(std::clamp(initial, minimum, maximum))
    , m_commandValue(m_requested.load())
    , m_commandSeconds(0.0f)
    , m_current(m_requested.load())
    , m_target(m_current)
{
}

void Parameter::setValue(float value)
{
    post(value, m_smoothing);
}

void Parameter::rampTo(float value, float seconds)
{
    if (!std::isfinite(seconds) || seconds < 0.0f)
        seconds = 0.0f;
    post(value, std::max(seconds, m_smoothing));
}

void Parameter::post(float value, float seconds)
{
    if (!std::isfinite(value))
        return;
    value = std::clamp(value, m_min, m_max);
    m_requested.store(value, std::memory_order_relaxed);
    m_commandValue.store(value, std::memory_order_relaxed);
    m_commandSeconds.store(seconds, std::memory_order_relaxed);
    m_commandSerial.fetch_add(1, std::memory_order_release);
}

void Parameter::beginBlock_RT(double sampleRate)
{
    const std::uint32_t serial = m_commandSerial.load(std::memory_order_acquire);
    if (serial == m_seenSerial)
        return;
    m_seenSerial = serial;
    m_target = m_commandValue.load(std::memory_order_relaxed);
    const double seconds = m_commandSeconds.load(std::memory_order_relaxed);
    const auto steps = static_cast<std::int64_t>(std::llround(seconds * sampleRate));
    if (steps <= 0) {
        m_current = m_target;
        m_stepsLeft = 0;
        return;
    }
    m_stepsLeft = steps;
    m_step = (m_target - m_current) / static_cast<float>(steps);
}

float Parameter::advanceBlock_RT(int frames)
{
    if (m_stepsLeft <= 0)
        return m_current;
    if (m_stepsLeft <= frames) {
        m_current = m_target;
        m_stepsLeft = 0;
    } else {
        m_current += m_step * static_cast<float>(frames);
        m_stepsLeft -= frames;
    }
    return m_current;
}

} // namespace tessarune::audio
