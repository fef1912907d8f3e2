#pragma once
// A track driven by a callback instrument in a real engine, with inline delivery: each block's events are
// recorded right after the block renders, so every test is exact to the sample.

#include "platform/audio/AudioEngine.h"
#include "platform/sequencer/CallbackInstrument.h"
#include "platform/sequencer/SequencerTrack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <vector>

namespace tessarune::sequencer {

// One event as the tests compare it.
struct Seen
{
    std::uint8_t status;
    std::uint8_t note;
    std::int64_t sample;
    bool operator==(const Seen &) const = default;
};

inline void PrintTo(const Seen &s, std::ostream *os)
{
    *os << "{" << int(s.status) << ", " << int(s.note) << ", @" << s.sample << "}";
}

class SequencerFixture : public ::testing::Test
{
protected:
    static constexpr int kBlockFrames = 128;

    SequencerFixture() { reset(); }

    // A new engine at this rate, a new looping 4-beat track at 120 BPM and a new instrument; no events yet.
    void reset(double sampleRate = audio::AudioEngine::kDefaultSampleRate)
    {
        events.clear();
        engine = std::make_unique<audio::AudioEngine>();
        engine->setSampleRate(sampleRate);
        track = std::make_shared<SequencerTrack>();
        instrument = std::make_shared<CallbackInstrument>([this](const SequenceEvent &e) { events.push_back(e); },
                                                          CallbackInstrument::Delivery::Inline);
        instrument->setTrack(track);
        engine->setOutput(instrument);
        track->setLooping(true);
        track->setLengthBeats(4.0);
    }

    // Renders in blocks of kBlockFrames (the last one shorter), delivering after each block.
    void render(std::int64_t frames)
    {
        while (frames > 0) {
            const int chunk = static_cast<int>(std::min<std::int64_t>(kBlockFrames, frames));
            engine->renderOffline(chunk);
            instrument->deliverPending();
            frames -= chunk;
        }
    }
    void renderTo(std::int64_t sample) { render(sample - engine->sampleTime()); }

    std::vector<std::int64_t> times(std::uint8_t status, std::uint8_t note) const
    {
        std::vector<std::int64_t> out;
        for (const auto &e : events)
            if (e.status == status && e.note == note)
                out.push_back(e.sampleTime);
        return out;
    }
    std::vector<std::int64_t> ons(std::uint8_t note) const { return times(kNoteOnStatus, note); }
    std::vector<std::int64_t> offs(std::uint8_t note) const { return times(kNoteOffStatus, note); }

    std::vector<Seen> seenFrom(std::int64_t sample) const
    {
        std::vector<Seen> out;
        for (const auto &e : events)
            if (e.sampleTime >= sample)
                out.push_back({e.status, e.note, e.sampleTime});
        return out;
    }

    std::unique_ptr<audio::AudioEngine> engine;
    std::shared_ptr<SequencerTrack> track;
    std::shared_ptr<CallbackInstrument> instrument;
    std::vector<SequenceEvent> events;
};

inline constexpr std::uint8_t kOn = kNoteOnStatus;
inline constexpr std::uint8_t kOff = kNoteOffStatus;

} // namespace tessarune::sequencer
