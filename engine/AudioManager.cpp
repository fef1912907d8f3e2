// Engine construction in its start-up order, navigation and stopping the performance.

#include "engine/AudioManager.h"
#include "engine/Conductor.h"
#include "engine/Console.h"
#include "engine/RecordManager.h"
#include "engine/model/GrooveManager.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NodeRecorder.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/audio/SoundFileReader.h"
#include "platform/audio/effects/AmplitudeEnvelope.h"
#include "platform/dispatch/GlobalQueue.h"
#include "platform/sequencer/CallbackInstrument.h"
#include "platform/sequencer/SequencerTrack.h"
#include "platform/system/ResourcePaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <thread>

namespace {

// Copies through iterators because muteArr is a std::vector<bool>, which has no plain array of
// bool to copy from.
template <typename T>
QList<T> toList(const std::vector<T> &values)
{
    return QList<T>(values.begin(), values.end());
}

} // namespace

NQAudioManager::NQAudioManager(QObject *parent)
    : NQAudioManager(EngineOptions{}, parent)
{
}

// A null clock or random source in the options falls back to the shared system clock or a new
// SeededRandom. m_weakAnchor is made from m_anchor, so the header must keep declaring m_anchor
// first.
NQAudioManager::NQAudioManager(const EngineOptions &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_clock(options.clock ? options.clock : tessarune::Clock::systemShared())
    , m_randomSource(options.random ? options.random : std::make_shared<tessarune::SeededRandom>())
    , m_anchor(std::make_shared<Anchor>(Anchor{this}))
    , m_weakAnchor(m_anchor)
{
    // Paired with engineGone(), the first call of the destructor.
    Conductor::engineMade(this);
    if (m_options.resourcesDirectory.isEmpty())
        m_options.resourcesDirectory = tessarune::resourceDirectory();
    // The recorder writes the voices where this engine reads them.
    if (m_options.documentsDirectory.isEmpty())
        m_options.documentsDirectory = RecordManager::shared().documentsDirectory();
    else
        RecordManager::shared().setDocumentsDirectory(m_options.documentsDirectory);

    // 1. The audio engine.
    m_engin = std::make_unique<tessarune::audio::AudioEngine>();
    // Has to be in place before start() in step 9. With any other device choice neither call is
    // made.
    if (m_options.device == EngineOptions::Device::System)
        m_engin->setDeviceFactory(tessarune::audio::SdlAudioDevice::makeDefault);

    // 2. The three sample banks, nothing loaded yet.
    makeSampleBanks();

    // 3. Published defaults; the groove-derived ones from slot 0.
    const Groove &first = *GrooveManager::shared().grooveArr.front();
    // The fields are written directly, not through their setters, so no signal goes out and no
    // change handler runs before the graph exists. The price is that mirrorToCallbackState() must
    // be called by hand below.
    m_channelsSoundNumbers = toList(first.soundNumbersArr);
    m_activeChannelArray = toList(first.muteArr);
    m_volArr = toList(first.volArr);
    m_channelsPatternsArr = first.channelsPatternsArr;
    m_grooveName = first.name;
    m_activeChannelsSideChainArr = QList<bool>(8, false);
    m_queue = std::make_unique<tessarune::GlobalQueue>(1);
    m_motionManager = std::make_unique<tessarune::MotionManager>(
        m_options.simulatedMotion ? tessarune::MotionManager::Sensors::Simulated : tessarune::MotionManager::Sensors::Device);
    m_playHeadColorArray = defaultPlayHeadColors();
    // After the groove fields are filled and before anything can play, so the note callback does
    // not start from empty values.
    mirrorToCallbackState();
    makeLeadVoices();

    // 4. The node graph, ending in the engine's output.
    buildGraph();

    // 5 and 6. Every bank's sound, then the user's own voices over pads 0-3.
    loadSampleBanks();
    loadUserVoices();

    // 7. The looping sequence on the callback instrument.
    makeSequencer();

    // 8. The lead channel's pattern; this writes the whole sequence for the first time.
    setChannelPattern(6, m_channelsPatternIndexs[6]);

    // 9. Start audio; a failure leaves a silent clock running and start-up goes on.
    if (m_options.device == EngineOptions::Device::System) {
        std::string error;
        m_engin->start(error);
    }

    // 10 to 12. Quiet mixers, a warm-up note closed at once and a near-silent warm-up hit.
    m_soloMixer->volume.setValue(0.1f);
    // Lowered before the warm-up sounds below, which pass while the level is at a tenth.
    m_drumsMixer->volume.setValue(0.1f);
    noteOn(m_rootNote + 48);
    m_env->noteOff();
    m_listSamplers.front()->play(m_rootNote + 60, 4);

    // 13. Full volume half a second later.
    std::weak_ptr<Anchor> anchor = m_anchor;
    // Holds the anchor weakly instead of capturing this: if the engine goes within the half
    // second, lock() yields null and nothing runs. While the lock is held, the destructor waits.
    m_clock->postAfter(std::chrono::milliseconds(500), [anchor] {
        if (const auto alive = anchor.lock())
            alive->engine->restoreMixerVolumes();
    });

    // 14. The LFO clock.
    if (m_options.startLfoTimer)
        startLfoTimer();
}

// Once the engine's own reference is dropped, the anchor lives only as long as work that has
// already locked it; after it expires, later lock() calls fail, so no new work can enter. Do not
// destroy the engine from inside such work: the loop would wait for a reference its own thread
// holds.
NQAudioManager::~NQAudioManager()
{
    Conductor::engineGone(this);
    // Work of other threads holds the engine only through the anchor: wait until none does, then go.
    std::weak_ptr<Anchor> probe = m_anchor;
    m_anchor.reset();
    while (!probe.expired())
        std::this_thread::yield();
    // The timer, the recorder and the audio stop here explicitly, before member destruction starts
    // to free the nodes and state they use.
    stopLfoTimer();
    m_recorder.reset();
    m_engin->stop();
}

// The order of the specs fixes the indices: loadUserVoices() takes the first entries of the pad
// bank as the voice pads. Sounds come later, once buildGraph() has run.
void NQAudioManager::makeSampleBanks()
{
    for (const auto &spec : banks::kLeadBank)
        m_soloSamplers.push_back(std::make_unique<NQSampler>(spec));
    for (const auto &spec : banks::kDrumBank)
        m_listSamplers.push_back(std::make_unique<NQSampler>(spec));
    for (const auto &spec : banks::kPadBank)
        m_boxListSamplers.push_back(std::make_unique<NQSampler>(spec));
}

// A sound that cannot be loaded costs one printed line, and the loop goes on with the next
// sampler.
void NQAudioManager::loadSampleBanks()
{
    // Files shared by two pads are decoded once.
    std::map<QString, std::shared_ptr<const tessarune::audio::SampleData>> decoded;
    const QDir sounds(QDir(m_options.resourcesDirectory).filePath(QStringLiteral("Sounds")));
    for (const auto *bank : {&m_soloSamplers, &m_listSamplers, &m_boxListSamplers}) {
        for (const auto &sampler : *bank) {
            // A reference into the map, so the read below also fills the cache. A failed read
            // leaves the entry null, and the next pad with that file tries again.
            auto &sample = decoded[sampler->filePath];
            std::string error;
            if (!sample)
                sample = tessarune::audio::readSoundFile(sounds.filePath(sampler->filePath).toStdString(),
                                                         m_engin->sampleRate(), error,
                                                         tessarune::audio::kBankSoundSeconds);
            else
                error = "the sampler did not take it";
            // The order matters: load() is reached only with a sample in hand.
            if (!sample || !sampler->node()->load(sample))
                printLine(QStringLiteral("Could not load: %1 (%2)").arg(sampler->filePath, QString::fromStdString(error)));
        }
    }
}

// Must run after loadSampleBanks(), which would otherwise load the bank sounds over the voices.
// Stale recordings are removed first, so they are not picked up here.
void NQAudioManager::loadUserVoices()
{
    RecordManager::shared().removeStaleRecordings(m_options.documentsDirectory);
    const QDir documents(m_options.documentsDirectory);
    for (int pad = 0; pad < banks::kVoicePadCount; ++pad) {
        const QString path = documents.filePath(QStringLiteral("UserVoice_%1.m4a").arg(pad));
        // No recording for a pad is the normal case, so it is passed over without a message.
        if (!QFileInfo::exists(path))
            continue;
        std::string error;
        const auto voice = tessarune::audio::readSoundFile(path.toStdString(), m_engin->sampleRate(), error,
                                                           tessarune::audio::kVoicePadSeconds);
        // An unreadable recording is reported and the pad keeps its bank sound.
        if (!voice) {
            printLine(QString::fromStdString(error));
            continue;
        }
        m_boxListSamplers[std::size_t(pad)]->node()->load(voice);
    }
}

// Needs m_midiCallback to exist, and must come before the first setChannelPattern(), which writes
// notes into this track. Four beats last 2 seconds at 120 BPM.
void NQAudioManager::makeSequencer()
{
    m_sequencer = std::make_shared<tessarune::sequencer::SequencerTrack>();
    m_sequencer->setLengthBeats(4.0);
    m_sequencer->setLooping(true);
    m_midiCallback->setTrack(m_sequencer);
    // Starting before the audio does is fine: the track moves on only as blocks are rendered.
    m_sequencer->start();
}

// Writes to the mixer nodes only; the published volume properties keep their values and send no
// signal.
void NQAudioManager::restoreMixerVolumes()
{
    m_soloMixer->volume.setValue(1.0f);
    m_drumsMixer->volume.setValue(1.0f);
    m_boxMixer->volume.setValue(0.4f);
}

// Reads the stored screenType, so it has to be called after the write. The five screens listed
// close the bottom panel; on the others it stays as it was.
void NQAudioManager::handleScreenChange()
{
    switch (m_screenType) {
    case ScreenType::tempo:
    case ScreenType::mixer:
    case ScreenType::scale:
    case ScreenType::box:
    case ScreenType::shakeMenu:
        setBottomPanel(BottomPanel::none);
        break;
    default:
        break;
    }
}

// Where a flag has a toggle handler, the flag is cleared first so that the handler finds the mode
// already off. The envelope is released last, after hold and gate mode are off.
void NQAudioManager::stopPerformance()
{
    setIsPlayButtonOn(false);
    setIsGyroOn(false);
    handleGyroToggle();
    setIsHold(false);
    setIsGateMode(false);
    handleGateModeToggle();
    setIsLfoTimerRunning(false);
    m_boxMixer->setBypass(true); // a mixer keeps summing: the pads still sound
    m_env->noteOff();
    // setIsLfoTimerRunning() gives no notice of its own, so views learn of it through this one.
    // Several notices in one turn become a single publishedChanged.
    notePublished();
}

// Copies the whole set on each call, whichever field changed. Relaxed stores make each value whole
// but not the set: the callback may see a new tempo beside an old point.
void NQAudioManager::mirrorToCallbackState()
{
    auto &cb = m_callback;
    cb.isPlayButtonOn.store(m_isPlayButtonOn, std::memory_order_relaxed);
    cb.isHold.store(m_isHold, std::memory_order_relaxed);
    cb.isGyroOn.store(m_isGyroOn, std::memory_order_relaxed);
    cb.selectedChannel.store(m_selectedChannel, std::memory_order_relaxed);
    cb.rootNote.store(m_rootNote, std::memory_order_relaxed);
    cb.isGateMode.store(m_isGateMode, std::memory_order_relaxed);
    cb.soloSoundIndex.store(m_soloSoundIndex, std::memory_order_relaxed);
    cb.scale.store(rawValue(m_scale), std::memory_order_relaxed);
    cb.pointX.store(m_cureent_point.x(), std::memory_order_relaxed);
    cb.pointY.store(m_cureent_point.y(), std::memory_order_relaxed);
    cb.accelerationZ.store(m_accelerationData.z, std::memory_order_relaxed);
    cb.lfoIndex.store(m_lfoIndex, std::memory_order_relaxed);
    cb.tempo.store(m_tempo, std::memory_order_relaxed);
    cb.isDubDelay.store(m_isDubDelay, std::memory_order_relaxed);
    // The LFO index and dub delay just copied decide whether the timer's ticks have work, so its
    // sleep is reconsidered here.
    pauseIdleLfoTimer();
    // The loops run over the fixed atomic arrays, not the lists, whose length may differ. Missing
    // entries become false and surplus ones are ignored; the size test comes first to guard the
    // index.
    for (std::size_t i = 0; i < cb.activeChannel.size(); ++i) {
        cb.activeChannel[i].store(i < std::size_t(m_activeChannelArray.size()) && m_activeChannelArray[i],
                                  std::memory_order_relaxed);
        cb.sideChained[i].store(i < std::size_t(m_activeChannelsSideChainArr.size()) && m_activeChannelsSideChainArr[i],
                                std::memory_order_relaxed);
    }
    // A missing sound number reads as 0, and below a missing volume as 0.0, which is silence.
    for (std::size_t i = 0; i < cb.soundNumbers.size(); ++i)
        cb.soundNumbers[i].store(i < std::size_t(m_channelsSoundNumbers.size()) ? m_channelsSoundNumbers[i] : 0,
                                 std::memory_order_relaxed);
    for (std::size_t i = 0; i < cb.volumes.size(); ++i)
        cb.volumes[i].store(i < std::size_t(m_volArr.size()) ? m_volArr[i] : 0.0f, std::memory_order_relaxed);
    // Only the number of steps per bar is mirrored, not the steps: a bar of 8 steps stores 8.
    for (std::size_t c = 0; c < cb.barSteps.size(); ++c)
        for (std::size_t b = 0; b < cb.barSteps[c].size(); ++b) {
            // Bars that no longer exist are written as 0, so a shorter pattern leaves no old
            // counts behind. The channel is checked before the bar because the second test indexes
            // with it.
            const bool exists = c < m_channelsPatternsArr.size() && b < m_channelsPatternsArr[c].size();
            cb.barSteps[c][b].store(exists ? int(m_channelsPatternsArr[c][b].size()) : 0, std::memory_order_relaxed);
        }
}

