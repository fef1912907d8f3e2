#pragma once
// One sample voice of a bank: the platform sampler node plus what the app knows of the sound.
// The fields are set at construction and never change.

#include "engine/SampleBanks.h"
#include "platform/audio/Sampler.h"

#include <QString>
#include <QUuid>

#include <memory>
#include <optional>

class NQSampler
{
public:
    explicit NQSampler(const banks::SamplerSpec &spec);

    const QUuid id;
    const QString name;
    const QString filePath; // below "Sounds/"
    const bool canChangePitch;
    const std::optional<int> fixPitch;

    const std::shared_ptr<tessarune::audio::Sampler> &node() const { return m_node; }

    // Any thread: note 0-255, velocity 0-255, MIDI channel 0; at an engine sample time or the next block.
    void play(int note, int velocity, std::int64_t atSampleTime = -1) const;

private:
    std::shared_ptr<tessarune::audio::Sampler> m_node;
};
