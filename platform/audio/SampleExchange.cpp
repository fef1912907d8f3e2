#include "platform/audio/SampleExchange.h"

#include <algorithm>

namespace tessarune::audio {

SampleExchange::SampleExchange()
    : m_toRender(kCapacity)
    , m_toMain(kCapacity)
{
    m_owned.reserve(kCapacity);
}

SampleExchange::~SampleExchange() = default;

void SampleExchange::release(const SampleData *sample)
{
    auto it = std::find_if(m_owned.begin(), m_owned.end(), [&](const auto &s) { return s.get() == sample; });
    if (it != m_owned.end())
        m_owned.erase(it);
}

void SampleExchange::collect()
{
    const SampleData *returned = nullptr;
    while (m_toMain.tryPop(returned))
        release(returned);
}

bool SampleExchange::post(std::shared_ptr<const SampleData> sample)
{
    collect();
    // A sound the render thread never took is simply dropped: only the newest one matters.
    const SampleData *stale = nullptr;
    while (m_toRender.tryPop(stale))
        release(stale);
    // The render thread may hold its current sound and a few retiring ones; keep one place for it to hand
    // each back.
    if (m_owned.size() + 1 >= kCapacity)
        return false;
    const SampleData *raw = sample.get();
    if (raw)
        m_owned.push_back(std::move(sample));
    if (!m_toRender.tryPush(raw)) {
        if (raw)
            m_owned.pop_back();
        return false;
    }
    return true;
}

bool SampleExchange::take_RT(const SampleData *&sample)
{
    bool any = false;
    const SampleData *next = nullptr;
    while (m_toRender.tryPop(next)) {
        if (any)
            giveBack_RT(sample); // an even newer one came: hand the skipped one straight back
        sample = next;
        any = true;
    }
    return any;
}

void SampleExchange::giveBack_RT(const SampleData *sample)
{
    if (sample)
        m_toMain.tryPush(sample);
}

std::size_t SampleExchange::heldBytes() const
{
    std::size_t bytes = 0;
    for (const auto &file : m_owned)
        bytes += (file->left.size() + file->right.size()) * sizeof(float);
    return bytes;
}

} // namespace tessarune::audio
