/*
 * Turns a stream of accelerometer samples into shake endings. Each sample is compared with the one
 * before it; large changes are stored as swing times until enough fall inside the window, and then
 * a calm spell is awaited before the callback runs.
 */
#include "platform/system/ShakeRecognizer.h"

#include <algorithm>
#include <cmath>

namespace tessarune {

ShakeRecognizer::ShakeRecognizer(Tuning tuning, MotionEnded onMotionEnded)
    : m_tuning(tuning), m_onMotionEnded(std::move(onMotionEnded))
{
    m_tuning.swingsToBegin = std::clamp(m_tuning.swingsToBegin, 1, maxSwings);
}

void ShakeRecognizer::addSample(const AccelerometerSample &sample)
{
    // A NaN stored as the previous sample would spoil the next comparison too, so bad samples are
    // dropped before any state changes.
    if (!std::isfinite(sample.x) || !std::isfinite(sample.y) || !std::isfinite(sample.z)
        || !std::isfinite(sample.timestamp))
        return;
    if (!m_havePrevious) {
        m_previous = sample;
        m_havePrevious = true;
        return;
    }
    const double jerk = std::hypot(sample.x - m_previous.x, sample.y - m_previous.y, sample.z - m_previous.z);
    m_previous = sample;

    if (jerk >= m_tuning.jerkThreshold) {
        m_lastSwing = sample.timestamp;
        if (!m_shaking) {
            // Keep only the swings inside the window, then add this one.
            int kept = 0;
            for (int i = 0; i < m_swingCount; ++i)
                if (sample.timestamp - m_swingTimes[i] <= m_tuning.window)
                    m_swingTimes[kept++] = m_swingTimes[i];
            m_swingCount = std::min(kept, maxSwings - 1);
            m_swingTimes[m_swingCount++] = sample.timestamp;
            if (m_swingCount >= m_tuning.swingsToBegin) {
                m_shaking = true;
                m_swingCount = 0;
            }
        }
        return;
    }

    // Tested only when a calm sample arrives; each further swing moves m_lastSwing and so restarts
    // the wait.
    if (m_shaking && sample.timestamp - m_lastSwing >= m_tuning.settleTime) {
        m_shaking = false;
        if (m_onMotionEnded)
            m_onMotionEnded(shakeSubtype);
    }
}

} // namespace tessarune
