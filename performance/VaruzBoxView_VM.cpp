/*
 * Drives the pad box: playing pads, rate and pitch, the delay buttons, and recording, loading and
 * deleting the user's voices. Pad, rate, pitch and delay actions go to the engine and do nothing
 * without one. The chosen delay time and feedback mode are kept here because the feedback value
 * depends on both. A recording runs from the permission request through the recorder to a reload
 * of the voice files into the samplers. Answers to those requests are posted to a clock and
 * dropped if the view model is gone by then.
 */
#include "performance/VaruzBoxView_VM.h"

#include "engine/Console.h"
#include "engine/RecordManager.h"
#include "engine/SampleBanks.h"
#include "performance/DelayTable.h"
#include "performance/KnobValueText.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/SoundFileReader.h"
#include "platform/dispatch/Clock.h"
#include "platform/system/AppSettings.h"
#include "platform/system/MicrophonePermission.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Writes the field only when the value differs and reports whether it did, so the setters signal
// real changes only and a QML binding that writes back the same value stops there.
template <typename T>
bool store(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

bool isVoicePad(int index)
{
    return index >= 0 && index < banks::kVoicePadCount;
}

} // namespace

// m_alive owns a small cell holding this pointer, not the view model itself. Callbacks keep weak
// references to the cell, so their lock() fails once the view model has been destroyed.
VaruzBoxView_VM::VaruzBoxView_VM(QObject *parent)
    : QObject(parent)
    , m_alive(std::make_shared<VaruzBoxView_VM *>(this))
{
}

void VaruzBoxView_VM::setEngine(NQAudioManager *engine)
{
    if (m_engine == engine)
        return;
    // Only the pointer changes here; voice files are read by reloadUserVoices(), for instance when
    // refreshFiles changes.
    m_engine = engine;
    emit engineChanged();
}

void VaruzBoxView_VM::setLastSoundPlayedIndex(int value)
{
    if (store(m_lastSoundPlayedIndex, value))
        emit lastSoundPlayedIndexChanged();
}

void VaruzBoxView_VM::setIsRecording(bool value)
{
    if (store(m_isRecording, value))
        emit isRecordingChanged();
}

void VaruzBoxView_VM::setEditMode(bool value)
{
    if (store(m_editMode, value))
        emit editModeChanged();
}

void VaruzBoxView_VM::setRefreshFiles(int value)
{
    // The number serves as a trigger: any different value reloads the voices and the same value
    // does nothing. The signal goes out before the files are read, so its listeners still see the
    // previous button list.
    if (!store(m_refreshFiles, value))
        return;
    emit refreshFilesChanged();
    reloadUserVoices();
}

void VaruzBoxView_VM::setDelayTimeButtonIndex(int value)
{
    if (store(m_delayTimeButtonIndex, value))
        emit delayTimeButtonIndexChanged();
}

void VaruzBoxView_VM::setDelayFeedBackButtonIndex(int value)
{
    if (store(m_delayFeedBackButtonIndex, value))
        emit delayFeedBackButtonIndexChanged();
}

void VaruzBoxView_VM::padPressed(int index)
{
    if (!m_engine || index < 0 || index >= int(m_engine->boxListSamplers().size()))
        return;
    // The dub delay moves rate and pitch away from neutral, so each hit puts them back to 1 and 0
    // before the pad sounds.
    if (m_engine->isDubDelay()) {
        m_engine->setBoxTimePitchRate(1.0f);
        m_engine->setBoxTimePitch(0.0f);
    }
    m_engine->boxListSamplers()[std::size_t(index)]->play(60, 100);
}

QString VaruzBoxView_VM::padName(int index) const
{
    if (!m_engine || index < 0 || index >= int(m_engine->boxListSamplers().size()))
        return {};
    return m_engine->boxListSamplers()[std::size_t(index)]->name;
}

void VaruzBoxView_VM::closePadBox()
{
    if (m_engine)
        m_engine->setScreenType(ScreenType::grid);
}

void VaruzBoxView_VM::toggleEditMode()
{
    setEditMode(!m_editMode);
}

void VaruzBoxView_VM::resetBoxRate()
{
    if (m_engine)
        m_engine->setBoxTimePitchRate(1.0f);
}

void VaruzBoxView_VM::resetBoxPitch()
{
    if (m_engine)
        m_engine->setBoxTimePitch(0.0f);
}

void VaruzBoxView_VM::toggleDubDelay()
{
    if (!m_engine)
        return;
    // Switched on or off, the time-pitch starts again from neutral.
    m_engine->setIsDubDelay(!m_engine->isDubDelay());
    m_engine->resetBoxTimePitch();
}

void VaruzBoxView_VM::setDelayFeedbackMode(int mode)
{
    if (!m_engine)
        return;
    // Feedback depends on the selected time button as well: with button 2, "Short" gives 45 and
    // "Long" gives 89.
    m_engine->setBoxDelayFeedback(padbox::feedback(m_delayTimeButtonIndex, mode));
    setDelayFeedBackButtonIndex(mode);
}

void VaruzBoxView_VM::setDelayTime(int index)
{
    if (!m_engine || index < 0 || index >= padbox::kDelayTimeButtonCount)
        return;
    // With button 3 at 120 BPM the delay is 0.5 s, and in "Long" mode the feedback set below
    // becomes 86. Feedback has to be set again here because each time button has its own value.
    m_engine->setBoxDelayTime(index == 0 ? 0.0f : padbox::delayTime(index, m_engine->tempo()));
    setDelayTimeButtonIndex(index);
    m_engine->setBoxDelayFeedback(padbox::feedback(index, m_delayFeedBackButtonIndex));
}

QString VaruzBoxView_VM::rateText(float rate) const
{
    return padbox::rateText(rate);
}

QString VaruzBoxView_VM::pitchText(float pitch) const
{
    return padbox::pitchText(pitch);
}

bool VaruzBoxView_VM::isNeutralRate(float rate) const
{
    return padbox::isNeutralRate(rate);
}

bool VaruzBoxView_VM::isNeutralPitch(float pitch) const
{
    return padbox::isNeutralPitch(pitch);
}

QString VaruzBoxView_VM::delayTimeLabel(int index) const
{
    return padbox::delayTimeLabel(index);
}

void VaruzBoxView_VM::requestVoiceRecording(int index)
{
    if (!m_engine || !isVoicePad(index))
        return;
    // The callback shares ownership of the clock, so the clock is still there when the user
    // answers, even if the engine has gone.
    std::shared_ptr<tessarune::Clock> clock = m_engine->sharedClock();
    tessarune::MicrophonePermission::requestRecordPermission(
        [clock, alive = std::weak_ptr<VaruzBoxView_VM *>(m_alive), index](bool granted) {
            // Posting makes the lookup and the call run from the clock rather than inside the
            // permission callback. The weak pointer is locked only there, since the view model may
            // disappear between the two.
            clock->post([alive, index, granted] {
                if (const auto vm = alive.lock())
                    (*vm)->handleRecordPermission(index, granted);
            });
        });
}

void VaruzBoxView_VM::handleRecordPermission(int index, bool granted)
{
    // The engine may have been removed while the permission question was open, so it is checked
    // again.
    if (!m_engine)
        return;
    // Playback stops whatever the answer was, before either the alert or the recording begins.
    m_engine->stopPerformance();
    if (!granted) {
        emit showSettingsAlert(index);
        return;
    }
    setIsRecording(true);
    RecordManager::shared().startRecording(index);
}

void VaruzBoxView_VM::openAppSettings()
{
    tessarune::AppSettings::openSettingsPage();
}

void VaruzBoxView_VM::stopVoiceRecording()
{
    RecordManager &recorder = RecordManager::shared();
    // With no recorder there is no finish callback to wait for, so the reload and its signal
    // happen at once. Listeners thus get voicesReloaded on this path too.
    if (!recorder.audioRecorder()) {
        setIsRecording(false);
        reloadUserVoices();
        emit voicesReloaded();
        return;
    }
    // Without an engine the system clock carries the callback, so a running recording can still be
    // stopped.
    std::shared_ptr<tessarune::Clock> clock = m_engine ? m_engine->sharedClock() : tessarune::Clock::systemShared();
    // The reload waits for the recorder's callback, while the recording flag is cleared below
    // without waiting. The callback's result is not used: the reload looks at the files themselves
    // to decide which pads have a voice.
    recorder.stopRecording([clock, alive = std::weak_ptr<VaruzBoxView_VM *>(m_alive)](bool) {
        clock->post([alive] {
            if (const auto vm = alive.lock()) {
                (*vm)->reloadUserVoices();
                emit (*vm)->voicesReloaded();
            }
        });
    });
    setIsRecording(false);
}

QString VaruzBoxView_VM::voiceFilePath(const QString &documents, int index)
{
    return QDir(documents).filePath(RecordManager::voiceFileName(index));
}

void VaruzBoxView_VM::reloadUserVoices()
{
    if (!m_engine)
        return;
    // The list is built afresh with each pad at false, so a pad whose file has gone or cannot be
    // loaded loses its mark.
    QList<bool> loaded(banks::kVoicePadCount, false);
    for (int i = 0; i < banks::kVoicePadCount; ++i) {
        const QString path = voiceFilePath(m_engine->documentsDirectory(), i);
        // A pad without a recording is an ordinary case and is not logged.
        if (!QFileInfo::exists(path))
            continue;
        std::string error;
        const auto voice = tessarune::audio::readSoundFile(path.toStdString(), m_engine->engin().sampleRate(), error);
        // Voice pad i uses sampler i, so the engine's list must hold at least kVoicePadCount
        // samplers. A pad is marked only when the file was read and its node accepted the sound.
        if (voice && m_engine->boxListSamplers()[std::size_t(i)]->node()->load(voice))
            loaded[i] = true;
        else
            printLine(error.empty() ? QStringLiteral("Could not load: ") + path : QString::fromStdString(error));
    }
    m_showRecordingButtonsArr = loaded;
    emit showRecordingButtonsArrChanged();
}

void VaruzBoxView_VM::deleteUserVoice(int index)
{
    if (!m_engine || !isVoicePad(index))
        return;
    QFile voice(voiceFilePath(m_engine->documentsDirectory(), index));
    // A missing file is no error; a failed removal is logged and the file stays.
    if (voice.exists() && !voice.remove())
        printLine(voice.errorString());
}

void VaruzBoxView_VM::deleteVoicePad(int index)
{
    deleteUserVoice(index);
    // The file must be deleted first, because this reloads the voices and would otherwise find it
    // again. Adding one makes the value differ, which setRefreshFiles() needs in order to act.
    setRefreshFiles(m_refreshFiles + 1);
    setEditMode(false);
}
