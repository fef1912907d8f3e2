#pragma once
// Inserts, deletes and fetches the records of one store. Every insert and delete is its own transaction,
// committed before the call returns, so nothing saved is lost if the app dies a moment later.
// Main thread only (the thread that opened the container).

#include "platform/store/ModelSchema.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <vector>

namespace tessarune::store {

class ModelContext : public QObject
{
    Q_OBJECT

public:
    ModelContext(QString connectionName, ModelSchema schema, QObject *parent = nullptr);

    // Stores a new record. Refused, with a log line, when an attribute is missing or of the wrong kind, the
    // schema's check fails, the identity is null or already stored, or the write fails.
    bool insert(const StoredRecord &record);

    // Removes the record with that identity; false when there is none or the write fails.
    bool deleteRecord(const PersistentIdentifier &id);

    // Every record the app can use, in the order they were inserted. A record that cannot be read or fails
    // the schema's check is left out, with one log line per record.
    std::vector<StoredRecord> fetchAll();

    const ModelSchema &schema() const { return m_schema; }

    // A store opened read-only refuses every insert and delete at once, with a log line saying so.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }

signals:
    // After every committed insert or delete.
    void didChange();

private:
    QString attributeProblem(const QJsonObject &attributes) const;
    bool runInTransaction(const QString &sql, const QVariantList &values, int *rowsAffected, QString *error);
    void skipRecord(const QString &id, const QString &reason);

    QString m_connectionName;
    ModelSchema m_schema;
    QString m_insertSql;
    QString m_deleteSql;
    QString m_selectSql;
    QSet<QString> m_reportedSkips;
    bool m_readOnly = false;
};

} // namespace tessarune::store
