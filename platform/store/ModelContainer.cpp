/*
 * Opens one SQLite file as the store for a single entity and decides whether that file may be used
 * before setting anything up in it. A missing file is created, an existing one is looked at
 * read-only first, and an unusable one is moved aside and replaced; when no file will do, the
 * records live in memory. Each try yields an Attempt, whose unusable flag separates a file to move
 * aside from one that merely cannot be opened now. All tries share one connection name, so close
 * runs before the next open, and the context is built last on the connection that remains.
 */
#include "platform/store/ModelContainer.h"

#include "platform/store/StoreFile.h"

#include <QDebug>
#include <QDir>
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

// Entity and attribute names go into the SQL text itself, where values cannot be bound, so they
// are held to ASCII letters, digits and underscores: note_2 passes, 2note and an empty name do
// not.
bool isIdentifier(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return pattern.match(name).hasMatch();
}

// Gives the first problem found, or an empty string when the schema can be used. An attribute
// called id is refused in any letter case, because checkContents adds its own id column and SQLite
// ignores case in column names.
QString schemaProblem(const ModelSchema &schema)
{
    if (!isIdentifier(schema.entity))
        return QStringLiteral("entity name \"%1\" is not a plain identifier").arg(schema.entity);
    for (const auto &attribute : schema.attributes)
        if (!isIdentifier(attribute.name) || attribute.name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("attribute name \"%1\" cannot be a column").arg(attribute.name);
    return {};
}

// Runs one statement that needs no bound values and gives the first column of its first row.
bool firstValue(QSqlDatabase &db, const QString &sql, QString *value, QSqlError *error)
{
    QSqlQuery query(db);
    if (!query.exec(sql)) {
        *error = query.lastError();
        return false;
    }
    // A statement that yields no row still succeeds and gives an empty string; false means that
    // the statement itself failed.
    if (value)
        *value = query.next() ? query.value(0).toString() : QString();
    return true;
}

// Another connection holds the file: reading it while it changes is not safe.
bool isBusy(int code)
{
    constexpr int kBusy = 5;   // SQLITE_BUSY
    constexpr int kLocked = 6; // SQLITE_LOCKED
    return code == kBusy || code == kLocked;
}

int primaryCode(const QSqlError &error)
{
    // SQLite's extended codes keep the primary code in the low byte: 261, a form of busy, gives
    // 261 & 0xff = 5, which isBusy recognises.
    return error.nativeErrorCode().toInt() & 0xff;
}

} // namespace

// The random suffix gives each container its own entry in Qt's global connection list, so two
// containers never replace each other's connection. A bad schema or missing driver is caught
// before the disk is touched.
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
        // SQLite creates a missing file but not a missing folder.
        QDir().mkpath(QFileInfo(m_filePath).absolutePath());
        const QFileInfo file(m_filePath);
        if (file.exists() && !file.isFile())
            handleUnusableFile(QStringLiteral("it is not a file"));
        else if (file.exists())
            openExistingFile();
        else if (const Attempt made = open(m_filePath, Access::ReadWrite); !made.opened)
            openInMemory(QStringLiteral("store: %1 could not be created (%2); this run keeps its records in "
                                        "memory only")
                             .arg(m_filePath, made.error));
    }
    // Comes after the branches above, which settle both the connection and m_readOnly.
    m_context = std::make_unique<ModelContext>(m_connectionName, m_schema);
    m_context->setReadOnly(m_readOnly);
}

// Replaces a file that cannot serve as a store with a new one at the same path. If nothing could
// be moved, the path is still taken, so no new store is tried there and the run falls back to
// memory.
void ModelContainer::handleUnusableFile(const QString &why)
{
    // The connection has to end before the move, or it would still hold the file being renamed.
    close();
    const QStringList moved = moveAside(m_filePath);
    if (moved.isEmpty()) {
        openInMemory(QStringLiteral("store: %1 is not a usable store (%2) and could not be moved aside; left it "
                                    "where it is; this run keeps its records in memory only")
                         .arg(m_filePath, why));
        return;
    }
    m_movedAsidePath = moved.front();
    const QString movedTo = moved.join(QStringLiteral(", "));
    const Attempt fresh = open(m_filePath, Access::ReadWrite);
    if (fresh.opened) {
        qWarning().noquote() << QStringLiteral("store: %1 is not a usable store (%2); moved it to %3 and started a "
                                               "new store")
                                    .arg(m_filePath, why, movedTo);
        return;
    }
    openInMemory(QStringLiteral("store: %1 is not a usable store (%2); moved it to %3, but no new store could be "
                                "made there (%4); this run keeps its records in memory only")
                     .arg(m_filePath, why, movedTo, fresh.error));
}

void ModelContainer::openExistingFile()
{
    // Looked at read-only first: closing a connection that may write tidies the files beside the store (a
    // stray log file goes), and a file that is not ours stays exactly as it was.
    Access readAccess = Access::ReadOnly;
    Attempt look = open(m_filePath, readAccess);
    // A write-ahead-log store in a folder we may not write cannot make its shared-memory file; as nobody can
    // write the store there either, it may be read as a file that does not change, unless a journal beside
    // it holds changes that reading it as it is would miss.
    const bool journalBeside = QFileInfo::exists(m_filePath + QStringLiteral("-wal"))
                               || QFileInfo::exists(m_filePath + QStringLiteral("-journal"));
    // Kept because the second look overwrites the first result, and the first error is the one
    // that tells why ordinary access failed.
    const QString firstError = look.error;
    // A busy file is left out as well: immutable access skips locking and change detection, so it
    // could read another connection's half-made changes.
    if (!look.opened && !look.unusable && !isBusy(look.code) && !journalBeside) {
        close();
        readAccess = Access::Immutable;
        look = open(m_filePath, readAccess);
    }
    close();
    // Only a verdict from the ordinary read-only look moves the file. One reached through
    // immutable access leaves it in place and ends in memory below.
    if (look.unusable && readAccess == Access::ReadOnly) {
        handleUnusableFile(look.error);
        return;
    }
    if (!look.opened) {
        openInMemory(QStringLiteral("store: %1 could not be opened (%2); left it where it is; this run keeps its "
                                    "records in memory only")
                         .arg(m_filePath, look.unusable ? look.error : firstError));
        return;
    }

    QString whyNotWritable = firstError;
    // After an immutable look no write is tried. After an ordinary one the file is opened again
    // for writing, and checkContents repeats all its checks, since the file may have changed in
    // between.
    if (readAccess == Access::ReadOnly) {
        const Attempt write = open(m_filePath, Access::ReadWrite);
        if (write.opened)
            return;
        close();
        if (write.unusable) {
            handleUnusableFile(write.error);
            return;
        }
        whyNotWritable = write.error;
    }
    // Opens with the access that worked for the look, as both the look and the failed write
    // attempt have been closed.
    const Attempt readOnly = open(m_filePath, readAccess);
    if (!readOnly.opened) {
        openInMemory(QStringLiteral("store: %1 could not be opened (%2); left it where it is; this run keeps its "
                                    "records in memory only")
                         .arg(m_filePath, readOnly.error));
        return;
    }
    m_readOnly = true;
    qWarning().noquote() << QStringLiteral("store: %1 cannot be written (%2); opened it read-only: its records "
                                           "show, but nothing can be saved this run")
                                .arg(m_filePath, whyNotWritable);
}

// Last resort for the paths above. Closing first drops the failed try that may still hold the
// connection name, and m_readOnly is cleared because a memory database takes writes whatever the
// file allowed.
void ModelContainer::openInMemory(const QString &logLine)
{
    close();
    m_inMemory = true;
    m_readOnly = false;
    open(QStringLiteral(":memory:"), Access::ReadWrite);
    qWarning().noquote() << logLine;
}

ModelContainer::~ModelContainer()
{
    // The context works through the named connection, so it goes before close removes that name.
    m_context.reset();
    close();
}

QString ModelContainer::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/default.store");
}

bool ModelContainer::isOpen() const
{
    // Passing false stops Qt from opening a closed connection just because it was asked about.
    return QSqlDatabase::database(m_connectionName, false).isOpen();
}

// Registers the connection and tries to open it. A failed try leaves the name registered, so the
// caller must close before trying again.
ModelContainer::Attempt ModelContainer::open(const QString &databaseName, Access access)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    // Waits up to 2000 ms for another connection's lock before reporting busy.
    QStringList options{QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000")};
    if (access == Access::ReadWrite) {
        db.setDatabaseName(databaseName);
    } else {
        db.setDatabaseName(readOnlyFileName(databaseName, access == Access::Immutable));
        options << QStringLiteral("QSQLITE_OPEN_READONLY") << QStringLiteral("QSQLITE_OPEN_URI");
    }
    db.setConnectOptions(options.join(u';'));
    if (!db.open())
        return failure(db.lastError());
    return checkContents(access);
}

// Marks the file unusable when the caller says so or when the error itself points to damage; other
// errors, such as busy, leave it in place.
ModelContainer::Attempt ModelContainer::failure(const QSqlError &error, bool unusable)
{
    return Attempt{false, unusable || isDamageError(error), primaryCode(error), error.text()};
}

// Goes from reading to writing: soundness, ownership, table shape, and only then set-up, which
// read-only access never reaches. Refusals based on content carry code 0, so they are not taken
// for a busy file.
ModelContainer::Attempt ModelContainer::checkContents(Access access)
{
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    QSqlError error;
    // An unreadable file only shows itself on the first read, so check it whole before trusting it.
    QString check;
    if (!firstValue(db, QStringLiteral("PRAGMA quick_check"), &check, &error))
        return failure(error);
    if (check != QLatin1String("ok"))
        return Attempt{false, true, 0, QStringLiteral("damaged: ") + check};

    // Nothing is written into a file before we know it is ours: a store we made carries our application id;
    // one without an id is taken only when it is empty or holds nothing but our table.
    QString applicationId;
    if (!firstValue(db, QStringLiteral("PRAGMA application_id"), &applicationId, &error))
        return failure(error);
    const bool marked = applicationId.toLongLong() == kApplicationId;
    // SQLite reports 0 for a file that never had an id set, so 0 leaves the question to the table
    // check below.
    if (!marked && applicationId.toLongLong() != 0)
        return Attempt{false, true, 0,
                       QStringLiteral("it belongs to another application (application id %1)").arg(applicationId)};
    // Names starting with sqlite_ are SQLite's own, such as the automatic index behind our TEXT
    // primary key, which would otherwise count as foreign. The underscore is escaped because LIKE
    // treats it as a wildcard: a table named sqliteX is still listed.
    QSqlQuery objects(db);
    if (!objects.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'")))
        return failure(objects.lastError());
    QStringList foreign;
    bool hasTable = false;
    while (objects.next()) {
        const QString name = objects.value(0).toString();
        if (name.compare(m_schema.entity, Qt::CaseInsensitive) == 0)
            hasTable = true;
        else
            foreign << name;
    }
    objects.finish();
    if (!foreign.isEmpty())
        return Attempt{false, true, 0, QStringLiteral("it holds other tables (%1)").arg(foreign.join(QStringLiteral(", ")))};

    const QString table = QStringLiteral("\"%1\"").arg(m_schema.entity);
    if (hasTable) {
        QSqlQuery info(db);
        if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            return failure(info.lastError());
        QSet<QString> present;
        while (info.next())
            present.insert(info.value(1).toString());
        info.finish();
        QStringList wanted{QStringLiteral("id")};
        for (const auto &attribute : m_schema.attributes)
            wanted << attribute.name;
        // Extra columns are accepted; one missing column makes the whole file unusable.
        for (const QString &column : wanted)
            if (!present.contains(column))
                return Attempt{false, true, 0,
                               QStringLiteral("its %1 records have no %2 column").arg(m_schema.entity, column)};
    }
    // A file without our table also passes here, since read-only access cannot create it.
    if (access != Access::ReadWrite)
        return Attempt{true, false, 0, {}};

    // Write-ahead log with full sync: a committed change is on disk before the call returns.
    QStringList columns{QStringLiteral("id TEXT PRIMARY KEY NOT NULL")};
    for (const auto &attribute : m_schema.attributes)
        columns << QStringLiteral("\"%1\" TEXT").arg(attribute.name);
    // The id is stamped last: if set-up stops after the table is made, the file holds just our
    // table and no id, which the checks above accept next time. The synchronous setting belongs to
    // the connection, not the file, so it is needed on each open.
    const QStringList setUp{
        QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA synchronous=FULL"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(table, columns.join(u',')),
        marked ? QString() : QStringLiteral("PRAGMA application_id=%1").arg(kApplicationId)};
    for (const QString &sql : setUp)
        if (!sql.isEmpty() && !firstValue(db, sql, nullptr, &error))
            return failure(error);
    return Attempt{true, false, 0, {}};
}

// May be called with no connection registered. The inner block ends the local handle before
// removeDatabase, because Qt warns and breaks handles that are still in use when their connection
// is removed.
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
