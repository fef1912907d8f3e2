/*
 * Records audio session requests in one shared object. Each request first asks injected for an
 * error planted by failCall and stores its value only when there is none, so a refusal leaves the
 * earlier state as it was.
 */
#include "platform/system/AudioSession.h"

#include <cmath>

namespace tessarune {

AudioSession &AudioSession::sharedInstance()
{
    static AudioSession session;
    return session;
}

std::optional<AudioSession::Error> AudioSession::injected(Call call) const
{
    // The enum value is the index, so m_failures needs a slot for each Call; adding a Call means
    // enlarging the array.
    return m_failures[int(call)];
}

std::optional<AudioSession::Error> AudioSession::setPreferredIOBufferDuration(double seconds)
{
    if (auto error = injected(Call::setPreferredIOBufferDuration))
        return error;
    // The sign test alone would let NaN and infinity through.
    if (!std::isfinite(seconds) || seconds <= 0.0)
        return Error{QStringLiteral("The preferred I/O buffer duration must be a positive number of seconds.")};
    m_preferredIOBufferDuration = seconds;
    return std::nullopt;
}

std::optional<AudioSession::Error> AudioSession::setCategory(Category category, unsigned options)
{
    if (auto error = injected(Call::setCategory))
        return error;
    m_category = category;
    m_options = options;
    return std::nullopt;
}

std::optional<AudioSession::Error> AudioSession::setActive(bool active)
{
    if (auto error = injected(Call::setActive))
        return error;
    m_active = active;
    return std::nullopt;
}

void AudioSession::failCall(Call call, const QString &description)
{
    m_failures[int(call)] = Error{description};
}

void AudioSession::reset()
{
    *this = AudioSession{};
}

} // namespace tessarune
