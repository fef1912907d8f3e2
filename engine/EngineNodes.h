#pragma once
// The engine's sound system: every node of the graph, the samplers, the sequencer track and the lead voices
// with their parameter records, built once at start-up and fixed for the run. The engine holds them as its
// private base, so its code names them directly; the published properties stay on the engine.

#include "engine/NQSampler.h"
#include "engine/VoiceData.h"

#include <array>
#include <memory>
#include <vector>

namespace tessarune::audio {
class AudioEngine;
class AudioFilePlayer;
class BrownianNoise;
class Fader;
class Mixer;
class MorphingOscillator;
class NodeRecorder;
class PinkNoise;
class PulseWidthOscillator;
class TableOscillator;
class TimePitch;
class VocalTract;
class WhiteNoise;
namespace effects {
class AmplitudeEnvelope;
class Delay;
class MoogLadderFilter;
class Reverb;
} // namespace effects
} // namespace tessarune::audio
namespace tessarune {
class GlobalQueue;
} // namespace tessarune
namespace tessarune::sequencer {
class CallbackInstrument;
class SequencerTrack;
} // namespace tessarune::sequencer

struct EngineNodes
{
    std::unique_ptr<tessarune::audio::AudioEngine> m_engin;
    std::vector<std::unique_ptr<NQSampler>> m_soloSamplers;
    std::vector<std::unique_ptr<NQSampler>> m_listSamplers;
    std::vector<std::unique_ptr<NQSampler>> m_boxListSamplers;
    std::shared_ptr<tessarune::audio::effects::MoogLadderFilter> m_filter;
    std::shared_ptr<tessarune::audio::effects::MoogLadderFilter> m_soloSamplersfilter;
    std::shared_ptr<tessarune::audio::effects::MoogLadderFilter> m_drumsFilter;
    std::shared_ptr<tessarune::audio::effects::AmplitudeEnvelope> m_env;
    std::shared_ptr<tessarune::audio::effects::Reverb> m_soloReverb;
    std::shared_ptr<tessarune::audio::effects::Reverb> m_drumsReverb;
    std::shared_ptr<tessarune::audio::effects::Delay> m_boxDelay;
    std::shared_ptr<tessarune::audio::TimePitch> m_boxTimePitchFX;
    std::shared_ptr<tessarune::audio::Mixer> m_soloMixer;
    std::shared_ptr<tessarune::audio::Mixer> m_drumsMixer;
    std::shared_ptr<tessarune::audio::Mixer> m_boxMixer;
    std::shared_ptr<tessarune::audio::Mixer> m_recPlayerMixer;
    std::shared_ptr<tessarune::audio::Mixer> m_outputMixer;
    std::shared_ptr<tessarune::audio::AudioFilePlayer> m_player;
    std::shared_ptr<tessarune::audio::AudioFilePlayer> m_player_2;
    std::unique_ptr<tessarune::audio::NodeRecorder> m_recorder;
    std::shared_ptr<tessarune::sequencer::SequencerTrack> m_sequencer;
    std::shared_ptr<tessarune::sequencer::CallbackInstrument> m_midiCallback;

    // Synthesized lead voices and their records.
    std::array<std::shared_ptr<tessarune::audio::MorphingOscillator>, 3> m_osc;
    MorphingOscillatorData m_data;
    std::array<std::shared_ptr<tessarune::audio::TableOscillator>, 4> m_osc_2;
    MorphingOscillatorData m_oscData_2;
    std::shared_ptr<tessarune::audio::PulseWidthOscillator> m_osc_3;
    MorphingOscillatorData m_oscData_3;
    MorphingOscillatorData m_oscData_4_mix;
    std::shared_ptr<tessarune::audio::VocalTract> m_voc;
    vocalOscillatorData m_vocalData;
    std::array<std::shared_ptr<tessarune::audio::TableOscillator>, 7> m_saw;
    sawOscillatorsData m_sawData;
    std::shared_ptr<tessarune::audio::BrownianNoise> m_brownNoise;
    std::shared_ptr<tessarune::audio::PinkNoise> m_pinkNoise;
    std::shared_ptr<tessarune::audio::WhiteNoise> m_whiteNoise;
};
