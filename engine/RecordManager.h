#pragma once
// Records a voice pad's sound from the microphone into the user's Documents folder:
// "UserVoice_<pad>.m4a", AAC in MPEG-4, 12000 Hz, one channel, high quality.
//
// A recording goes to a temporary file beside the pad's file and replaces it, in one rename, only when it
// stops with a file that decodes, so a failed or broken recording never costs the user an earlier take and
// at no moment is the pad's file missing.
// Main thread only, but for the finishing of a stopped take, which runs on a thread of its own; one shared
// instance, made on first use.

#include "platform/audio/VoiceRecorder.h"

#include <QString>

#include <functional>
#include <memory>
#include <thread>

class RecordManager
{
public:
    static RecordManager &shared();

    // Starts recording pad `index`, first finishing a recording that still runs. False when it cannot start
    // (no microphone, a busy or refused device): the error is printed, nothing records and the pad's file
    // is untouched.
    bool startRecording(int index);
    // Stops the running recording and moves it into place. False when nothing was recording or the take
    // did not decode (its temporary file is removed and the pad keeps its earlier voice).
    bool stopRecording();
    // The same without waiting: the take ends now and is finished on a thread of its own, because a
    // microphone may still be handing over its end and may take seconds to close. `finished` runs on that
    // thread, with the result above; with nothing recording it runs at once, on this thread, with false.
    void stopRecording(std::function<void(bool)> finished);
    // The recorder while a recording runs, else none.
    tessarune::audio::VoiceRecorder *audioRecorder() const { return m_audioRecorder.get(); }

    // The folder of the voice files; the app's Documents folder unless set (tests).
    QString documentsDirectory() const;
    void setDocumentsDirectory(const QString &path) { m_documents = path; }
    // Where the microphone comes from (tests give their own); the default microphone when unset.
    void setSourceFactory(tessarune::audio::VoiceRecorder::SourceFactory factory) { m_sources = std::move(factory); }

    static QString voiceFileName(int index);

    ~RecordManager();

    // Removes the temporary takes that a crash during a recording left in folder; the take recording now, if
    // any, stays. Start-up calls it before the voices are loaded.
    void removeStaleRecordings(const QString &folder) const;

private:
    RecordManager() = default;
    // Waits for the take being finished, if any.
    void joinFinisher();
    static bool finishTake(tessarune::audio::VoiceRecorder &recorder, const QString &recordingPath,
                           const QString &targetPath);

    std::unique_ptr<tessarune::audio::VoiceRecorder> m_audioRecorder;
    QString m_documents;
    QString m_recordingPath; // temporary file of the running recording
    QString m_targetPath;    // the pad's file it replaces
    tessarune::audio::VoiceRecorder::SourceFactory m_sources;
    std::thread m_finisher;
};

// The app's Documents folder (inside its own data folder).
QString defaultDocumentsDirectory();
