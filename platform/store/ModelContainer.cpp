#include "platform/store/ModelContainer.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringList>
#include <QUuid>

namespace tessarune::store {

namespace {

bool isIdentifier(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return pattern.match(name).hasMatch();
}

QString schemaProblem(const ModelSchema &schema)
{
    if (!isIdentifier(schema.entity))
        return QStringLiteral("entity name \"%1\" is not a plain identifier").arg(schema.entity);
    for (const auto &attribute : schema.attributes)
        if (!isIdentifier(attribute.name) || attribute.name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("attribute name \"%1\" cannot be a column").arg(attribute.name);
    return {};
}

// Runs one statement that needs no bound values and returns the first column of its first row.
bool firstValue(QSqlDatabase &db, const QString &sql, QString *value, QString *error, bool *busy = nullptr)
{
    QSqlQuery query(db);
    if (!query.exec(sql)) {
        *error = query.lastError().text();
        // SQLITE_BUSY and SQLITE_LOCKED
        const QString code = query.lastError().nativeErrorCode();
        if (busy)
            *busy = code == QLatin1String("5") || code == QLatin1String("6");
        return false;
    }
    if (value)
        *value = query.next() ? query.value(0).toString() : QString();
    return true;
}

// Moves the store file and its journal files aside under one timestamped name; returns the new path.
QString moveAside(const QString &filePath)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = filePath + QStringLiteral(".corrupt-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = filePath + QStringLiteral(".corrupt-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(filePath, aside))
        return {};
    for (const char *suffix : {"-wal", "-shm"}) {
        const QString journal = filePath + QLatin1String(suffix);
        if (QFileInfo::exists(journal))
            QFile::rename(journal, aside + QLatin1String(suffix));
    }
    return aside;
}

} // namespace

ModelContainer::ModelContainer(ModelSchema schema, QString filePath)
    : m_schema(std::move(schema))
    , m_filePath(std::move(filePath))
    , m_connectionName(QStringLiteral("tessarune-store-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    QString error = schemaProblem(m_schema);
    if (error.isEmpty() && !QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        error = QStringLiteral("the SQLite driver is missing");
    if (!error.isEmpty()) {
        qWarning().noquote() << QStringLiteral("store: %1; running without a store").arg(error);
    } else {
        QDir().mkpath(QFileInfo(m_filePath).absolutePath());
        if (!open(m_filePath, &error))
            replaceUnusableFile(error);
    }
    m_context = std::make_unique<ModelContext>(m_connectionName, m_schema);
}

void ModelContainer::replaceUnusableFile(const QString &error)
{
    close();
    // A file another process keeps locked is busy, not broken: leave it where it is.
    const bool busy = m_lastOpenWasBusy;
    const bool existed = QFileInfo::exists(m_filePath);
    if (existed && !busy)
        m_movedAsidePath = moveAside(m_filePath);
    QString retryError = error;
    if (!busy && (!existed || !m_movedAsidePath.isEmpty()) && open(m_filePath, &retryError)) {
        qWarning().noquote()
            << (existed ? QStringLiteral("store: %1 could not be opened (%2); moved it to %3 and started a new store")
                              .arg(m_filePath, error, m_movedAsidePath)
                        : QStringLiteral("store: %1 could not be created (%2); started a new store")
                              .arg(m_filePath, error));
        return;
    }
    close();
    m_inMemory = true;
    QString memoryError;
    open(QStringLiteral(":memory:"), &memoryError);
    qWarning().noquote() << QStringLiteral("store: %1 could not be opened (%2) nor replaced; this run keeps its "
                                           "records in memory only")
                                .arg(m_filePath, busy ? QStringLiteral("another process holds it") : retryError);
}

ModelContainer::~ModelContainer()
{
    m_context.reset();
    close();
}

QString ModelContainer::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/default.store");
}

bool ModelContainer::isOpen() const
{
    return QSqlDatabase::database(m_connectionName, false).isOpen();
}

bool ModelContainer::open(const QString &databaseName, QString *error)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(databaseName);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    if (!db.open()) {
        *error = db.lastError().text();
        return false;
    }
    // An unreadable file only shows itself on the first read, so check it whole before trusting it.
    QString check;
    m_lastOpenWasBusy = false;
    if (!firstValue(db, QStringLiteral("PRAGMA quick_check"), &check, error, &m_lastOpenWasBusy))
        return false;
    if (check != QLatin1String("ok")) {
        *error = QStringLiteral("damaged: ") + check;
        return false;
    }
    // A table of the same name from something else is not ours to write into; look before changing
    // anything, so a file that gets moved aside is kept exactly as it was.
    const QString table = QStringLiteral("\"%1\"").arg(m_schema.entity);
    QSqlQuery info(db);
    if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
        *error = info.lastError().text();
        return false;
    }
    QSet<QString> present;
    while (info.next())
        present.insert(info.value(1).toString());
    info.finish();
    if (!present.isEmpty()) {
        QStringList wanted{QStringLiteral("id")};
        for (const auto &attribute : m_schema.attributes)
            wanted << attribute.name;
        for (const QString &column : wanted) {
            if (!present.contains(column)) {
                *error = QStringLiteral("its %1 records have no %2 column").arg(m_schema.entity, column);
                return false;
            }
        }
    }

    // Write-ahead log with full sync: a committed change is on disk before the call returns.
    if (!firstValue(db, QStringLiteral("PRAGMA journal_mode=WAL"), nullptr, error)
        || !firstValue(db, QStringLiteral("PRAGMA synchronous=FULL"), nullptr, error))
        return false;

    QStringList columns{QStringLiteral("id TEXT PRIMARY KEY NOT NULL")};
    for (const auto &attribute : m_schema.attributes)
        columns << QStringLiteral("\"%1\" TEXT").arg(attribute.name);
    if (!firstValue(db, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(table, columns.join(u',')), nullptr,
                    error))
        return false;
    return true;
}

void ModelContainer::close()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isValid())
            db.close();
    }
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
}

} // namespace tessarune::store
