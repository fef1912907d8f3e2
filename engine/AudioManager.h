#pragma once
// NQAudioManager: the app's one engine object and the store of all musical and screen state.
// Views reach it typed, as `conductor` (QML module Tessarune.Engine; every view holds it as a required property).
// Interface names are kept as the rest of the app knows them, misspellings included (cureent_point,
// channelsPatternIndexs, engin, soloSamplersfilter): views, stored grooves and tests rely on them.
//
// Threads: everything here belongs to the main thread unless its comment says otherwise. A published
// property's setter stores the value, signals, then runs the property's change handler, on every assignment
// (equal values too), never for the initial value. Fields that the note callback reads off the main thread are
// mirrored into atomics (CallbackState, engine/CallbackState.h) by their setters; the callback never reads the Qt
// values. The graph's nodes and voices are the private base EngineNodes (engine/EngineNodes.h).
// Plain fields that views read notify through publishedChanged, sent at most once per turn of the main queue.
// Time and chance come from the clock and random source of EngineOptions, so tests can step and seed them.

#include "engine/CallbackState.h"
#include "engine/EngineNodes.h"
#include "engine/EngineOptions.h"
#include "engine/EngineTypes.h"
#include "engine/NQSampler.h"
#include "engine/PatternSteps.h"
#include "engine/VoiceData.h"
#include "engine/model/Groove.h"
#include "engine/model/ScaleType.h"
#include "platform/audio/generators/Wavetable.h"
#include "platform/motion/MotionManager.h"
#include "platform/sequencer/SequenceEvent.h"
#include "platform/dispatch/Clock.h"
#include "platform/system/RandomSource.h"

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariant>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>


class NQAudioManager : public QObject, private EngineNodes
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The engine is made once by the app and handed to every view as conductor")
    Q_PROPERTY(double lfoValue READ lfoValue WRITE setLfoValue NOTIFY lfoValueChanged FINAL)
    Q_PROPERTY(QList<int> channelsSoundNumbers READ channelsSoundNumbers WRITE setChannelsSoundNumbers NOTIFY channelsSoundNumbersChanged FINAL)
    Q_PROPERTY(QList<bool> activeChannelArray READ activeChannelArray WRITE setActiveChannelArray NOTIFY activeChannelArrayChanged FINAL)
    Q_PROPERTY(QList<bool> activeChannelsSideChainArr READ activeChannelsSideChainArr WRITE setActiveChannelsSideChainArr NOTIFY activeChannelsSideChainArrChanged FINAL)
    Q_PROPERTY(QList<int> channelsPatternIndexs READ channelsPatternIndexs WRITE setChannelsPatternIndexs NOTIFY channelsPatternIndexsChanged FINAL)
    Q_PROPERTY(double pitch READ pitch WRITE setPitch NOTIFY pitchChanged FINAL)
    Q_PROPERTY(double yaw READ yaw WRITE setYaw NOTIFY yawChanged FINAL)
    Q_PROPERTY(double roll READ roll WRITE setRoll NOTIFY rollChanged FINAL)
    Q_PROPERTY(bool makeContentDark READ makeContentDark WRITE setMakeContentDark NOTIFY makeContentDarkChanged FINAL)
    Q_PROPERTY(DisplayBarBeat displayBarBeat READ displayBarBeat WRITE setDisplayBarBeat NOTIFY displayBarBeatChanged FINAL)
    Q_PROPERTY(int soloSoundIndex READ soloSoundIndex WRITE setSoloSoundIndex NOTIFY soloSoundIndexChanged FINAL)
    Q_PROPERTY(bool isDubDelay READ isDubDelay WRITE setIsDubDelay NOTIFY isDubDelayChanged FINAL)
    Q_PROPERTY(float lfoIndex READ lfoIndex WRITE setLfoIndex NOTIFY lfoIndexChanged FINAL)
    Q_PROPERTY(bool muteRecPlayer READ muteRecPlayer WRITE setMuteRecPlayer NOTIFY muteRecPlayerChanged FINAL)
    Q_PROPERTY(bool muteRecPlayer2 READ muteRecPlayer2 WRITE setMuteRecPlayer2 NOTIFY muteRecPlayer2Changed FINAL)
    Q_PROPERTY(QList<float> volArr READ volArr WRITE setVolArr NOTIFY volArrChanged FINAL)
    Q_PROPERTY(ScaleTypes::ScaleType scale READ scale WRITE setScale NOTIFY scaleChanged FINAL)
    Q_PROPERTY(bool lightTheGateButton READ lightTheGateButton WRITE setLightTheGateButton NOTIFY lightTheGateButtonChanged FINAL)
    Q_PROPERTY(int grooveIndex READ grooveIndex WRITE setGrooveIndex NOTIFY grooveIndexChanged FINAL)
    Q_PROPERTY(QPointF cureent_point READ cureent_point WRITE setCureent_point NOTIFY cureent_pointChanged FINAL)
    Q_PROPERTY(QVariant secondary_point READ secondary_point WRITE setSecondary_point NOTIFY secondary_pointChanged FINAL)
    Q_PROPERTY(float tempo READ tempo WRITE setTempo NOTIFY tempoChanged FINAL)
    Q_PROPERTY(int rootNote READ rootNote WRITE setRootNote NOTIFY rootNoteChanged FINAL)
    Q_PROPERTY(bool isGyroOn READ isGyroOn WRITE setIsGyroOn NOTIFY isGyroOnChanged FINAL)
    Q_PROPERTY(bool isHold READ isHold WRITE setIsHold NOTIFY isHoldChanged FINAL)
    Q_PROPERTY(bool isGateMode READ isGateMode WRITE setIsGateMode NOTIFY isGateModeChanged FINAL)
    Q_PROPERTY(bool isPlayButtonOn READ isPlayButtonOn WRITE setIsPlayButtonOn NOTIFY isPlayButtonOnChanged FINAL)
    Q_PROPERTY(Navigation::ScreenType screenType READ screenType WRITE setScreenType NOTIFY screenTypeChanged FINAL)
    Q_PROPERTY(Navigation::BottomPanel bottomPanel READ bottomPanel WRITE setBottomPanel NOTIFY bottomPanelChanged FINAL)
    Q_PROPERTY(bool isGyroChangeScaleButtonOn READ isGyroChangeScaleButtonOn WRITE setIsGyroChangeScaleButtonOn NOTIFY isGyroChangeScaleButtonOnChanged FINAL)
    Q_PROPERTY(bool isGyroChangeGrooveButtonOn READ isGyroChangeGrooveButtonOn WRITE setIsGyroChangeGrooveButtonOn NOTIFY isGyroChangeGrooveButtonOnChanged FINAL)
    Q_PROPERTY(bool isGyroLeadSoundButtonOn READ isGyroLeadSoundButtonOn WRITE setIsGyroLeadSoundButtonOn NOTIFY isGyroLeadSoundButtonOnChanged FINAL)
    Q_PROPERTY(bool isGyroToggleGrooveButtonOn READ isGyroToggleGrooveButtonOn WRITE setIsGyroToggleGrooveButtonOn NOTIFY isGyroToggleGrooveButtonOnChanged FINAL)
    Q_PROPERTY(bool isGyroMenuGateModeButtonOn READ isGyroMenuGateModeButtonOn WRITE setIsGyroMenuGateModeButtonOn NOTIFY isGyroMenuGateModeButtonOnChanged FINAL)
    Q_PROPERTY(bool isGyroLeadPatternButtonOn READ isGyroLeadPatternButtonOn WRITE setIsGyroLeadPatternButtonOn NOTIFY isGyroLeadPatternButtonOnChanged FINAL)
    Q_PROPERTY(bool isGyroActiveSolosButtonOn READ isGyroActiveSolosButtonOn WRITE setIsGyroActiveSolosButtonOn NOTIFY isGyroActiveSolosButtonOnChanged FINAL)
    Q_PROPERTY(bool isGyroLFOButtonOn READ isGyroLFOButtonOn WRITE setIsGyroLFOButtonOn NOTIFY isGyroLFOButtonOnChanged FINAL)
    Q_PROPERTY(bool isGyroRandVoiceButtonOn READ isGyroRandVoiceButtonOn WRITE setIsGyroRandVoiceButtonOn NOTIFY isGyroRandVoiceButtonOnChanged FINAL)
    Q_PROPERTY(float boxTimePitch READ boxTimePitch WRITE setBoxTimePitch NOTIFY boxTimePitchChanged FINAL)
    Q_PROPERTY(float boxTimePitchRate READ boxTimePitchRate WRITE setBoxTimePitchRate NOTIFY boxTimePitchRateChanged FINAL)
    Q_PROPERTY(float boxDelayFeedback READ boxDelayFeedback WRITE setBoxDelayFeedback NOTIFY boxDelayFeedbackChanged FINAL)
    Q_PROPERTY(float boxDelayTime READ boxDelayTime WRITE setBoxDelayTime NOTIFY boxDelayTimeChanged FINAL)
    Q_PROPERTY(float boxDelayDryWet READ boxDelayDryWet WRITE setBoxDelayDryWet NOTIFY boxDelayDryWetChanged FINAL)
    Q_PROPERTY(float boxMixerVolume READ boxMixerVolume WRITE setBoxMixerVolume NOTIFY boxMixerVolumeChanged FINAL)
    Q_PROPERTY(float cutoff READ cutoff WRITE setCutoff NOTIFY cutoffChanged FINAL)
    Q_PROPERTY(float resonance READ resonance WRITE setResonance NOTIFY resonanceChanged FINAL)
    Q_PROPERTY(float drumsCutoff READ drumsCutoff WRITE setDrumsCutoff NOTIFY drumsCutoffChanged FINAL)
    Q_PROPERTY(float drumsResonance READ drumsResonance WRITE setDrumsResonance NOTIFY drumsResonanceChanged FINAL)
    Q_PROPERTY(float soloMixerVolume READ soloMixerVolume WRITE setSoloMixerVolume NOTIFY soloMixerVolumeChanged FINAL)
    Q_PROPERTY(float drumsMixerVolume READ drumsMixerVolume WRITE setDrumsMixerVolume NOTIFY drumsMixerVolumeChanged FINAL)
    Q_PROPERTY(bool isSoloReverbOn READ isSoloReverbOn WRITE setIsSoloReverbOn NOTIFY isSoloReverbOnChanged FINAL)
    Q_PROPERTY(float drumsReverbDryWet READ drumsReverbDryWet WRITE setDrumsReverbDryWet NOTIFY drumsReverbDryWetChanged FINAL)
    Q_PROPERTY(float reverbDryWet READ reverbDryWet WRITE setReverbDryWet NOTIFY reverbDryWetChanged FINAL)
    Q_PROPERTY(Acceleration accelerationData READ accelerationData WRITE setAccelerationData NOTIFY accelerationDataChanged FINAL)
    Q_PROPERTY(int beatLoopIndex READ beatLoopIndex WRITE setBeatLoopIndex NOTIFY beatLoopIndexChanged FINAL)
    Q_PROPERTY(int selectedChannel READ selectedChannel WRITE setSelectedChannel NOTIFY selectedChannelChanged FINAL)
    Q_PROPERTY(QVariantList channelsPatternsArr READ channelsPatternsArrVariant WRITE setChannelsPatternsArrVariant NOTIFY channelsPatternsArrChanged FINAL)
    Q_PROPERTY(QString grooveName READ grooveName WRITE setGrooveName NOTIFY grooveNameChanged FINAL)
    // The steps cell by cell, without building lists: steps.revision, steps.step(channel, bar, step).
    Q_PROPERTY(PatternSteps *steps READ steps CONSTANT FINAL)

    // Plain fields that views read; publishedChanged comes at most once per turn of the main queue, after any
    // published change, so a binding re-runs once however many setters ran.
    Q_PROPERTY(bool isTouching READ isTouching NOTIFY publishedChanged FINAL)
    Q_PROPERTY(bool isLfoTimerRunning READ isLfoTimerRunning WRITE setIsLfoTimerRunning NOTIFY publishedChanged FINAL)
    Q_PROPERTY(int gyroExtraSoloSoundIndex READ gyroExtraSoloSoundIndex WRITE setGyroExtraSoloSoundIndex NOTIFY publishedChanged FINAL)
    Q_PROPERTY(bool beforeStartRecording READ beforeStartRecording NOTIFY publishedChanged FINAL)
    Q_PROPERTY(bool isSoloRecording READ isSoloRecording NOTIFY publishedChanged FINAL)
    Q_PROPERTY(bool isRecordingDone READ isRecordingDone NOTIFY publishedChanged FINAL)
    Q_PROPERTY(bool beforeStart_2_Recording READ beforeStart_2_Recording NOTIFY publishedChanged FINAL)
    Q_PROPERTY(bool isSolo_2_Recording READ isSolo_2_Recording NOTIFY publishedChanged FINAL)
    Q_PROPERTY(bool isRecording_2_Done READ isRecording_2_Done NOTIFY publishedChanged FINAL)
    Q_PROPERTY(int patternsCount READ patternsCount CONSTANT FINAL)
    Q_PROPERTY(QList<QColor> playHeadColorArray READ playHeadColorArray CONSTANT FINAL)
    Q_PROPERTY(int playHeadColorIndex READ playHeadColorIndex NOTIFY publishedChanged FINAL)

public:
    explicit NQAudioManager(QObject *parent = nullptr);
    explicit NQAudioManager(const EngineOptions &options, QObject *parent = nullptr);
    ~NQAudioManager() override;

    // Published properties.
    double lfoValue() const { return m_lfoValue; }
    void setLfoValue(double value);
    const QList<int> &channelsSoundNumbers() const { return m_channelsSoundNumbers; }
    void setChannelsSoundNumbers(const QList<int> &value);
    const QList<bool> &activeChannelArray() const { return m_activeChannelArray; }
    void setActiveChannelArray(const QList<bool> &value);
    const QList<bool> &activeChannelsSideChainArr() const { return m_activeChannelsSideChainArr; }
    void setActiveChannelsSideChainArr(const QList<bool> &value);
    const QList<int> &channelsPatternIndexs() const { return m_channelsPatternIndexs; }
    void setChannelsPatternIndexs(const QList<int> &value);
    double pitch() const { return m_pitch; }
    void setPitch(double value);
    double yaw() const { return m_yaw; }
    void setYaw(double value);
    double roll() const { return m_roll; }
    void setRoll(double value);
    bool makeContentDark() const { return m_makeContentDark; }
    void setMakeContentDark(bool value);
    const DisplayBarBeat &displayBarBeat() const { return m_displayBarBeat; }
    void setDisplayBarBeat(const DisplayBarBeat &value);
    int soloSoundIndex() const { return m_soloSoundIndex; }
    void setSoloSoundIndex(int value);
    bool isDubDelay() const { return m_isDubDelay; }
    void setIsDubDelay(bool value);
    float lfoIndex() const { return m_lfoIndex; }
    void setLfoIndex(float value);
    bool muteRecPlayer() const { return m_muteRecPlayer; }
    void setMuteRecPlayer(bool value);
    bool muteRecPlayer2() const { return m_muteRecPlayer2; }
    void setMuteRecPlayer2(bool value);
    const QList<float> &volArr() const { return m_volArr; }
    void setVolArr(const QList<float> &value);
    ScaleType scale() const { return m_scale; }
    void setScale(ScaleType value);
    bool lightTheGateButton() const { return m_lightTheGateButton; }
    void setLightTheGateButton(bool value);
    int grooveIndex() const { return m_grooveIndex; }
    void setGrooveIndex(int value);
    const QPointF &cureent_point() const { return m_cureent_point; }
    void setCureent_point(const QPointF &value);
    const QVariant &secondary_point() const { return m_secondary_point; }
    void setSecondary_point(const QVariant &value);
    float tempo() const { return m_tempo; }
    void setTempo(float value);
    int rootNote() const { return m_rootNote; }
    void setRootNote(int value);
    bool isGyroOn() const { return m_isGyroOn; }
    void setIsGyroOn(bool value);
    bool isHold() const { return m_isHold; }
    void setIsHold(bool value);
    bool isGateMode() const { return m_isGateMode; }
    void setIsGateMode(bool value);
    bool isPlayButtonOn() const { return m_isPlayButtonOn; }
    void setIsPlayButtonOn(bool value);
    ScreenType screenType() const { return m_screenType; }
    void setScreenType(ScreenType value);
    BottomPanel bottomPanel() const { return m_bottomPanel; }
    void setBottomPanel(BottomPanel value);
    bool isGyroChangeScaleButtonOn() const { return m_isGyroChangeScaleButtonOn; }
    void setIsGyroChangeScaleButtonOn(bool value);
    bool isGyroChangeGrooveButtonOn() const { return m_isGyroChangeGrooveButtonOn; }
    void setIsGyroChangeGrooveButtonOn(bool value);
    bool isGyroLeadSoundButtonOn() const { return m_isGyroLeadSoundButtonOn; }
    void setIsGyroLeadSoundButtonOn(bool value);
    bool isGyroToggleGrooveButtonOn() const { return m_isGyroToggleGrooveButtonOn; }
    void setIsGyroToggleGrooveButtonOn(bool value);
    bool isGyroMenuGateModeButtonOn() const { return m_isGyroMenuGateModeButtonOn; }
    void setIsGyroMenuGateModeButtonOn(bool value);
    bool isGyroLeadPatternButtonOn() const { return m_isGyroLeadPatternButtonOn; }
    void setIsGyroLeadPatternButtonOn(bool value);
    bool isGyroActiveSolosButtonOn() const { return m_isGyroActiveSolosButtonOn; }
    void setIsGyroActiveSolosButtonOn(bool value);
    bool isGyroLFOButtonOn() const { return m_isGyroLFOButtonOn; }
    void setIsGyroLFOButtonOn(bool value);
    bool isGyroRandVoiceButtonOn() const { return m_isGyroRandVoiceButtonOn; }
    void setIsGyroRandVoiceButtonOn(bool value);
    float boxTimePitch() const { return m_boxTimePitch; }
    void setBoxTimePitch(float value);
    float boxTimePitchRate() const { return m_boxTimePitchRate; }
    void setBoxTimePitchRate(float value);
    float boxDelayFeedback() const { return m_boxDelayFeedback; }
    void setBoxDelayFeedback(float value);
    float boxDelayTime() const { return m_boxDelayTime; }
    void setBoxDelayTime(float value);
    float boxDelayDryWet() const { return m_boxDelayDryWet; }
    void setBoxDelayDryWet(float value);
    float boxMixerVolume() const { return m_boxMixerVolume; }
    void setBoxMixerVolume(float value);
    float cutoff() const { return m_cutoff; }
    void setCutoff(float value);
    float resonance() const { return m_resonance; }
    void setResonance(float value);
    float drumsCutoff() const { return m_drumsCutoff; }
    void setDrumsCutoff(float value);
    float drumsResonance() const { return m_drumsResonance; }
    void setDrumsResonance(float value);
    float soloMixerVolume() const { return m_soloMixerVolume; }
    void setSoloMixerVolume(float value);
    float drumsMixerVolume() const { return m_drumsMixerVolume; }
    void setDrumsMixerVolume(float value);
    bool isSoloReverbOn() const { return m_isSoloReverbOn; }
    void setIsSoloReverbOn(bool value);
    float drumsReverbDryWet() const { return m_drumsReverbDryWet; }
    void setDrumsReverbDryWet(float value);
    float reverbDryWet() const { return m_reverbDryWet; }
    void setReverbDryWet(float value);
    const Acceleration &accelerationData() const { return m_accelerationData; }
    void setAccelerationData(const Acceleration &value);
    int beatLoopIndex() const { return m_beatLoopIndex; }
    void setBeatLoopIndex(int value);
    int selectedChannel() const { return m_selectedChannel; }
    void setSelectedChannel(int value);
    const PatternStore &channelsPatternsArr() const { return m_channelsPatternsArr; }
    void setChannelsPatternsArr(const PatternStore &value);
    QVariantList channelsPatternsArrVariant() const;
    void setChannelsPatternsArrVariant(const QVariantList &value);
    const QString &grooveName() const { return m_grooveName; }
    void setGrooveName(const QString &value);

    // Pattern reads for the views, without building lists. Out of range reads 0.
    PatternSteps *steps() const { return m_steps; }
    int patternsRevision() const { return m_steps->revision(); }
    int step(int channel, int bar, int step) const { return m_steps->step(channel, bar, step); }
    int stepCount(int channel, int bar) const { return m_steps->stepCount(channel, bar); }
    int channelBarCount(int channel) const { return m_steps->barCount(channel); }

    // Plain fields.
    bool isTouching() const { return m_callback.isTouching.load(std::memory_order_relaxed); }
    bool isLfoTimerRunning() const { return m_isLfoTimerRunning.load(std::memory_order_relaxed); }
    // The "LFO" pedal writes it directly: no change handler, and no notice of its own (views show it at the
    // next published change).
    void setIsLfoTimerRunning(bool value);
    bool beforeStartRecording() const { return m_takes[0].armed.load(); }
    bool isSoloRecording() const { return m_takes[0].recording.load(); }
    bool isRecordingDone() const { return m_takes[0].done.load(); }
    bool beforeStart_2_Recording() const { return m_takes[1].armed.load(); }
    bool isSolo_2_Recording() const { return m_takes[1].recording.load(); }
    bool isRecording_2_Done() const { return m_takes[1].done.load(); }
    int patternsCount() const { return m_patternsCount; }

    // Navigation: after every write of screenType.
    Q_INVOKABLE void handleScreenChange();
    // Puts the performance back to rest without stopping audio.
    Q_INVOKABLE void stopPerformance();
    // Applies the random changes enabled in the shake menu.
    Q_INVOKABLE void handleShake();

    // Drums: plays drum channel 0-5 once, at an engine sample time or at the next block.
    void playDrumChannel(int channel, std::int64_t atSampleTime = -1);
    Q_INVOKABLE void playDrumChannelNow(int channel) { playDrumChannel(channel); }

    // Patterns and the looping sequence.
    Q_INVOKABLE void setChannelPattern(int channel, int patternIndex);
    Q_INVOKABLE void stepOn(int bar, int step);
    Q_INVOKABLE void stepOff(int bar, int step);
    Q_INVOKABLE void writeMidiPatterns();
    void writeChannelMidiPattern(int channel, const std::vector<std::vector<int>> &bars);

    // Grooves.
    Q_INVOKABLE void setGroove(int slot);
    void loadGroove(const Groove &groove);

    // Loop takes 1 and 2 (take 0 and 1 here), armed and thrown away by the loop screen.
    Q_INVOKABLE void setBeforeStartRecording(int take, bool armed);
    Q_INVOKABLE void discardRecording(int take);

    // Lead voices and gate mode.
    static std::array<tessarune::audio::Wavetable, 4> makeMorphingTables();
    void noteOn(int note);
    Q_INVOKABLE void noteOnFromView(int note) { noteOn(note); }
    Q_INVOKABLE void applySoloSound();
    Q_INVOKABLE void handleGateModeToggle();
    void retriggerGateNote(int status);
    void applyMorphingVoice();
    void applyOscillatorVoice();
    void applyPwmVoice();
    void applyMixVoice();
    void applyVocalVoice();
    void applySawVoice();

    // Tilt mode; motion updates start and stop with it.
    Q_INVOKABLE void handleGyroToggle();
    // --- Motion and touch (tilt, shake, touch performance) ---
    void startMotionUpdates();
    // Accelerometer samples, on the main queue; a sample that is not a number is dropped.
    void handleAcceleration(double x, double y, double z);
    void applyTilt(double x, double y, double z);
    // Device-motion samples, on queue().
    void handleDeviceMotion(const std::optional<tessarune::DeviceMotion> &motion);
    // The touch surface: every change of the first two fingers while the first is down (points 0-1 from the
    // top left; second is a point or null), and once when the last finger leaves.
    Q_INVOKABLE void handleTouchChanged(const QVariant &second, const QPointF &first);
    // Global queue. `touch` is the touch the note belongs to: a note that comes after that touch has ended
    // (the queue runs late) is dropped, so a release always has the last word.
    void playTouchNote(int octave, double x, double y, std::uint64_t touch);
    Q_INVOKABLE void handleTouchEnded();
    // Set by the touch surface when the first finger lands.
    Q_INVOKABLE void setIsTouching(bool value);
    const QList<QColor> &playHeadColorArray() const { return m_playHeadColorArray; }
    int playHeadColorIndex() const { return m_playHeadColorIndex; }
    // The trail tints in their order: purple, indigo, red, green, blue, orange, cyan, red, yellow, mint, pink.
    static QList<QColor> defaultPlayHeadColors();
    tessarune::MotionManager &motionManager() const { return *m_motionManager; }
    tessarune::GlobalQueue &queue() const { return *m_queue; }
    // Time, timers and the main queue of the engine and its views (EngineOptions::clock).
    tessarune::Clock &clock() const { return *m_clock; }
    // The clock for work that may outlive a view and post back later (a microphone's answer).
    std::shared_ptr<tessarune::Clock> sharedClock() const { return m_clock; }
    // The folder of the user's voice recordings.
    const QString &documentsDirectory() const { return m_options.documentsDirectory; }
    // --- end of motion and touch ---

    // Observer of rootNote.
    void logRootNote();

    // Voice records, as the last note left them.
    const MorphingOscillatorData &data() const { return m_data; }
    const MorphingOscillatorData &oscData_2() const { return m_oscData_2; }
    const MorphingOscillatorData &oscData_3() const { return m_oscData_3; }
    const MorphingOscillatorData &oscData_4_mix() const { return m_oscData_4_mix; }
    const vocalOscillatorData &vocalData() const { return m_vocalData; }
    const sawOscillatorsData &sawData() const { return m_sawData; }
    int gyroExtraSoloSoundIndex() const { return m_gyroExtraSoloSoundIndex.load(); }
    // Plain field, written by the lead-sound buttons (-1: none); no change handler.
    void setGyroExtraSoloSoundIndex(int value) { m_gyroExtraSoloSoundIndex.store(value); }

    // LFO and dub delay.
    void startLfoTimer();
    void stopLfoTimer();
    void lfoTick();
    // The timer's ticks do nothing while neither the LFO nor the dub delay runs, so it sleeps meanwhile.
    void pauseIdleLfoTimer();
    void stepDubDelay();
    Q_INVOKABLE void resetBoxTimePitch();

    // The sound system, for the views' plots and for tests.
    tessarune::audio::AudioEngine &engin() const { return *m_engin; }
    tessarune::sequencer::SequencerTrack &sequencer() const { return *m_sequencer; }
    const std::vector<std::unique_ptr<NQSampler>> &soloSamplers() const { return m_soloSamplers; }
    const std::vector<std::unique_ptr<NQSampler>> &listSamplers() const { return m_listSamplers; }
    const std::vector<std::unique_ptr<NQSampler>> &boxListSamplers() const { return m_boxListSamplers; }
    tessarune::audio::Mixer &soloMixer() const { return *m_soloMixer; }
    tessarune::audio::Mixer &drumsMixer() const { return *m_drumsMixer; }
    tessarune::audio::Mixer &boxMixer() const { return *m_boxMixer; }
    tessarune::audio::effects::MoogLadderFilter &filter() const { return *m_filter; }
    tessarune::audio::effects::MoogLadderFilter &soloSamplersfilter() const { return *m_soloSamplersfilter; }
    tessarune::audio::effects::MoogLadderFilter &drumsFilter() const { return *m_drumsFilter; }
    tessarune::audio::effects::AmplitudeEnvelope &env() const { return *m_env; }
    tessarune::audio::effects::Reverb &soloReverb() const { return *m_soloReverb; }
    tessarune::audio::effects::Reverb &drumsReverb() const { return *m_drumsReverb; }
    tessarune::audio::effects::Delay &boxDelay() const { return *m_boxDelay; }
    tessarune::audio::TimePitch &boxTimePitchFX() const { return *m_boxTimePitchFX; }
    tessarune::audio::MorphingOscillator &osc(int i) const { return *m_osc[std::size_t(i)]; }
    tessarune::audio::TableOscillator &osc_2(int i) const { return *m_osc_2[std::size_t(i)]; }
    tessarune::audio::PulseWidthOscillator &osc_3() const { return *m_osc_3; }
    tessarune::audio::VocalTract &voc() const { return *m_voc; }
    tessarune::audio::TableOscillator &saw(int i) const { return *m_saw[std::size_t(i)]; }
    tessarune::audio::PinkNoise &pinkNoise() const { return *m_pinkNoise; }
    tessarune::audio::WhiteNoise &whiteNoise() const { return *m_whiteNoise; }
    // The drum chain's output (after its reverb) and the lead output, for plots and tests.
    std::shared_ptr<tessarune::audio::Node> drumsOutput() const;
    std::shared_ptr<tessarune::audio::Node> leadOutput() const;
    tessarune::audio::AudioFilePlayer &player(int take) const { return take == 0 ? *m_player : *m_player_2; }
    tessarune::audio::NodeRecorder *recorder() const { return m_recorder.get(); }
    int barCount() const { return m_barCount.load(); }
    // Inline sequencer events only: hands the events rendered so far to the note callback.
    void deliverSequencerEvents();

signals:
    void lfoValueChanged();
    void channelsSoundNumbersChanged();
    void activeChannelArrayChanged();
    void activeChannelsSideChainArrChanged();
    void channelsPatternIndexsChanged();
    void pitchChanged();
    void yawChanged();
    void rollChanged();
    void makeContentDarkChanged();
    void displayBarBeatChanged();
    void soloSoundIndexChanged();
    void isDubDelayChanged();
    void lfoIndexChanged();
    void muteRecPlayerChanged();
    void muteRecPlayer2Changed();
    void volArrChanged();
    void scaleChanged();
    void lightTheGateButtonChanged();
    void grooveIndexChanged();
    void cureent_pointChanged();
    void secondary_pointChanged();
    void tempoChanged();
    void rootNoteChanged();
    void isGyroOnChanged();
    void isHoldChanged();
    void isGateModeChanged();
    void isPlayButtonOnChanged();
    void screenTypeChanged();
    void bottomPanelChanged();
    void isGyroChangeScaleButtonOnChanged();
    void isGyroChangeGrooveButtonOnChanged();
    void isGyroLeadSoundButtonOnChanged();
    void isGyroToggleGrooveButtonOnChanged();
    void isGyroMenuGateModeButtonOnChanged();
    void isGyroLeadPatternButtonOnChanged();
    void isGyroActiveSolosButtonOnChanged();
    void isGyroLFOButtonOnChanged();
    void isGyroRandVoiceButtonOnChanged();
    void boxTimePitchChanged();
    void boxTimePitchRateChanged();
    void boxDelayFeedbackChanged();
    void boxDelayTimeChanged();
    void boxDelayDryWetChanged();
    void boxMixerVolumeChanged();
    void cutoffChanged();
    void resonanceChanged();
    void drumsCutoffChanged();
    void drumsResonanceChanged();
    void soloMixerVolumeChanged();
    void drumsMixerVolumeChanged();
    void isSoloReverbOnChanged();
    void drumsReverbDryWetChanged();
    void reverbDryWetChanged();
    void accelerationDataChanged();
    void beatLoopIndexChanged();
    void selectedChannelChanged();
    void channelsPatternsArrChanged();
    void grooveNameChanged();
    // Any published property changed; plain fields are re-read on it.
    void publishedChanged();

public:
    enum class Mirror { no, yes };

private:
    // Every published setter: store, copy what the note callback reads, signal, note the change. The change
    // handler, where there is one, runs after it.
    template <typename T>
    void publish(T &field, const T &value, void (NQAudioManager::*changed)(), Mirror mirror = Mirror::no)
    {
        field = value;
        if (mirror == Mirror::yes)
            mirrorToCallbackState();
        (this->*changed)();
        notePublished();
    }
    // Writes that must not run the property's change handler (the handler would undo or repeat the write):
    // store, signal and note the change only.
    template <typename T>
    void publishSkippingHandler(T &field, const T &value, void (NQAudioManager::*changed)(),
                                Mirror mirror = Mirror::no)
    {
        publish(field, value, changed, mirror);
    }
    // Sends publishedChanged once, at the next turn of the main queue.
    void notePublished();
    // After an edit of m_channelsPatternsArr in place.
    void patternsEdited();

    // Change handlers of published properties.
    void applyLfoToCutoff();
    void handleLfoIndexChange();
    void applyRecPlayerMute(int take);
    void applyTempo();
    void applyBoxTimePitch();
    void applyBoxTimePitchRate();
    void applyBoxDelayFeedback();
    void applyBoxDelayTime();
    void applyBoxMixerVolume();
    void applyCutoff();
    void applyResonance();
    void applyDrumsCutoff();
    void applyDrumsResonance();
    void applySoloMixerVolume();
    void applyDrumsMixerVolume();
    void applySoloReverb();
    void applyDrumsReverbDryWet();
    void applySoloReverbDryWet();
    void handleBeatLoopIndexChange(int previous);

    // Copies the fields the note callback reads into m_callback (main thread, from the setters).
    void mirrorToCallbackState();

    // Start-up, in its order.
    void makeSampleBanks();
    void makeLeadVoices();
    void buildGraph();
    void loadSampleBanks();
    void loadUserVoices();
    void makeSequencer();
    void restoreMixerVolumes();

    // The note callback and what it starts; callback thread unless noted.
    void handleSequencerMidi(const tessarune::sequencer::SequenceEvent &event);
    void triggerDrumChannel(int status, int note, std::int64_t sampleTime);
    void runBarClock();
    void endRecording(int take);
    void playHeadNoteOn(int note);
    void playHeadNoteOff(int note);
    // Main thread: loads a finished take into its player and marks it recorded.
    void takeRecording(int take);
    // Main thread, at each bar: frees the takes the players no longer read.
    void collectTakes();

    // Work for the main queue that does nothing once the engine is gone.
    void postToMain(std::function<void(NQAudioManager &)> work);

    // The lead's note-on, with m_voiceMutex held.
    void startLeadNote(int note);
    // Which touch a note posted now belongs to.
    std::uint64_t currentTouch();

    // The shake's random draw: a uniform integer from 0 to n - 1 (main thread).
    int randomBelow(int n);

    struct Anchor
    {
        NQAudioManager *engine;
    };


    double m_lfoValue{0.0};
    QList<int> m_channelsSoundNumbers{};
    QList<bool> m_activeChannelArray{};
    QList<bool> m_activeChannelsSideChainArr{QList<bool>(8, false)};
    QList<int> m_channelsPatternIndexs{0, 1, 2, 3, 4, 5, 4};
    double m_pitch{0.0};
    double m_yaw{0.0};
    double m_roll{0.0};
    bool m_makeContentDark{false};
    DisplayBarBeat m_displayBarBeat{};
    int m_soloSoundIndex{0};
    bool m_isDubDelay{false};
    float m_lfoIndex{0.0f};
    bool m_muteRecPlayer{false};
    bool m_muteRecPlayer2{false};
    QList<float> m_volArr{};
    ScaleType m_scale{ScaleType::Minor};
    bool m_lightTheGateButton{false};
    int m_grooveIndex{0};
    QPointF m_cureent_point{};
    QVariant m_secondary_point{};
    float m_tempo{120.0f};
    int m_rootNote{0};
    bool m_isGyroOn{false};
    bool m_isHold{false};
    bool m_isGateMode{false};
    bool m_isPlayButtonOn{false};
    ScreenType m_screenType{ScreenType::grid};
    BottomPanel m_bottomPanel{BottomPanel::none};
    bool m_isGyroChangeScaleButtonOn{false};
    bool m_isGyroChangeGrooveButtonOn{true};
    bool m_isGyroLeadSoundButtonOn{true};
    bool m_isGyroToggleGrooveButtonOn{false};
    bool m_isGyroMenuGateModeButtonOn{true};
    bool m_isGyroLeadPatternButtonOn{false};
    bool m_isGyroActiveSolosButtonOn{false};
    bool m_isGyroLFOButtonOn{false};
    bool m_isGyroRandVoiceButtonOn{false};
    float m_boxTimePitch{0.0f};
    float m_boxTimePitchRate{1.0f};
    float m_boxDelayFeedback{20.0f};
    float m_boxDelayTime{0.0f};
    float m_boxDelayDryWet{100.0f};
    float m_boxMixerVolume{0.4f};
    float m_cutoff{20000.0f};
    float m_resonance{0.5f};
    float m_drumsCutoff{20000.0f};
    float m_drumsResonance{0.05f};
    float m_soloMixerVolume{0.7f};
    float m_drumsMixerVolume{0.7f};
    bool m_isSoloReverbOn{false};
    float m_drumsReverbDryWet{0.05f};
    float m_reverbDryWet{0.0f};
    Acceleration m_accelerationData{};
    int m_beatLoopIndex{0};
    int m_selectedChannel{0};
    PatternStore m_channelsPatternsArr{};
    PatternSteps *m_steps = new PatternSteps(m_channelsPatternsArr, this);
    bool m_publishedPending = false;
    QString m_grooveName{};

    EngineOptions m_options;
    std::shared_ptr<tessarune::Clock> m_clock;
    std::shared_ptr<tessarune::RandomSource> m_randomSource;
    std::shared_ptr<Anchor> m_anchor;
    const std::weak_ptr<Anchor> m_weakAnchor; // never reassigned, so any thread may copy it

    std::atomic<int> m_gyroExtraSoloSoundIndex{-1};
    // --- Motion and touch state ---
    std::unique_ptr<tessarune::GlobalQueue> m_queue; // receives device-motion updates
    std::unique_ptr<tessarune::MotionManager> m_motionManager;
    QList<QColor> m_playHeadColorArray;
    int m_playHeadColorIndex = 0;
    // --- end of motion and touch state ---
    std::mutex m_voiceMutex; // noteOn runs on the main thread and on the global queue, never on the render thread
    std::uint64_t m_touch = 0; // counts ended touches; written under m_voiceMutex
    int m_soloSoundsCount = 7;

    CallbackState m_callback;
    std::array<LoopTake, 2> m_takes;
    std::atomic<int> m_barCount{0};
    std::atomic<bool> m_isLfoTimerRunning{false};
    std::unique_ptr<tessarune::Ticker> m_lfoTimer;
    const int m_patternsCount = 22;
};
