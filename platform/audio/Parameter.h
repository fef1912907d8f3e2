#pragma once
// A node parameter: set at once or ramped over a duration, applied on the render thread without zipper noise.
//
// Any thread may call setValue/rampTo/value; the latest command wins. The render thread calls beginBlock_RT
// once per block and then next_RT once per frame (or blockValue_RT for a per-block value).
// Values are clamped to [minimum, maximum]; NaN and infinite values are ignored.

#include <atomic>
#include <cstdint>

namespace tessarune::audio {

class Parameter
{
public:
    // smoothingSeconds: how long an immediate setValue glides on the render thread, so a jump never clicks.
    // Zero makes setValue land on the very next frame (for values that are not heard directly).
    Parameter(float initial, float minimum, float maximum, float smoothingSeconds = 0.005f);

    // Any thread.
    void setValue(float value);
    void rampTo(float value, float seconds);
    // Glides to `from` (as setValue does), then ramps from there to `value`: a swell that starts at the same
    // level on every call, wherever the parameter was. With no duration it is rampTo(value, 0).
    void rampTo(float value, float seconds, float from);
    float value() const { return m_requested.load(std::memory_order_relaxed); } // last requested target
    float minimum() const { return m_min; }
    float maximum() const { return m_max; }

    // Render thread only.
    void beginBlock_RT(double sampleRate);
    float next_RT()
    {
        if (m_stepsLeft > 0) {
            m_current += m_step;
            if (--m_stepsLeft == 0) {
                m_current = m_target;
                if (m_hasPending)
                    startPending_RT();
            }
        }
        return m_current;
    }
    float current_RT() const { return m_current; }
    bool isRamping_RT() const { return m_stepsLeft > 0; }
    // Advances the ramp by a whole block and returns the value at its end (for per-block coefficients).
    float advanceBlock_RT(int frames);

private:
    void post(float value, float seconds, float from);
    void startSegment_RT(float target, std::int64_t steps);
    void startPending_RT();

    const float m_min;
    const float m_max;
    const float m_smoothing;

    std::atomic<float> m_requested;
    std::atomic<float> m_commandValue;
    std::atomic<float> m_commandSeconds;
    std::atomic<float> m_commandFrom; // NaN: the ramp starts where the parameter is
    std::atomic<std::uint32_t> m_commandSerial{0};

    // Render-thread state.
    std::uint32_t m_seenSerial = 0;
    float m_current;
    float m_target;
    float m_step = 0.0f;
    std::int64_t m_stepsLeft = 0;
    // The second segment of a ramp with a start level, begun when the glide to that level ends.
    bool m_hasPending = false;
    float m_pendingTarget = 0.0f;
    std::int64_t m_pendingSteps = 0;
};

} // namespace tessarune::audio
