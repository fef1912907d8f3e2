#pragma once
// The pad box's own state: the selected delay buttons, edit mode, the voice-recording flow and which voice
// pads hold a loaded recording. Everything that sounds is engine state, written through its setters. A new
// one is made at every opening of the pad box, so each opening starts from the defaults.
//
// Threads: main thread. The microphone's answer and the end of a take arrive on threads of their own and
// come back through the engine's clock.

#include "engine/AudioManager.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class VaruzBoxView_VM : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NQAudioManager *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(int lastSoundPlayedIndex READ lastSoundPlayedIndex WRITE setLastSoundPlayedIndex NOTIFY lastSoundPlayedIndexChanged)
    Q_PROPERTY(bool isRecording READ isRecording WRITE setIsRecording NOTIFY isRecordingChanged)
    Q_PROPERTY(bool editMode READ editMode WRITE setEditMode NOTIFY editModeChanged)
    Q_PROPERTY(int refreshFiles READ refreshFiles WRITE setRefreshFiles NOTIFY refreshFilesChanged)
    Q_PROPERTY(int delayTimeButtonIndex READ delayTimeButtonIndex WRITE setDelayTimeButtonIndex NOTIFY delayTimeButtonIndexChanged)
    Q_PROPERTY(int delayFeedBackButtonIndex READ delayFeedBackButtonIndex WRITE setDelayFeedBackButtonIndex NOTIFY delayFeedBackButtonIndexChanged)
    Q_PROPERTY(QList<bool> showRecordingButtonsArr READ showRecordingButtonsArr NOTIFY showRecordingButtonsArrChanged)

public:
    explicit VaruzBoxView_VM(QObject *parent = nullptr);

    NQAudioManager *engine() const { return m_engine; }
    void setEngine(NQAudioManager *engine);
    int lastSoundPlayedIndex() const { return m_lastSoundPlayedIndex; }
    void setLastSoundPlayedIndex(int value);
    bool isRecording() const { return m_isRecording; }
    void setIsRecording(bool value);
    bool editMode() const { return m_editMode; }
    void setEditMode(bool value);
    int refreshFiles() const { return m_refreshFiles; }
    // Every change reloads the voice recordings.
    void setRefreshFiles(int value);
    int delayTimeButtonIndex() const { return m_delayTimeButtonIndex; }
    void setDelayTimeButtonIndex(int value);
    int delayFeedBackButtonIndex() const { return m_delayFeedBackButtonIndex; }
    void setDelayFeedBackButtonIndex(int value);
    const QList<bool> &showRecordingButtonsArr() const { return m_showRecordingButtonsArr; }

    // Pads: box sample `index` plays note 60 at velocity 100, after resetting the time-pitch while the dub
    // delay runs (its sweep starts again from pitch 0 and rate 1).
    Q_INVOKABLE void padPressed(int index);
    // The display name of box sample `index`.
    Q_INVOKABLE QString padName(int index) const;
    Q_INVOKABLE void closePadBox();
    Q_INVOKABLE void toggleEditMode();
    Q_INVOKABLE void resetBoxRate();
    Q_INVOKABLE void resetBoxPitch();
    Q_INVOKABLE void toggleDubDelay();
    // "Short" (0) or "Long" (1), for the selected delay time.
    Q_INVOKABLE void setDelayFeedbackMode(int mode);
    // Delay-time button 0-5 at the current tempo, with the feedback of the selected mode.
    Q_INVOKABLE void setDelayTime(int index);

    // Knob texts and neutral marks.
    Q_INVOKABLE QString rateText(float rate) const;
    Q_INVOKABLE QString pitchText(float pitch) const;
    Q_INVOKABLE bool isNeutralRate(float rate) const;
    Q_INVOKABLE bool isNeutralPitch(float pitch) const;
    Q_INVOKABLE QString delayTimeLabel(int index) const;

    // Voice pads 0-3.
    // Asks for the microphone; the answer goes to handleRecordPermission on the main queue.
    Q_INVOKABLE void requestVoiceRecording(int index);
    // Stops the performance whatever the answer; granted: records the pad, refused: the pad's alert.
    void handleRecordPermission(int index, bool granted);
    Q_INVOKABLE void openAppSettings();
    // Ends the take at once (the overlay goes) and reloads the voices once it is finished.
    Q_INVOKABLE void stopVoiceRecording();
    // Loads every voice file that exists into its pad and sets the flags in one write.
    Q_INVOKABLE void reloadUserVoices();
    Q_INVOKABLE void deleteVoicePad(int index);
    void deleteUserVoice(int index);

    static QString voiceFilePath(const QString &documents, int index);

signals:
    void engineChanged();
    void lastSoundPlayedIndexChanged();
    void isRecordingChanged();
    void editModeChanged();
    void refreshFilesChanged();
    void delayTimeButtonIndexChanged();
    void delayFeedBackButtonIndexChanged();
    void showRecordingButtonsArrChanged();
    // The microphone was refused for voice pad `index`: its record button shows the settings alert.
    void showSettingsAlert(int index);
    // Tests: a take was stopped and its voices reloaded.
    void voicesReloaded();

private:
    QPointer<NQAudioManager> m_engine;
    int m_lastSoundPlayedIndex = -1;
    bool m_isRecording = false;
    bool m_editMode = false;
    int m_refreshFiles = 0;
    int m_delayTimeButtonIndex = 0;
    int m_delayFeedBackButtonIndex = 0;
    QList<bool> m_showRecordingButtonsArr{false, false, false, false};
    // Held by the work this view model sends to other threads: gone with it.
    std::shared_ptr<VaruzBoxView_VM *> m_alive;
};
