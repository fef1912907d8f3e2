/*
 * These tests run the record store against real SQLite files: they prepare a file, open it through
 * `ModelContainer`, then judge it by its records, its flags, its log lines and what is left on
 * disk. Containers are often closed in an inner scope, so that a second one, or a raw connection,
 * has to read what reached the file. Two pieces of state are shared by the whole process: `g_log`,
 * filled while a `LogCapture` lives, and Qt's table of named connections, where each helper
 * removes the name it added.
 */
#include "platform/store/LiveQuery.h"
#include "platform/store/ModelContainer.h"

#include "FileModes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string_view>

using namespace tessarune::store;

namespace {

// A global, because Qt's message handler is a plain function and cannot carry state of its own.
QStringList g_log;
void captureLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log << message;
}

// Collects what the store logs while it is alive.
struct LogCapture
{
    // Emptied here and not on destruction, so the lines can still be read after the capture ends,
    // until the next one begins.
    LogCapture() { g_log.clear(); previous = qInstallMessageHandler(captureLog); }
    // Puts the earlier handler back, so later messages no longer land in `g_log`.
    ~LogCapture() { qInstallMessageHandler(previous); }
    QtMessageHandler previous;
};

// A small record kind: a title and exactly three numbers.
ModelSchema noteSchema()
{
    // The check returns an empty string for a good record and otherwise the reason for refusing
    // it. That reason turns up in the log when a stored row fails the check.
    return ModelSchema{QStringLiteral("Note"),
                       {{QStringLiteral("title"), ModelSchema::Kind::Text},
                        {QStringLiteral("values"), ModelSchema::Kind::Json}},
                       [](const QJsonObject &a) {
                           return a.value("values").toArray().size() == 3 ? QString()
                                                                          : QStringLiteral("values needs three entries");
                       }};
}

StoredRecord note(const QString &title, QJsonArray values = {1, 2, 3})
{
    // Every call makes a new identifier, so two notes with the same title are still two records.
    return StoredRecord{PersistentIdentifier::make(), QJsonObject{{"title", title}, {"values", values}}};
}

std::vector<PersistentIdentifier> ids(const std::vector<StoredRecord> &records)
{
    std::vector<PersistentIdentifier> out;
    for (const auto &r : records)
        out.push_back(r.id);
    return out;
}

// Writes straight into the file, the way a damaged or foreign store would look.
void writeRaw(const QString &path, const QString &sql, const QVariantList &values)
{
    {
        // The connection and the query must both be gone before `removeDatabase`, since Qt
        // complains about a connection still in use. The inner scope sees to that.
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
        raw.setDatabaseName(path);
        ASSERT_TRUE(raw.open());
        QSqlQuery query(raw);
        ASSERT_TRUE(query.prepare(sql));
        for (const QVariant &v : values)
            query.addBindValue(v);
        ASSERT_TRUE(query.exec()) << sql.toStdString();
    }
    // Frees the name, so the next call can add a connection called "raw" again.
    QSqlDatabase::removeDatabase("raw");
}

class Store : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path() const { return dir.filePath("grooves.store"); }
    // Each test gets a fixture of its own and with it an empty folder, which is deleted along with
    // its files when the fixture goes.
    QTemporaryDir dir;
};

TEST_F(Store, InsertsSurviveAReopenInInsertionOrder)
{
    const StoredRecord first = note("same");
    const StoredRecord second = note("same"); // equal contents, a different record
    const StoredRecord third = note("other", {4.5, -1, 0});
    {
        // This container closes at the end of the scope, so the records checked below come from
        // the file and not from memory.
        ModelContainer container(noteSchema(), path());
        ASSERT_TRUE(container.isOpen());
        EXPECT_FALSE(container.isInMemory());
        for (const auto &r : {first, second, third})
            ASSERT_TRUE(container.mainContext().insert(r));
    }
    ModelContainer reopened(noteSchema(), path());
    const auto records = reopened.mainContext().fetchAll();
    // Compares the sequence and not just the set: the order of insertion has to survive the
    // reopen.
    EXPECT_EQ(ids(records), (std::vector{first.id, second.id, third.id}));
    EXPECT_NE(records[0].id, records[1].id);
    EXPECT_EQ(records[0].attributes, records[1].attributes);
    EXPECT_EQ(records[2].attributes, third.attributes);
    EXPECT_TRUE(reopened.movedAsidePath().isEmpty());
}

TEST_F(Store, AnIdentityIsStoredOnce)
{
    ModelContainer container(noteSchema(), path());
    const StoredRecord r = note("once");
    ASSERT_TRUE(container.mainContext().insert(r));
    LogCapture log;
    EXPECT_FALSE(container.mainContext().insert(r));
    // A default-made identifier is refused just like a repeated one. Each refusal logs one line,
    // hence the two lines below.
    EXPECT_FALSE(container.mainContext().insert(StoredRecord{PersistentIdentifier(), r.attributes}));
    EXPECT_EQ(g_log.size(), 2);
    EXPECT_EQ(container.mainContext().fetchAll().size(), 1u);
}

TEST_F(Store, DeleteRemovesThatRecordForGood)
{
    const StoredRecord keep = note("keep");
    // Same title as `keep` on purpose: a delete that went by contents would take both records.
    const StoredRecord drop = note("keep");
    {
        ModelContainer container(noteSchema(), path());
        ASSERT_TRUE(container.mainContext().insert(keep));
        ASSERT_TRUE(container.mainContext().insert(drop));
        EXPECT_TRUE(container.mainContext().deleteRecord(drop.id));
        // Deleting a record twice, or one that was never stored, reports false and leaves the rest
        // alone.
        EXPECT_FALSE(container.mainContext().deleteRecord(drop.id));
        EXPECT_FALSE(container.mainContext().deleteRecord(PersistentIdentifier::make()));
    }
    ModelContainer reopened(noteSchema(), path());
    EXPECT_EQ(ids(reopened.mainContext().fetchAll()), std::vector{keep.id});
}

TEST_F(Store, LiveQueryTellsItsWatchersAfterEachChange)
{
    ModelContainer container(noteSchema(), path());
    const StoredRecord existing = note("before");
    ASSERT_TRUE(container.mainContext().insert(existing));

    LiveQuery query(container.mainContext());
    int told = 0;
    std::vector<PersistentIdentifier> seen;
    // The handler reads the records during the signal, so the query must have its new list in
    // place before it emits.
    QObject::connect(&query, &LiveQuery::recordsChanged, [&] { ++told; seen = ids(query.records()); });
    // The query already holds the stored record when it is made, without any signal.
    EXPECT_EQ(ids(query.records()), std::vector{existing.id});

    const StoredRecord added = note("after");
    ASSERT_TRUE(container.mainContext().insert(added));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(seen, (std::vector{existing.id, added.id}));

    ASSERT_TRUE(container.mainContext().deleteRecord(existing.id));
    EXPECT_EQ(told, 2);
    EXPECT_EQ(seen, std::vector{added.id});

    // Nothing changed, nothing told.
    {
        LogCapture log;
        // One number instead of three fails the schema. The capture keeps the refusal out of the
        // test output.
        EXPECT_FALSE(container.mainContext().insert(note("bad", {1})));
    }
    EXPECT_FALSE(container.mainContext().deleteRecord(existing.id));
    EXPECT_EQ(told, 2);
}

// What opening does to each kind of file found at the store's path, and what the app then shows and saves.
enum class Outcome {
    Used,       // opened as it is, saves work
    ReadOnly,   // left in place and untouched, its records show, saves are refused
    InMemory,   // left in place and untouched, nothing shows, saves last for the run
    MovedAside, // moved aside untouched, a new empty store takes its place
};

using Keep = std::shared_ptr<void>; // whatever a case holds open while the store is opened

QByteArray contents(const QString &path)
{
    // Gives an empty array for whatever cannot be opened as a file, a folder included, so callers
    // check separately what kind of thing they have.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A store of ours with two records, left in the given journal mode.
void makeStore(const QString &p, const char *journalMode = "WAL")
{
    {
        ModelContainer container(noteSchema(), p);
        ASSERT_TRUE(container.mainContext().insert(note("one")));
        ASSERT_TRUE(container.mainContext().insert(note("two")));
    }
    writeRaw(p, QStringLiteral("PRAGMA journal_mode=%1").arg(journalMode), {});
}

// Another connection that holds a write transaction open, as a second process would.
Keep holdLock(const QString &p, const char *begin)
{
    auto db = std::make_shared<QSqlDatabase>(QSqlDatabase::addDatabase("QSQLITE", "holder"));
    db->setDatabaseName(p);
    EXPECT_TRUE(db->open());
    // With a rollback journal, BEGIN IMMEDIATE keeps out other writers but still lets them read,
    // while BEGIN EXCLUSIVE keeps out readers too. The two lock cases in the table differ in just
    // this.
    QSqlQuery(*db).exec(begin);
    // Never committed: the title is rolled back on release, so the stored records stay as they
    // were.
    EXPECT_TRUE(QSqlQuery(*db).exec("UPDATE Note SET title = 'pending'"));
    // The returned pointer owns the lock through its deleter, and dropping it rolls back and
    // closes. The lambda is mutable so that it can let go of the last connection object before the
    // name is removed.
    return Keep(db.get(), [db](void *) mutable {
        QSqlQuery(*db).exec("ROLLBACK");
        db->close();
        db.reset();
        QSqlDatabase::removeDatabase("holder");
    });
}

QString longPathIn(const QString &root)
{
    QString folder = root;
    // Each round adds 29 characters. Many short folder names are used because file systems limit a
    // single name far more tightly than a whole path.
    while (folder.size() < 600)
        folder += QStringLiteral("/a-folder-name-of-some-length");
    EXPECT_TRUE(QDir().mkpath(folder));
    return folder + QStringLiteral("/grooves.store");
}

TEST(StoreFiles, EachKindOfFileIsUsedKeptOrMovedAsideAsItDeserves)
{
    // `make` prepares the file with the process's full rights, and only the opening runs under
    // `FileModesApply`. `shown` counts the records before the test saves one of its own.
    const struct Case {
        const char *what;
        std::function<Keep(const QString &)> make; // puts the file at the path it is given
        Outcome outcome;
        std::size_t shown;         // records the library shows
        // Set where the outcome rests on permission bits, which root would otherwise pass over.
        bool needsFileModes = false;
    } cases[] = {
        {"a healthy store", [](const QString &p) { makeStore(p); return Keep(); }, Outcome::Used, 2},
        {"an empty file", [](const QString &p) { QFile f(p); f.open(QIODevice::WriteOnly); return Keep(); },
         Outcome::Used, 0},
        {"an older store of ours, without the application id", [](const QString &p) {
             // The table has the expected columns but nothing sets the application id, so the
             // store has to be recognised by its table.
             writeRaw(p, "CREATE TABLE Note (id TEXT PRIMARY KEY NOT NULL, title TEXT, \"values\" TEXT)", {});
             writeRaw(p, "INSERT INTO Note VALUES (?, 'old', '[1,2,3]')", {PersistentIdentifier::make().toString()});
             return Keep();
         }, Outcome::Used, 1},
        {"write-locked by another process, rollback journal",
         [](const QString &p) { makeStore(p, "DELETE"); return holdLock(p, "BEGIN IMMEDIATE"); }, Outcome::ReadOnly, 2},
        {"locked for a commit by another process, rollback journal",
         [](const QString &p) { makeStore(p, "DELETE"); return holdLock(p, "BEGIN EXCLUSIVE"); }, Outcome::InMemory, 0},
        {"a read-only file, rollback journal", [](const QString &p) {
             // In rollback mode a reader needs no side files, so the file's own permission bits
             // are what this case tests.
             makeStore(p, "DELETE");
             QFile::setPermissions(p, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
             return Keep();
         }, Outcome::ReadOnly, 2, true},
        {"a file without read permission", [](const QString &p) {
             makeStore(p);
             QFile::setPermissions(p, {});
             return Keep();
         }, Outcome::InMemory, 0, true},
        {"a store in a read-only folder", [](const QString &p) {
             makeStore(p);
             // The folder can be listed and entered, but nothing can be created in it, including
             // the side files WAL mode uses. Both records must show all the same.
             QFile::setPermissions(QFileInfo(p).absolutePath(), QFile::ReadOwner | QFile::ExeOwner);
             return Keep();
         }, Outcome::ReadOnly, 2, true},
        {"a path longer than SQLite takes", [](const QString &p) {
             // SQLite could not create a store at the long path either, so it is built in the
             // folder above the generated names and then renamed into place.
             const QString shortPath = p.left(p.indexOf("/a-folder-name")) + "/short.store";
             makeStore(shortPath);
             EXPECT_TRUE(QFile::rename(shortPath, p));
             return Keep();
         }, Outcome::InMemory, 0},
        {"another application's database", [](const QString &p) {
             writeRaw(p, "CREATE TABLE contacts (name TEXT, phone TEXT)", {});
             writeRaw(p, "INSERT INTO contacts VALUES ('Ada', '555')", {});
             return Keep();
         }, Outcome::MovedAside, 0},
        {"another application's empty database",
         [](const QString &p) { writeRaw(p, "PRAGMA application_id=1234", {}); return Keep(); }, Outcome::MovedAside, 0},
        {"not a database", [](const QString &p) {
             QFile f(p);
             EXPECT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray("this is a groove, honest").repeated(200));
             return Keep();
         }, Outcome::MovedAside, 0},
        {"not a database, with a log file beside it", [](const QString &p) {
             // SQLite pairs a log with its database by name. One left behind would lie beside the
             // new store made at this path, so it has to move too.
             for (const QString &name : {p, p + "-wal"}) {
                 QFile f(name);
                 EXPECT_TRUE(f.open(QIODevice::WriteOnly));
                 f.write(QByteArray("no pages here").repeated(100));
             }
             return Keep();
         }, Outcome::MovedAside, 0},
        {"a store with its pages cut off", [](const QString &p) {
             {
                 ModelContainer container(noteSchema(), p);
                 // 200 titles of 300 characters make the file larger than the 8192 bytes needed
                 // below.
                 for (int i = 0; i < 200; ++i)
                     EXPECT_TRUE(container.mainContext().insert(note(QString(300, QChar('x')))));
             }
             QFile f(p);
             EXPECT_TRUE(f.open(QIODevice::ReadWrite));
             QByteArray bytes = f.readAll();
             EXPECT_GT(bytes.size(), 8192);
             // Overwrites bytes 4096 to 8191 and keeps both the size and the start of the file.
             // The SQLite header is still intact, so looking at the header alone would not reveal
             // the damage.
             bytes.replace(4096, 4096, QByteArray(4096, '\xff'));
             f.seek(0);
             f.write(bytes);
             return Keep();
         }, Outcome::MovedAside, 0},
        {"a table of our name with other columns",
         [](const QString &p) { writeRaw(p, "CREATE TABLE Note (id TEXT, body TEXT)", {}); return Keep(); },
         Outcome::MovedAside, 0},
        {"a folder in its place", [](const QString &p) { EXPECT_TRUE(QDir().mkpath(p)); return Keep(); },
         Outcome::MovedAside, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir caseDir;
        // A folder inside the temporary one, so a case can take away its write permission without
        // touching `caseDir` itself.
        const QString folder = caseDir.filePath("data");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString p = c.what == std::string_view("a path longer than SQLite takes") ? longPathIn(folder)
                                                                                         : folder + "/grooves.store";
        // Kept in a variable because a lock must last through the opening and the save below.
        Keep held = c.make(p);
        // Read before anything opens the store and before the capabilities are lowered. The next
        // two facts are also noted now, since opening may move the file.
        const QByteArray original = contents(p);
        const bool wasFile = QFileInfo(p).isFile();
        const bool hadLog = QFileInfo::exists(p + "-wal");

        {
            // Declared first in this scope and so destroyed last: the container also closes under
            // the lowered rights, and the checks after the scope have the full ones back.
            FileModesApply modes;
            if (c.needsFileModes && !modes.works()) {
                std::printf("skipped \"%s\": running as root and file modes cannot be made to apply\n", c.what);
                continue;
            }
            LogCapture log;
            ModelContainer container(noteSchema(), p);
            ASSERT_TRUE(container.isOpen());
            EXPECT_EQ(container.mainContext().fetchAll().size(), c.shown);
            // Each flag is compared with the outcome in both directions, so a store that reports
            // two states at once fails as well.
            EXPECT_EQ(container.isReadOnly(), c.outcome == Outcome::ReadOnly);
            EXPECT_EQ(container.isInMemory(), c.outcome == Outcome::InMemory) << g_log.join('\n').toStdString();
            EXPECT_EQ(container.movedAsidePath().isEmpty(), c.outcome != Outcome::MovedAside);
            const bool saved = container.mainContext().insert(note("new"));
            EXPECT_EQ(saved, c.outcome != Outcome::ReadOnly);

            // One line for anything but a plain open, naming the file and every file it moved; one more
            // for a refused save.
            const int opened = c.outcome == Outcome::Used ? 0 : 1;
            // ASSERT, because the checks below index into the list. A read-only store gives 1 + 1
            // = 2 lines, an in-memory one 1 + 0, a plain open none.
            ASSERT_EQ(g_log.size(), opened + (saved ? 0 : 1)) << g_log.join('\n').toStdString();
            if (opened) {
                EXPECT_TRUE(g_log[0].contains(p)) << g_log[0].toStdString();
            }
            if (c.outcome == Outcome::InMemory) {
                EXPECT_TRUE(g_log[0].contains("in memory")) << g_log[0].toStdString();
            }
            if (!saved) {
                EXPECT_TRUE(g_log.back().contains("read-only")) << g_log.back().toStdString();
            }
            if (c.outcome == Outcome::MovedAside) {
                const QString aside = container.movedAsidePath();
                EXPECT_TRUE(aside.startsWith(p + ".corrupt-")) << aside.toStdString();
                EXPECT_TRUE(g_log[0].contains(aside)) << g_log[0].toStdString();
                // The log must carry the new name of its database plus "-wal", so that the pair
                // still belongs together.
                if (hadLog) {
                    EXPECT_TRUE(QFileInfo::exists(aside + "-wal"));
                    EXPECT_TRUE(g_log[0].contains(aside + "-wal")) << g_log[0].toStdString();
                }
                if (wasFile) {
                    // Moving must not alter a byte. A folder has no bytes to compare, so there it
                    // is enough that it is still a folder.
                    EXPECT_EQ(contents(aside), original);
                } else {
                    EXPECT_TRUE(QFileInfo(aside).isDir());
                }
            }
        }
        // Lets go of another connection's lock before the file is compared or opened again.
        held.reset();
        // Whatever was not ours or not usable is exactly as it was.
        if (c.outcome == Outcome::ReadOnly || c.outcome == Outcome::InMemory) {
            // For an in-memory store the save above succeeded, so this also shows that nothing of
            // it reached the file.
            EXPECT_EQ(contents(p), original);
        }
        // Gives the folder its write permission back, without which the temporary folder could not
        // be emptied.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner);
        if (c.outcome == Outcome::Used || c.outcome == Outcome::MovedAside) {
            ModelContainer reopened(noteSchema(), p);
            EXPECT_TRUE(reopened.movedAsidePath().isEmpty());
            // The saved note is on top of what was shown: 2 + 1 for the healthy store, 0 + 1 for
            // one that was moved aside. The replacement store must also open without being moved
            // in turn.
            EXPECT_EQ(reopened.mainContext().fetchAll().size(), c.shown + 1);
        }
    }
}

TEST(StoreFiles, NewStoresCarryTheApplicationId)
{
    QTemporaryDir dir;
    const QString p = dir.filePath("grooves.store");
    { ModelContainer container(noteSchema(), p); }
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
        raw.setDatabaseName(p);
        ASSERT_TRUE(raw.open());
        QSqlQuery query(raw);
        // Read through a plain connection, so the value comes from the file itself. The table
        // above shows the other side: a database with a different id is moved aside.
        ASSERT_TRUE(query.exec("PRAGMA application_id") && query.next());
        EXPECT_EQ(query.value(0).toInt(), ModelContainer::kApplicationId);
    }
    QSqlDatabase::removeDatabase("raw");
}

TEST_F(Store, WithNowhereToWriteTheRunKeepsAStoreInMemory)
{
    // A plain file where a folder is needed. No folder can be made there even by root, so this
    // case does without `FileModesApply`.
    QFile blocker(dir.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    LogCapture log;
    ModelContainer container(noteSchema(), dir.filePath("not-a-folder/grooves.store"));
    EXPECT_TRUE(container.isInMemory());
    // There was no store at that path, so there is nothing to move.
    EXPECT_TRUE(container.movedAsidePath().isEmpty());
    ASSERT_EQ(g_log.size(), 1);
    EXPECT_TRUE(g_log[0].contains("in memory"));
    ASSERT_TRUE(container.mainContext().insert(note("kept for this run")));
    EXPECT_EQ(container.mainContext().fetchAll().size(), 1u);
}

TEST_F(Store, UnreadableRecordsAreSkippedOnceEachWithALogLine)
{
    const StoredRecord good = note("good");
    ModelContainer container(noteSchema(), path());
    ASSERT_TRUE(container.mainContext().insert(good));
    const QString insert = "INSERT INTO Note (id, title, \"values\") VALUES (?, ?, ?)";
    // Written past the container, whose `insert` would refuse such records, while it stays open.
    // Each row fails for a different reason, and the log lines below follow the order of the rows.
    writeRaw(path(), insert, {PersistentIdentifier::make().toString(), "short", "[1,2]"});
    writeRaw(path(), insert, {PersistentIdentifier::make().toString(), "broken", "[1,2,"});
    writeRaw(path(), insert, {"not-an-id", "no identity", "[1,2,3]"});
    // An empty QVariant is stored as NULL, so this row has no title.
    writeRaw(path(), insert, {PersistentIdentifier::make().toString(), QVariant(), "[1,2,3]"});

    LogCapture log;
    EXPECT_EQ(ids(container.mainContext().fetchAll()), std::vector{good.id});
    ASSERT_EQ(g_log.size(), 4);
    EXPECT_TRUE(g_log[0].contains("values needs three entries"));
    EXPECT_TRUE(g_log[1].contains("not JSON"));
    EXPECT_TRUE(g_log[2].contains("not-an-id"));
    EXPECT_TRUE(g_log[3].contains("title"));

    EXPECT_EQ(container.mainContext().fetchAll().size(), 1u);
    // The second fetch skips the same four rows but adds no lines, so the store must remember
    // which ones it has reported.
    EXPECT_EQ(g_log.size(), 4);
}

TEST(StoreLocation, DefaultFileIsInTheAppDataFolder)
{
    // Sends Qt's standard paths to test folders for the whole process, so it has to be switched
    // off again at the end.
    QStandardPaths::setTestModeEnabled(true);
    const QString expected =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/default.store");
    EXPECT_EQ(ModelContainer::defaultFilePath(), expected);
    // Makes sure test mode took hold; without it both sides would agree on the user's real folder.
    EXPECT_TRUE(expected.contains(QStringLiteral("qttest")));
    QStandardPaths::setTestModeEnabled(false);
}

} // namespace
