#include "engine/RecordManager.h"

#include "engine/Console.h"
#include "platform/audio/SoundFileReader.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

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

QString RecordManager::documentsDirectory() const
{
    return m_documents.isEmpty() ? defaultDocumentsDirectory() : m_documents;
}

RecordManager::~RecordManager()
{
    joinFinisher();
}

void RecordManager::joinFinisher()
{
    if (m_finisher.joinable())
        m_finisher.join();
}

bool RecordManager::startRecording(int index)
{
    if (m_audioRecorder)
        stopRecording();
    joinFinisher();
    const QDir documents(documentsDirectory());
    if (!documents.mkpath(QStringLiteral("."))) {
        printLine(QStringLiteral("Could not make the voice folder: ") + documents.path());
        return false;
    }
    m_targetPath = documents.filePath(voiceFileName(index));
    m_recordingPath = m_targetPath + QStringLiteral(".recording.m4a");

    auto recorder = m_sources ? std::make_unique<tessarune::audio::VoiceRecorder>(m_sources)
                              : std::make_unique<tessarune::audio::VoiceRecorder>();
    std::string error;
    if (!recorder->start(m_recordingPath.toStdString(), error)) {
        printLine(QString::fromStdString(error));
        QFile::remove(m_recordingPath);
        return false;
    }
    m_audioRecorder = std::move(recorder);
    return true;
}

bool RecordManager::stopRecording()
{
    joinFinisher();
    if (!m_audioRecorder)
        return false;
    const auto recorder = std::move(m_audioRecorder);
    return finishTake(*recorder, m_recordingPath, m_targetPath);
}

void RecordManager::stopRecording(std::function<void(bool)> finished)
{
    joinFinisher();
    if (!m_audioRecorder) {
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
    if (finished && tessarune::audio::readSoundFile(recordingPath.toStdString(), 12000.0, error)) {
        // Replace the pad's file only now that the new take is known to be good.
        QFile::remove(targetPath);
        if (QFile::rename(recordingPath, targetPath))
            return true;
        error = "could not move the recording into place";
    }
    printLine(QString::fromStdString(error));
    QFile::remove(recordingPath);
    return false;
}
