/*
 * Copies a bank entry's texts and pitch settings into an object with a new random id and its own
 * sampler node, to which play() passes each note.
 */
#include "engine/NQSampler.h"

NQSampler::NQSampler(const banks::SamplerSpec &spec)
    : id(QUuid::createUuid())
    , name(QString::fromUtf8(spec.name.data(), qsizetype(spec.name.size())))
    , filePath(QString::fromUtf8(spec.filePath.data(), qsizetype(spec.filePath.size())))
    , canChangePitch(spec.canChangePitch)
    , fixPitch(spec.fixPitch)
    , m_node(std::make_shared<tessarune::audio::Sampler>())
{
}

void NQSampler::play(int note, int velocity, std::int64_t atSampleTime) const
{
    m_node->noteOn(note, velocity, atSampleTime);
}
