// The node graph, built once at start-up and fixed for the run: the lead, drum and pad chains, the loop-take
// players and the callback instrument meet in one output mixer.

#include "engine/AudioManager.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioFilePlayer.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NodeRecorder.h"
#include "platform/audio/effects/AmplitudeEnvelope.h"
#include "platform/audio/effects/Delay.h"
#include "platform/audio/effects/MoogLadderFilter.h"
#include "platform/audio/effects/Reverb.h"
#include "platform/audio/generators/MorphingOscillator.h"
#include "platform/audio/generators/Noise.h"
#include "platform/audio/generators/PulseWidthOscillator.h"
#include "platform/audio/generators/TableOscillator.h"
#include "platform/audio/generators/VocalTract.h"
#include "platform/audio/generators/Wavetable.h"
#include "platform/audio/timepitch/TimePitch.h"
#include "platform/sequencer/CallbackInstrument.h"

using namespace tessarune::audio;
using NodeList = std::vector<std::shared_ptr<Node>>;

namespace {

constexpr int kDrumReverbPreset = 12; // large hall 2

template <typename Bank>
NodeList samplerNodes(const Bank &bank)
{
    NodeList nodes;
    for (const auto &sampler : bank)
        nodes.push_back(sampler->node());
    return nodes;
}

} // namespace

std::array<Wavetable, 4> NQAudioManager::makeMorphingTables()
{
    return {Wavetable::triangle(), Wavetable::square(), Wavetable::sine(), Wavetable::sawtooth()};
}

void NQAudioManager::makeLeadVoices()
{
    // Each basic shape is built once (its band-limited set takes milliseconds) and shared by every oscillator
    // on it: the tables are immutable, so sharing changes nothing that is heard.
    const std::array<Wavetable, 4> morphing = makeMorphingTables();
    const Wavetable &triangle = morphing[0], &sine = morphing[2], &sawtooth = morphing[3];

    const float oscDetune[3] = {-0.5f, 0.5f, 0.0f};
    const float oscMorph[3] = {0.75f, 0.75f, 2.75f};
    for (std::size_t i = 0; i < m_osc.size(); ++i) {
        PitchedOscillator::Settings settings;
        settings.detuningOffset = oscDetune[i];
        m_osc[i] = std::make_shared<MorphingOscillator>(morphing, oscMorph[i], settings);
    }

    const Wavetable osc2Tables[4] = {sine, triangle, sawtooth, sawtooth};
    const float osc2Detune[4] = {0.0f, 0.0f, -0.5f, 0.5f};
    for (std::size_t i = 0; i < m_osc_2.size(); ++i) {
        PitchedOscillator::Settings settings;
        settings.detuningOffset = osc2Detune[i];
        m_osc_2[i] = std::make_shared<TableOscillator>(osc2Tables[i], settings);
    }

    PitchedOscillator::Settings pwm;
    pwm.frequency = 440.0f;
    pwm.amplitude = 0.2f;
    pwm.detuningOffset = 1.0f;
    pwm.detuningMultiplier = 1.0f;
    m_osc_3 = std::make_shared<PulseWidthOscillator>(0.5f, pwm);

    m_voc = std::make_shared<VocalTract>();

    const float sawDetune[7] = {-0.6f, -0.4f, -0.2f, 0.0f, 0.2f, 0.4f, 0.6f};
    for (std::size_t i = 0; i < m_saw.size(); ++i) {
        PitchedOscillator::Settings settings;
        settings.detuningOffset = sawDetune[i];
        settings.amplitude = 0.0125f; // where every saw note starts its swell, so the first one does too
        m_saw[i] = std::make_shared<TableOscillator>(sawtooth, settings);
    }

    m_brownNoise = std::make_shared<BrownianNoise>();
    m_pinkNoise = std::make_shared<PinkNoise>();
    m_whiteNoise = std::make_shared<WhiteNoise>();
}

void NQAudioManager::buildGraph()
{
    // Lead chain.
    auto noiseMixer = std::make_shared<Mixer>(NodeList{m_brownNoise, m_pinkNoise, m_whiteNoise});
    auto voiceFader = std::make_shared<Fader>(m_voc, 2.0f);
    NodeList voices{m_osc[0], m_osc[1], m_osc[2], m_osc_2[0], m_osc_2[1], m_osc_2[2], m_osc_2[3], m_osc_3, voiceFader};
    voices.insert(voices.end(), m_saw.begin(), m_saw.end());
    voices.push_back(noiseMixer);
    auto voiceMixer = std::make_shared<Mixer>(voices);

    m_filter = std::make_shared<effects::MoogLadderFilter>(voiceMixer, 20000.0f, 0.5f);
    m_env = std::make_shared<effects::AmplitudeEnvelope>(m_filter, 0.0f, 1.0f, 0.8f, 0.5f);
    auto leadSamplerMixer = std::make_shared<Mixer>(samplerNodes(m_soloSamplers));
    m_soloSamplersfilter = std::make_shared<effects::MoogLadderFilter>(leadSamplerMixer, 20000.0f, 0.5f);
    auto leadMixer = std::make_shared<Mixer>(NodeList{m_env, m_soloSamplersfilter});
    m_soloReverb = std::make_shared<effects::Reverb>(leadMixer, 0.5f);
    m_soloReverb->dryWet.setValue(0.0f);
    m_soloMixer = std::make_shared<Mixer>(NodeList{m_soloReverb});
    m_soloMixer->volume.setValue(0.7f);

    // Drum chain.
    m_drumsMixer = std::make_shared<Mixer>(samplerNodes(m_listSamplers));
    m_drumsMixer->volume.setValue(1.0f);
    auto drumFader = std::make_shared<Fader>(m_drumsMixer, 2.0f);
    m_drumsFilter = std::make_shared<effects::MoogLadderFilter>(drumFader, 20000.0f, 0.5f);
    m_drumsFilter->resonance.setValue(0.05f);
    m_drumsReverb = std::make_shared<effects::Reverb>(m_drumsFilter, 0.5f);
    m_drumsReverb->dryWet.setValue(0.05f);
    m_drumsReverb->loadFactoryPreset(kDrumReverbPreset);
    m_drumsReverb->loadFactoryPreset(kDrumReverbPreset);

    // Loop-take players: their mixer joins the output beside the three chains, so the takes are heard.
    m_player = std::make_shared<AudioFilePlayer>();
    m_player_2 = std::make_shared<AudioFilePlayer>();
    m_recPlayerMixer = std::make_shared<Mixer>(NodeList{m_player, m_player_2});

    // Pad-box chain: the pad mixer feeds the delay and, dry, the pad delay mixer.
    auto padMixer = std::make_shared<Mixer>(samplerNodes(m_boxListSamplers));
    m_boxDelay = std::make_shared<effects::Delay>(padMixer);
    m_boxDelay->feedback.setValue(20.0f);
    m_boxDelay->time.setValue(0.0f);
    m_boxDelay->dryWet.setValue(90.0f);
    auto padDelayMixer = std::make_shared<Mixer>(NodeList{padMixer, m_boxDelay});
    m_boxTimePitchFX = std::make_shared<TimePitch>(padDelayMixer, 1.0f, 0.0f, 8.0f);
    m_boxTimePitchFX->setRate(1.0f);
    m_boxTimePitchFX->setPitch(0.0f);
    m_boxMixer = std::make_shared<Mixer>(NodeList{m_boxTimePitchFX});
    m_boxMixer->volume.setValue(0.4f);

    // The callback instrument, holding the engine weakly.
    std::weak_ptr<Anchor> anchor = m_anchor;
    const auto delivery = m_options.inlineSequencerEvents ? tessarune::sequencer::CallbackInstrument::Delivery::Inline
                                                          : tessarune::sequencer::CallbackInstrument::Delivery::BackgroundThread;
    m_midiCallback = std::make_shared<tessarune::sequencer::CallbackInstrument>(
        [anchor](const tessarune::sequencer::SequenceEvent &event) {
            if (const auto alive = anchor.lock())
                alive->engine->handleSequencerMidi(event);
        },
        delivery);

    m_outputMixer = std::make_shared<Mixer>(NodeList{m_soloMixer, m_drumsReverb, m_boxMixer, m_midiCallback, m_recPlayerMixer});
    m_engin->setOutput(m_outputMixer);

    // The loop recorder taps the lead output; without it the loop takes simply never record.
    std::string error;
    m_recorder = NodeRecorder::create(*m_engin, m_soloMixer, error);
}

std::shared_ptr<Node> NQAudioManager::drumsOutput() const
{
    return m_drumsReverb;
}

std::shared_ptr<Node> NQAudioManager::leadOutput() const
{
    return m_soloMixer;
}
