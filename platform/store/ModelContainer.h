#pragma once
// Opens the store file of one kind of record and owns its connection.
//
// Only a file that is damaged, is not a database, belongs to another application or holds this kind's table
// with other columns is moved aside ("<file>.corrupt-<time>"), untouched, and a new store takes its place. A
// store of ours that cannot be used as it stands (locked by another process, read-only, unreadable, in a
// read-only folder, at a path too long for SQLite) stays where it is: it is opened read-only (the records
// show, saves are refused) or, failing that, the run keeps its records in memory. Nothing in a file is
// changed before it is known to be ours; new stores carry the app's application id. Each case logs one
// line naming every file concerned. Main thread only: the connection belongs to the thread that made it.

#include "platform/store/ModelContext.h"
#include "platform/store/ModelSchema.h"

#include <QString>

class QSqlError;

#include <memory>

namespace tessarune::store {

class ModelContainer
{
public:
    ModelContainer(ModelSchema schema, QString filePath);
    ~ModelContainer();

    ModelContainer(const ModelContainer &) = delete;
    ModelContainer &operator=(const ModelContainer &) = delete;

    // "default.store" in the app's data folder (QStandardPaths::AppDataLocation).
    static QString defaultFilePath();

    ModelContext &mainContext() { return *m_context; }

    QString filePath() const { return m_filePath; }
    bool isOpen() const;
    bool isInMemory() const { return m_inMemory; }
    bool isReadOnly() const { return m_readOnly; }
    QString movedAsidePath() const { return m_movedAsidePath; } // empty unless an unusable file was moved

    // Marks the stores this app makes ("PRAGMA application_id"), so another application's database is
    // never taken for one.
    static constexpr int kApplicationId = 0x54737275;

private:
    enum class Access { ReadWrite, ReadOnly, Immutable };
    struct Attempt
    {
        bool opened = false;
        bool unusable = false; // damaged, not a database or not ours: may be moved aside
        int code = 0;          // SQLite's primary result code, 0 when not from SQLite
        QString error;
    };

    Attempt open(const QString &databaseName, Access access);
    static Attempt failure(const QSqlError &error, bool unusable = false);
    Attempt checkContents(Access access);
    void handleUnusableFile(const QString &why);
    void openExistingFile();
    void openInMemory(const QString &logLine);
    void close();

    ModelSchema m_schema;
    QString m_filePath;
    QString m_connectionName;
    QString m_movedAsidePath;
    bool m_inMemory = false;
    bool m_readOnly = false;
    std::unique_ptr<ModelContext> m_context;
};

} // namespace tessarune::store
