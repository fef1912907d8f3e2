/*
 * Records one voice take at a time into a side file, and moves it over the pad's file only once it
 * has been finished and read back. startRecording() sets the paths and the recorder; both forms of
 * stopRecording() pass these to finishTake(), one on the calling thread and one on a worker. The
 * worker owns its recorder and has copies of the paths, and it is joined before the next start or
 * stop and on destruction.
 */
#include "engine/RecordManager.h"

#include "engine/Console.h"
#include "platform/audio/SoundFileReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <filesystem>
#include <system_error>

QString defaultDocumentsDirectory()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("Documents"));
}

RecordManager &RecordManager::shared()
{
    static RecordManager manager;
    return manager;
}

QString RecordManager::voiceFileName(int index)
{
    return QStringLiteral("UserVoice_%1.m4a").arg(index);
}

namespace {

// What a take is called while it records, beside the pad's file.
const QString kTakeSuffix = QStringLiteral(".recording.m4a");

} // namespace

void RecordManager::removeStaleRecordings(const QString &folder) const
{
    const QDir documents(folder);
    const QStringList stale =
        documents.entryList({QStringLiteral("UserVoice_*.m4a") + kTakeSuffix}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : stale) {
        const QString path = documents.filePath(name);
        // The running take's file matches the pattern too, so it is left alone while a recorder is
        // held.
        if (m_audioRecorder && QFileInfo(path) == QFileInfo(m_recordingPath))
            continue;
        QFile::remove(path);
    }
}

QString RecordManager::documentsDirectory() const
{
    return m_documents.isEmpty() ? defaultDocumentsDirectory() : m_documents;
}

RecordManager::~RecordManager()
{
    joinFinisher();
}

// Blocks until the worker has finished. A std::thread that is still joinable when it is destroyed
// or assigned to ends the program.
void RecordManager::joinFinisher()
{
    if (m_finisher.joinable())
        m_finisher.join();
}

bool RecordManager::startRecording(int index)
{
    // A take still running is finished for its own pad first, before the paths below are
    // overwritten.
    if (m_audioRecorder)
        stopRecording();
    joinFinisher();
    const QDir documents(documentsDirectory());
    if (!documents.mkpath(QStringLiteral("."))) {
        printLine(QStringLiteral("Could not make the voice folder: ") + documents.path());
        return false;
    }
    m_targetPath = documents.filePath(voiceFileName(index));
    m_recordingPath = m_targetPath + kTakeSuffix;

    auto recorder = m_sources ? std::make_unique<tessarune::audio::VoiceRecorder>(m_sources)
                              : std::make_unique<tessarune::audio::VoiceRecorder>();
    std::string error;
    if (!recorder->start(m_recordingPath.toStdString(), error)) {
        printLine(QString::fromStdString(error));
        QFile::remove(m_recordingPath);
        return false;
    }
    // Stored only after a successful start, so a non-null recorder means that a take is running.
    m_audioRecorder = std::move(recorder);
    return true;
}

bool RecordManager::stopRecording()
{
    joinFinisher();
    if (!m_audioRecorder)
        return false;
    // Moving the recorder out leaves the manager idle even if finishing fails.
    const auto recorder = std::move(m_audioRecorder);
    return finishTake(*recorder, m_recordingPath, m_targetPath);
}

void RecordManager::stopRecording(std::function<void(bool)> finished)
{
    joinFinisher();
    if (!m_audioRecorder) {
        // With nothing to stop, the callback runs here on the caller's thread; otherwise it runs
        // on the worker.
        finished(false);
        return;
    }
    m_audioRecorder->requestStop(); // the take ends at the tap, however long the rest takes
    m_finisher = std::thread([recorder = std::shared_ptr<tessarune::audio::VoiceRecorder>(std::move(m_audioRecorder)),
                              recordingPath = m_recordingPath, targetPath = m_targetPath,
                              finished = std::move(finished)] {
        finished(finishTake(*recorder, recordingPath, targetPath));
    });
}

bool RecordManager::finishTake(tessarune::audio::VoiceRecorder &recorder, const QString &recordingPath,
                               const QString &targetPath)
{
    std::string error;
    const bool finished = recorder.finish(error);
    if (finished && tessarune::audio::readSoundFile(recordingPath.toStdString(), 12000.0, error,
                                                    tessarune::audio::kVoicePadSeconds)) {
        // Replace the pad's file only now that the new take is known to be good, in one step.
        std::error_code ec;
        // Both names are in the same folder, and a failed rename leaves the pad's earlier file in
        // place.
        std::filesystem::rename(recordingPath.toStdString(), targetPath.toStdString(), ec);
        if (!ec)
            return true;
        error = "could not move the recording into place: " + ec.message();
    }
    // A failed finish, an unreadable take and a failed rename all end here, with the side file
    // removed.
    printLine(QString::fromStdString(error));
    QFile::remove(recordingPath);
    return false;
}
