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

bool RecordManager::startRecording(int index)
{
    if (m_audioRecorder)
        stopRecording();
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
    if (!m_audioRecorder)
        return false;
    std::string error;
    const bool finished = m_audioRecorder->stop(error);
    m_audioRecorder.reset();
    if (finished && tessarune::audio::readSoundFile(m_recordingPath.toStdString(), 12000.0, error,
                                                                  tessarune::audio::kVoicePadSeconds)) {
        // Replace the pad's file only now that the new take is known to be good.
        QFile::remove(m_targetPath);
        if (QFile::rename(m_recordingPath, m_targetPath))
            return true;
        error = "could not move the recording into place";
    }
    printLine(QString::fromStdString(error));
    QFile::remove(m_recordingPath);
    return false;
}
