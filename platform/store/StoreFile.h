#pragma once
// Small helpers about the store's file on disk: what an SQLite error says about the file, and moving a file
// that is not a usable store out of the way without touching its contents. Main thread.

#include <QString>
#include <QStringList>

class QSqlError;

namespace tessarune::store {

// The file is damaged or not a database at all (as opposed to busy, locked, read-only, out of reach).
bool isDamageError(const QSqlError &error);

// An SQLite file name that opens path read-only; immutable also tells SQLite nobody writes it meanwhile, which
// lets it read a write-ahead-log store in a folder where it cannot make its shared-memory file.
QString readOnlyFileName(const QString &path, bool immutable);

// Moves the store file and its journal files aside under one timestamped name ("<file>.corrupt-<time>");
// returns the new paths, the store file's first, or none when the store file could not be moved.
QStringList moveAside(const QString &filePath);

} // namespace tessarune::store
