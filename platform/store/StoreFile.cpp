/*
 * Sorts SQLite errors into damage and the rest, builds read-only file names and renames a store
 * together with its journals. The functions share no state.
 */
#include "platform/store/StoreFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QUrl>

namespace tessarune::store {

bool isDamageError(const QSqlError &error)
{
    bool ok = false;
    // Primary result code: the low byte of an extended one.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    constexpr int kCorrupt = 11; // SQLITE_CORRUPT
    constexpr int kNotADatabase = 26; // SQLITE_NOTADB
    // An extended code counts too: 267 is 256 + 11, so the mask leaves 11. Without a numeric code
    // ok is false and the file is not called damaged.
    return ok && (code == kCorrupt || code == kNotADatabase);
}

QString readOnlyFileName(const QString &path, bool immutable)
{
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    // SQLite reads these options only on a connection opened with URI file names enabled.
    url.setQuery(immutable ? QStringLiteral("mode=ro&immutable=1") : QStringLiteral("mode=ro"));
    return url.toString(QUrl::FullyEncoded);
}

QStringList moveAside(const QString &filePath)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = filePath + QStringLiteral(".corrupt-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = filePath + QStringLiteral(".corrupt-%1-%2").arg(stamp).arg(n);
    // The store file goes first: if it can't be moved, its journals stay beside it and the set
    // remains whole.
    if (!QFile::rename(filePath, aside))
        return {};
    QStringList moved{aside};
    for (const char *suffix : {"-wal", "-shm", "-journal"}) {
        const QString journal = filePath + QLatin1String(suffix);
        if (QFileInfo::exists(journal) && QFile::rename(journal, aside + QLatin1String(suffix)))
            moved << aside + QLatin1String(suffix);
    }
    return moved;
}

} // namespace tessarune::store
