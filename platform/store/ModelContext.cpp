/*
 * Turns records described by a schema into table rows and back, using SQL text built once in the
 * constructor. Inserts and deletes go through runInTransaction, and didChange is emitted only
 * after the commit has succeeded. fetchAll applies the same attributeProblem check as insert, so
 * one rule guards both directions. The connection is looked up by name on each call, so it must be
 * open under that name by then.
 */
#include "platform/store/ModelContext.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace tessarune::store {

namespace {

// Nothing is escaped, so an identifier must not contain a double quote itself.
QString quoted(const QString &identifier)
{
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

QString jsonText(const QJsonValue &value)
{
    // The value must already be known to be an array or object: a string, for example, would come
    // out as "{}".
    const QJsonDocument doc = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return QString::fromUtf8(doc.toJson(QJsonDocument::Compact));
}

} // namespace

ModelContext::ModelContext(QString connectionName, ModelSchema schema, QObject *parent)
    : QObject(parent)
    , m_connectionName(std::move(connectionName))
    , m_schema(std::move(schema))
{
    // Names come from the compiled-in schema (checked by the container); values are always bound.
    QStringList columns{QStringLiteral("id")};
    // Columns and marks grow together with the id first, so values must be bound as the id, then
    // the attributes in schema order. An entity Song with one attribute notes gives INSERT INTO
    // "Song" (id,"notes") VALUES (?,?).
    QStringList marks{QStringLiteral("?")};
    for (const auto &attribute : m_schema.attributes) {
        columns << quoted(attribute.name);
        marks << QStringLiteral("?");
    }
    const QString table = quoted(m_schema.entity);
    m_insertSql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u','), marks.join(u','));
    m_deleteSql = QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(table);
    m_selectSql = QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(columns.join(u','), table);
}

QString ModelContext::attributeProblem(const QJsonObject &attributes) const
{
    for (const auto &attribute : m_schema.attributes) {
        // A missing key gives an undefined value, which is no string, array or object, so it fails
        // the kind test as well.
        const QJsonValue value = attributes.value(attribute.name);
        const bool ok = attribute.kind == ModelSchema::Kind::Text ? value.isString()
                                                                  : (value.isArray() || value.isObject());
        if (!ok)
            return QStringLiteral("attribute %1 is missing or of the wrong kind").arg(attribute.name);
    }
    // Calling an empty std::function would throw, so a schema without a check passes here.
    return m_schema.validate ? m_schema.validate(attributes) : QString();
}

bool ModelContext::runInTransaction(const QString &sql, const QVariantList &values, int *rowsAffected,
                                    QString *error)
{
    // The false stops Qt from opening a closed connection as a side effect of the lookup.
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.isOpen()) {
        *error = QStringLiteral("the store is not open");
        return false;
    }
    if (m_readOnly) {
        *error = QStringLiteral("the store is open read-only this run");
        return false;
    }
    if (!db.transaction()) {
        *error = db.lastError().text();
        return false;
    }
    QSqlQuery query(db);
    bool ok = query.prepare(sql);
    if (ok) {
        for (const QVariant &value : values)
            query.addBindValue(value);
        ok = query.exec();
    }
    if (!ok) {
        *error = query.lastError().text();
        query.finish();
        db.rollback();
        return false;
    }
    *rowsAffected = query.numRowsAffected();
    // The statement ends before the commit, since SQLite can refuse to commit while one is active.
    // The row count has to be read first: Qt gives -1 for an inactive query.
    query.finish();
    if (!db.commit()) {
        *error = db.lastError().text();
        // A commit that fails because the database is busy leaves the transaction open; without
        // the rollback the next call could not begin its own.
        db.rollback();
        return false;
    }
    return true;
}

bool ModelContext::insert(const StoredRecord &record)
{
    // problem also receives runInTransaction's error, so the single warning below covers a refused
    // record and a failed write alike.
    QString problem = record.id.isNull() ? QStringLiteral("it has no identity") : attributeProblem(record.attributes);
    if (problem.isEmpty()) {
        QVariantList values{record.id.toString()};
        for (const auto &attribute : m_schema.attributes) {
            const QJsonValue value = record.attributes.value(attribute.name);
            values << (attribute.kind == ModelSchema::Kind::Text ? value.toString() : jsonText(value));
        }
        int rows = 0;
        if (runInTransaction(m_insertSql, values, &rows, &problem)) {
            // Directly connected slots run here, after the commit, so a fetch made from one
            // already sees the new row.
            emit didChange();
            return true;
        }
    }
    qWarning().noquote() << QStringLiteral("store: not saving %1 record %2: %3")
                                .arg(m_schema.entity, record.id.toString(), problem);
    return false;
}

bool ModelContext::deleteRecord(const PersistentIdentifier &id)
{
    int rows = 0;
    QString error;
    if (!runInTransaction(m_deleteSql, {id.toString()}, &rows, &error)) {
        qWarning().noquote() << QStringLiteral("store: could not delete %1 record %2: %3")
                                    .arg(m_schema.entity, id.toString(), error);
        return false;
    }
    // A delete that matches no row still commits without error; leaving here keeps didChange for
    // real changes.
    if (rows == 0)
        return false;
    emit didChange();
    return true;
}

void ModelContext::skipRecord(const QString &id, const QString &reason)
{
    // Fetches repeat on every change; say it once per record.
    if (m_reportedSkips.contains(id))
        return;
    m_reportedSkips.insert(id);
    qWarning().noquote() << QStringLiteral("store: skipping %1 record %2: %3").arg(m_schema.entity, id, reason);
}

std::vector<StoredRecord> ModelContext::fetchAll()
{
    std::vector<StoredRecord> records;
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.isOpen())
        return records;
    QSqlQuery query(db);
    // The rows are walked once, so Qt need not cache those already passed.
    query.setForwardOnly(true);
    if (!query.exec(m_selectSql)) {
        qWarning().noquote() << QStringLiteral("store: could not read %1 records: %2")
                                    .arg(m_schema.entity, query.lastError().text());
        return records;
    }
    while (query.next()) {
        const QString idText = query.value(0).toString();
        StoredRecord record{PersistentIdentifier::fromString(idText), {}};
        QString problem = record.id.isNull() ? QStringLiteral("its identity is not readable") : QString();
        // Stops at the first problem, which is the one that gets logged.
        for (std::size_t i = 0; problem.isEmpty() && i < m_schema.attributes.size(); ++i) {
            const auto &attribute = m_schema.attributes[i];
            // Cell 0 holds the id, so attribute 0 is in cell 1.
            const QVariant cell = query.value(static_cast<int>(i) + 1);
            if (attribute.kind == ModelSchema::Kind::Text) {
                // Without this test a NULL would become an empty string and pass as text.
                if (cell.isNull())
                    problem = QStringLiteral("attribute %1 is empty").arg(attribute.name);
                record.attributes.insert(attribute.name, cell.toString());
                continue;
            }
            QJsonParseError parseError;
            // A NULL or empty cell ends as a parse error, so Json attributes need no null test of
            // their own.
            const QJsonDocument doc = QJsonDocument::fromJson(cell.toString().toUtf8(), &parseError);
            if (parseError.error != QJsonParseError::NoError)
                problem = QStringLiteral("attribute %1 is not JSON (%2)").arg(attribute.name, parseError.errorString());
            else if (doc.isArray())
                record.attributes.insert(attribute.name, doc.array());
            else
                record.attributes.insert(attribute.name, doc.object());
        }
        // Runs only when every attribute was read; after an earlier problem some are absent, and
        // this check would replace the real reason.
        if (problem.isEmpty())
            problem = attributeProblem(record.attributes);
        if (!problem.isEmpty()) {
            skipRecord(idText, problem);
            continue;
        }
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace tessarune::store
