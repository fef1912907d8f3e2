#pragma once
// Opens the store file of one kind of record and owns its connection. A file that cannot be opened, is
// damaged or is not a store of this kind is moved aside ("<file>.corrupt-<time>"), never overwritten, and a
// new store takes its place; if even that fails, the run goes on with a store in memory. Each case logs one
// line. Main thread only: the connection belongs to the thread that made the container.

#include "platform/store/ModelContext.h"
#include "platform/store/ModelSchema.h"

#include <QString>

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
    QString movedAsidePath() const { return m_movedAsidePath; } // empty unless a broken file was moved

private:
    bool open(const QString &databaseName, QString *error);
    void replaceUnusableFile(const QString &error);
    void close();

    ModelSchema m_schema;
    QString m_filePath;
    QString m_connectionName;
    QString m_movedAsidePath;
    bool m_inMemory = false;
    bool m_lastOpenWasBusy = false;
    std::unique_ptr<ModelContext> m_context;
};

} // namespace tessarune::store
