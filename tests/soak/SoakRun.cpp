#include "tests/soak/SoakRun.h"

#include "engine/AudioManager.h"
#include "engine/model/GrooveManager.h"
#include "engine/model/GrooveModel.h"
#include "engine/model/RhythmPatterns.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioFilePlayer.h"
#include "platform/audio/OutputTap.h"
#include "platform/dispatch/GlobalQueue.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/sequencer/SequencerTrack.h"
#include "platform/store/ModelContainer.h"
#include "platform/system/ConsoleLine.h"
#include "panels/TapTempoView_VM.h"
#include "performance/VaruzBoxView_VM.h"
#include "tests/support/Onsets.h"

#include <QPointF>
#include <QVariant>

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <sstream>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace soak {
namespace {

long residentKb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long peakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Tempos whose beat is a whole number of frames at 48 kHz, so a probe knows each kick's sample exactly; at
// faster ones the kicks pile up on each other too much for their onsets to be told apart.
constexpr int kProbeTempos[] = {60, 75, 80, 90, 96, 100, 120, 125, 128, 150};
constexpr std::int64_t kHitLatencyFrames = 512;
// A kick's body, in which no second onset is looked for (shorter than a beat at any probe tempo).
constexpr std::int64_t kKickBodyFrames = 4000;
constexpr std::int64_t kMaxKickLeadIn = 8;

class Performer
{
public:
    Performer(NQAudioManager &engine, tessarune::ManualClock &clock, tessarune::store::ModelContext &store,
              std::uint32_t seed)
        : m_engine(engine), m_clock(clock), m_store(store), m_random(seed)
    {
        m_tapTempo.setEngine(&engine);
        m_padBox.setEngine(&engine);
    }

    // One thing a player might do now; returns a word for the log of the last moves.
    const char *act()
    {
        NQAudioManager &e = m_engine;
        switch (below(28)) {
        case 0: case 1: case 2: { // a finger lands or moves, sometimes with a second one
            if (!e.isTouching())
                e.setIsTouching(true);
            const QPointF first(unit(), unit());
            const QVariant second = below(3) == 0 ? QVariant(QPointF(unit(), unit())) : QVariant();
            e.handleTouchChanged(second, first);
            return "touch";
        }
        case 3:
            if (e.isTouching())
                e.handleTouchEnded();
            return "lift";
        case 4: { // tilt samples, now and then not a number
            if (!e.isGyroOn()) {
                e.setIsGyroOn(true);
                e.handleGyroToggle();
            }
            const double nan = std::numeric_limits<double>::quiet_NaN();
            e.handleAcceleration(unit() * 2 - 1, unit() * 2 - 1, below(20) == 0 ? nan : -unit());
            return "tilt";
        }
        case 5:
            e.handleShake();
            return "shake";
        case 6:
            e.setGroove(below(6));
            return "groove";
        case 7:
            e.loadGroove(*GrooveManager::shared().fullListGrooveArr[std::size_t(below(8))]);
            return "load";
        case 8: case 9:
            e.setSelectedChannel(below(7));
            below(2) ? e.stepOn(below(4), below(8)) : e.stepOff(below(4), below(8));
            return "step";
        case 10: { // a bar's step count
            PatternStore store = e.channelsPatternsArr();
            const int channel = below(7);
            if (std::size_t(channel) < store.size() && !store[std::size_t(channel)].empty()) {
                auto &bar = store[std::size_t(channel)][std::size_t(below(int(store[std::size_t(channel)].size())))];
                bar.resize(std::size_t(1 + below(8)), 0);
                e.setChannelsPatternsArr(store);
                e.writeMidiPatterns();
            }
            return "bar";
        }
        case 11:
            e.setChannelPattern(below(7), below(e.patternsCount()));
            return "pattern";
        case 12: {
            QList<bool> active = e.activeChannelArray();
            if (!active.isEmpty())
                active[below(int(active.size()))] ^= true;
            e.setActiveChannelArray(active);
            return "mute";
        }
        case 25: { // a tap series: four taps a player's beat apart, or a last one too late to count; one
                   // series at a time, as one finger taps
            if (m_clock.now() < m_tappingUntil)
                return "tapping";
            const double apart = 0.2 + unit();
            const int taps = 3 + below(2);
            const double stretch = below(6) == 0 ? 2.5 : 1.0;
            for (int tap = 0; tap < taps; ++tap)
                m_clock.postAfter(std::chrono::milliseconds(std::int64_t(tap * apart * stretch * 1000)),
                                  [this] { m_tapTempo.tapTempoButtonTapped(); });
            m_tappingUntil = std::max(m_tappingUntil, m_clock.now() + taps * apart * stretch);
            return "tap";
        }
        case 26: // the pad box: a pad, a voice pad thrown away, the voices reloaded
            switch (below(3)) {
            case 0: m_padBox.padPressed(below(12)); break;
            case 1: m_padBox.deleteUserVoice(below(4)); break;
            default: m_padBox.reloadUserVoices(); break;
            }
            return "pad box";
        case 13: { // tempo, including nonsense
            const float tempos[] = {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(), 400.0f};
            e.setTempo(below(8) == 0 ? tempos[below(4)] : float(40 + below(260)));
            return "tempo";
        }
        case 14:
            e.setLfoIndex(float(below(8)) + float(unit()));
            return "lfo";
        case 15:
            e.setIsDubDelay(true);
            return "dub";
        case 16:
            e.boxListSamplers()[std::size_t(below(int(e.boxListSamplers().size())))]->play(60, 100);
            return "pad";
        case 17: // the pad box's delay as its buttons and knob set it
            m_padBox.setDelayTime(below(6));
            m_padBox.setDelayFeedbackMode(below(2));
            e.setBoxDelayDryWet(float(below(101)));
            return "delay";
        case 18:
            e.setBoxTimePitch(float(-1000 + below(4001)));
            e.setBoxTimePitchRate(float(0.25 + unit() * 3.75));
            return "shifter";
        case 19: {
            const int take = below(2);
            below(3) ? e.setBeforeStartRecording(take, true) : e.discardRecording(take);
            return "loop";
        }
        case 20:
            e.stopPerformance();
            return "stop";
        case 21:
            e.setScreenType(ScreenType(below(13)));
            e.setBottomPanel(BottomPanel(below(5)));
            return "screen";
        case 22:
            e.setIsPlayButtonOn(!e.isPlayButtonOn());
            if (e.isPlayButtonOn())
                e.sequencer().rewind();
            return "play";
        case 23:
            e.setIsGateMode(!e.isGateMode());
            e.handleGateModeToggle();
            e.setIsHold(below(2) == 1);
            return "gate";
        case 24:
            e.setSoloSoundIndex(below(8));
            e.applySoloSound();
            e.setScale(ScaleType(below(kScaleTypeCount)));
            e.setRootNote(below(12));
            return "sound";
        default: // now and then the player keeps the groove
            if (below(25) != 0)
                return "listen";
            save();
            return "save";
        }
    }

    // Saves one of the slots' grooves under a new name.
    void save()
    {
        const auto &grooveSlots = GrooveManager::shared().grooveArr;
        const Groove &g = *grooveSlots[std::size_t(below(int(grooveSlots.size())))];
        GrooveModel saved(QStringLiteral("Soak_%1").arg(++m_saved), g.volArr, g.soundNumbersArr, g.muteArr,
                          g.channelsPatternsArr);
        if (m_store.insert(saved.record()))
            m_savedNames.push_back(saved.name());
    }

    const std::vector<QString> &savedNames() const { return m_savedNames; }
    // Clock time by which every tap series started so far has been tapped out.
    double tappingUntil() const { return m_tappingUntil; }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_random); }

    NQAudioManager &m_engine;
    tessarune::ManualClock &m_clock;
    tessarune::store::ModelContext &m_store;
    std::mt19937 m_random;
    TapTempoView_VM m_tapTempo;
    VaruzBoxView_VM m_padBox;
    double m_tappingUntil = 0.0;
    int m_saved = 0;
    std::vector<QString> m_savedNames;
};

class Run
{
public:
    Run(const Settings &settings, Report &report) : m_settings(settings), m_report(report) {}

    void go()
    {
        tessarune::ScopedConsoleCapture quiet([](const QString &) {});
        EngineOptions options;
        options.device = EngineOptions::Device::Offline;
        options.inlineSequencerEvents = true;
        options.resourcesDirectory = m_settings.resourcesDirectory;
        options.documentsDirectory = m_settings.documentsDirectory;
        options.simulatedMotion = true;
        options.clock = m_clock;
        options.random = std::make_shared<tessarune::SeededRandom>(m_settings.seed);
        // A pristine copy of the probe groove: playing and storing into slots changes the shared ones.
        m_probeGroove.emplace(*GrooveManager::shared().fullListGrooveArr[0]);

        tessarune::store::ModelContainer store(GrooveModel::schema(), m_settings.storeFile);
        NQAudioManager engine(options);
        Performer performer(engine, *m_clock, store.mainContext(), m_settings.seed);
        m_frameRate = engine.engin().sampleRate();
        const auto totalBlocks = std::int64_t(m_settings.audioSeconds * m_frameRate / kBlockFrames);
        const auto probeEvery = std::int64_t(m_settings.probeEverySeconds * m_frameRate / kBlockFrames);
        const auto minuteBlocks = std::int64_t(60.0 * m_frameRate / kBlockFrames);
        std::mt19937 pace(m_settings.seed ^ 0x5eedu);

        performer.save(); // the player keeps the groove they start from, so even a short run has one to check
        for (std::int64_t block = 0; block < totalBlocks && ok(); ++block) {
            // A burst of one to four moves about every 100 ms of audio, as a busy player's hands go.
            if (std::uniform_int_distribution<int>(0, 36)(pace) == 0) {
                const int burst = std::uniform_int_distribution<int>(1, 4)(pace);
                for (int i = 0; i < burst && ok(); ++i) {
                    m_last = performer.act();
                    ++m_report.operations;
                }
            }
            renderBlock(engine);
            if (block == minuteBlocks)
                m_report.baselineHeapKb = heapLessTakesKb(engine);
            if (probeEvery > 0 && block > 0 && block % probeEvery == 0)
                probe(engine, performer);
        }
        tessarune::GlobalQueue::shared().waitIdle();
        m_clock->runMainQueue();
        m_report.finalHeapKb = heapLessTakesKb(engine);
        m_report.finalResidentKb = residentKb();
        m_report.peakResidentKb = peakResidentKb();
        m_report.savedGrooves = int(performer.savedNames().size());
        checkSaved(performer.savedNames());
    }

private:
    bool ok() const { return m_report.failures.empty(); }

    // The heap in use (freed memory the allocator keeps for later is not), less what the loop takes hold.
    static long heapLessTakesKb(const NQAudioManager &engine)
    {
        const struct mallinfo2 heap = mallinfo2();
        const std::size_t takes = engine.player(0).bytesHeld() + engine.player(1).bytesHeld();
        return long((heap.uordblks + heap.hblkhd - takes) / 1024);
    }

    void fail(const std::string &what)
    {
        if (!ok())
            return;
        std::ostringstream line;
        line << what << " (block " << m_report.blocks << ", " << double(m_report.blocks) * kBlockFrames / m_frameRate
             << " s of audio, last move: " << m_last << ", seed " << m_settings.seed << ")";
        m_report.failures.push_back(line.str());
    }

    void renderBlock(NQAudioManager &engine)
    {
        const std::vector<float> out = engine.engin().renderOffline(kBlockFrames);
        for (float sample : out)
            if (!std::isfinite(sample) || std::abs(sample) > kSampleLimit) {
                fail("an output sample of " + std::to_string(sample));
                break;
            }
        engine.deliverSequencerEvents();
        m_clock->advance(double(kBlockFrames) / m_frameRate);
        m_report.maxMainQueueBacklog = std::max(m_report.maxMainQueueBacklog, m_clock->pendingMainQueue());
        if (m_clock->pendingMainQueue() > kMainQueueLimit)
            fail("a main-queue backlog of " + std::to_string(m_clock->pendingMainQueue()));
        m_clock->runMainQueue();
        ++m_report.blocks;
    }

    // The player puts the groove down and plays one kick a beat at a probe tempo: every kick must start on its
    // own sample.
    void probe(NQAudioManager &engine, const Performer &performer)
    {
        // A tap series still being tapped would set its own tempo: the player finishes it first.
        while (m_clock->now() < performer.tappingUntil() && ok())
            renderBlock(engine);
        ++m_report.probes;
        const int tempo = kProbeTempos[m_report.probes % std::size(kProbeTempos)];
        if (engine.isTouching())
            engine.handleTouchEnded();
        engine.stopPerformance();
        engine.setIsDubDelay(false);
        engine.setLfoIndex(0.0f);
        engine.loadGroove(*m_probeGroove);
        engine.setBeatLoopIndex(0);
        // The drum bus clean and at full level for the probe; the player's own settings come back after it.
        const float reverb = engine.drumsReverbDryWet(), cutoff = engine.drumsCutoff();
        const float resonance = engine.drumsResonance(), volume = engine.drumsMixerVolume();
        engine.setDrumsReverbDryWet(0.0f);
        engine.setDrumsCutoff(20000.0f);
        engine.setDrumsResonance(0.05f);
        engine.setDrumsMixerVolume(1.0f);
        engine.setTempo(float(tempo));
        const auto tap = std::make_shared<tessarune::audio::OutputTap>(engine.drumsOutput(), kBlockFrames);
        engine.engin().addTap(tap);
        // Let every earlier sound die away, then start from beat 0.
        for (int i = 0; i < int(2.0 * m_frameRate / kBlockFrames); ++i)
            renderBlock(engine);
        engine.setIsPlayButtonOn(true);
        engine.sequencer().rewind();
        const std::int64_t start = engine.engin().sampleTime();
        const std::int64_t beat = std::int64_t(std::llround(m_frameRate * 60.0 / tempo));
        std::vector<float> heard;
        const int blocks = int((4 * beat + 2 * kHitLatencyFrames) / kBlockFrames);
        for (int i = 0; i < blocks && ok(); ++i) {
            renderBlock(engine);
            const auto latest = tap->latest();
            heard.insert(heard.end(), latest.end() - kBlockFrames, latest.end());
        }
        engine.engin().removeTap(tap);
        engine.setDrumsReverbDryWet(reverb);
        engine.setDrumsCutoff(cutoff);
        engine.setDrumsResonance(resonance);
        engine.setDrumsMixerVolume(volume);
        // The hits come out the same few frames after their grid samples at every tempo (the sound file's own
        // lead-in); the first probe, on a fresh engine, finds that.
        std::vector<std::int64_t> onsets = testsupport::hitOnsets(heard, kKickBodyFrames);
        for (auto &onset : onsets)
            onset += start;
        std::vector<std::int64_t> grid;
        for (std::int64_t hit = start + kHitLatencyFrames; hit < start + std::int64_t(heard.size()); hit += beat)
            grid.push_back(hit);
        if (!m_kickLeadIn && onsets.size() == grid.size() && onsets[0] - grid[0] >= 0 &&
            onsets[0] - grid[0] <= kMaxKickLeadIn)
            m_kickLeadIn = onsets[0] - grid[0];
        std::vector<std::int64_t> expected = grid;
        for (auto &hit : expected)
            hit += m_kickLeadIn.value_or(0);
        noteHitErrors(onsets, expected);
        if (onsets != expected) {
            std::ostringstream line;
            line << "kicks at " << tempo << " BPM off the grid: heard";
            for (auto f : onsets)
                line << ' ' << f - start;
            line << ", expected";
            for (auto f : expected)
                line << ' ' << f - start;
            fail(line.str());
        }
    }

    void noteHitErrors(const std::vector<std::int64_t> &onsets, const std::vector<std::int64_t> &expected)
    {
        for (const std::int64_t hit : expected) {
            std::int64_t nearest = -1;
            for (const std::int64_t onset : onsets)
                if (nearest < 0 || std::abs(onset - hit) < nearest)
                    nearest = std::abs(onset - hit);
            if (nearest < 0 || m_report.worstHitErrorFrames < 0)
                m_report.worstHitErrorFrames = -1;
            else
                m_report.worstHitErrorFrames = std::max(m_report.worstHitErrorFrames, nearest);
        }
    }

    void checkSaved(const std::vector<QString> &names)
    {
        tessarune::store::ModelContainer reopened(GrooveModel::schema(), m_settings.storeFile);
        std::vector<QString> found;
        for (const auto &record : reopened.mainContext().fetchAll())
            if (const auto model = GrooveModel::fromRecord(record))
                found.push_back(model->name());
        for (const QString &name : names)
            if (std::find(found.begin(), found.end(), name) == found.end())
                fail("the saved groove " + name.toStdString() + " is gone from the store");
    }

    const Settings &m_settings;
    Report &m_report;
    std::shared_ptr<tessarune::ManualClock> m_clock = std::make_shared<tessarune::ManualClock>();
    std::optional<Groove> m_probeGroove;
    std::optional<std::int64_t> m_kickLeadIn;
    double m_frameRate = 48000.0;
    const char *m_last = "none";
};

} // namespace

Report run(const Settings &settings)
{
    Report report;
    Run(settings, report).go();
    return report;
}

} // namespace soak
