/*
 * Control threads post a command into atomics and raise a serial; the render thread picks it up at
 * the start of a block and turns it into a linear segment counted in frames. A command with a
 * start level becomes two segments, the second kept pending until the first ends.
 */
#include "platform/audio/Parameter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessarune::audio {

// Later initialisers read m_requested and m_current, so these must stay declared ahead of the
// members that copy them.
Parameter::Parameter(float initial, float minimum, float maximum, float smoothingSeconds)
    : m_min(minimum)
    , m_max(maximum)
    , m_smoothing(std::max(0.0f, smoothingSeconds))
    , m_requested(std::clamp(initial, minimum, maximum))
    , m_commandValue(m_requested.load())
    , m_commandSeconds(0.0f)
    , m_commandFrom(std::numeric_limits<float>::quiet_NaN())
    , m_current(m_requested.load())
    , m_target(m_current)
{
}

namespace {

constexpr float kNoStart = std::numeric_limits<float>::quiet_NaN();

float validSeconds(float seconds)
{
    return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

} // namespace

void Parameter::setValue(float value)
{
    post(value, m_smoothing, kNoStart);
}

void Parameter::rampTo(float value, float seconds)
{
    // The smoothing time is the shortest ramp: with 0.005 s of smoothing, a request for 0.001 s
    // still takes 0.005 s.
    post(value, std::max(validSeconds(seconds), m_smoothing), kNoStart);
}

void Parameter::rampTo(float value, float seconds, float from)
{
    seconds = validSeconds(seconds);
    if (seconds == 0.0f || !std::isfinite(from)) {
        rampTo(value, seconds); // nothing to swell over
        return;
    }
    post(value, std::max(seconds, m_smoothing), std::clamp(from, m_min, m_max));
}

void Parameter::post(float value, float seconds, float from)
{
    if (!std::isfinite(value))
        return;
    value = std::clamp(value, m_min, m_max);
    m_requested.store(value, std::memory_order_relaxed);
    m_commandValue.store(value, std::memory_order_relaxed);
    m_commandSeconds.store(seconds, std::memory_order_relaxed);
    m_commandFrom.store(from, std::memory_order_relaxed);
    // Raised last, with release: a render thread that acquires this serial sees the fields stored
    // above, or newer ones.
    m_commandSerial.fetch_add(1, std::memory_order_release);
}

void Parameter::beginBlock_RT(double sampleRate)
{
    const std::uint32_t serial = m_commandSerial.load(std::memory_order_acquire);
    if (serial == m_seenSerial)
        return;
    m_seenSerial = serial;
    const float target = m_commandValue.load(std::memory_order_relaxed);
    const double seconds = m_commandSeconds.load(std::memory_order_relaxed);
    const auto steps = static_cast<std::int64_t>(std::llround(seconds * sampleRate));
    const float from = m_commandFrom.load(std::memory_order_relaxed);
    if (std::isnan(from)) {
        // A plain command also cancels the second half of an earlier swell.
        m_hasPending = false;
        startSegment_RT(target, steps);
        return;
    }
    // Set before the glide starts, because with zero smoothing startSegment_RT lands at once and
    // must find the pending ramp.
    m_hasPending = true;
    m_pendingTarget = target;
    m_pendingSteps = steps;
    startSegment_RT(from, static_cast<std::int64_t>(std::llround(double(m_smoothing) * sampleRate)));
}

void Parameter::startSegment_RT(float target, std::int64_t steps)
{
    m_target = target;
    if (steps <= 0) {
        m_current = m_target;
        m_stepsLeft = 0;
        if (m_hasPending)
            startPending_RT();
        return;
    }
    m_stepsLeft = steps;
    m_step = (m_target - m_current) / static_cast<float>(steps);
}

void Parameter::startPending_RT()
{
    // Cleared first, or a pending ramp of zero steps would call back here without end.
    m_hasPending = false;
    startSegment_RT(m_pendingTarget, m_pendingSteps);
}

float Parameter::advanceBlock_RT(int frames)
{
    std::int64_t left = frames;
    while (left > 0 && m_stepsLeft > 0) {
        // With 100 steps left and a block of 256, the first segment uses 100 frames and a pending
        // one gets the other 156.
        if (m_stepsLeft <= left) {
            left -= m_stepsLeft;
            m_current = m_target;
            m_stepsLeft = 0;
            if (m_hasPending)
                startPending_RT();
        } else {
            m_current += m_step * static_cast<float>(left);
            m_stepsLeft -= left;
            left = 0;
        }
    }
    return m_current;
}

} // namespace tessarune::audio
