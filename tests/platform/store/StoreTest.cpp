#include "platform/store/LiveQuery.h"
#include "platform/store/ModelContainer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace tessarune::store;

namespace {

QStringList g_log;
void captureLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log << message;
}

// Collects what the store logs while it is alive.
struct LogCapture
{
    LogCapture() { g_log.clear(); previous = qInstallMessageHandler(captureLog); }
    ~LogCapture() { qInstallMessageHandler(previous); }
    QtMessageHandler previous;
};

// A small record kind: a title and exactly three numbers.
ModelSchema noteSchema()
{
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
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
        raw.setDatabaseName(path);
        ASSERT_TRUE(raw.open());
        QSqlQuery query(raw);
        ASSERT_TRUE(query.prepare(sql));
        for (const QVariant &v : values)
            query.addBindValue(v);
        ASSERT_TRUE(query.exec()) << sql.toStdString();
    }
    QSqlDatabase::removeDatabase("raw");
}

class Store : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path() const { return dir.filePath("grooves.store"); }
    QTemporaryDir dir;
};

TEST_F(Store, InsertsSurviveAReopenInInsertionOrder)
{
    const StoredRecord first = note("same");
    const StoredRecord second = note("same"); // equal contents, a different record
    const StoredRecord third = note("other", {4.5, -1, 0});
    {
        ModelContainer container(noteSchema(), path());
        ASSERT_TRUE(container.isOpen());
        EXPECT_FALSE(container.isInMemory());
        for (const auto &r : {first, second, third})
            ASSERT_TRUE(container.mainContext().insert(r));
    }
    ModelContainer reopened(noteSchema(), path());
    const auto records = reopened.mainContext().fetchAll();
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
    EXPECT_FALSE(container.mainContext().insert(StoredRecord{PersistentIdentifier(), r.attributes}));
    EXPECT_EQ(g_log.size(), 2);
    EXPECT_EQ(container.mainContext().fetchAll().size(), 1u);
}

TEST_F(Store, DeleteRemovesThatRecordForGood)
{
    const StoredRecord keep = note("keep");
    const StoredRecord drop = note("keep");
    {
        ModelContainer container(noteSchema(), path());
        ASSERT_TRUE(container.mainContext().insert(keep));
        ASSERT_TRUE(container.mainContext().insert(drop));
        EXPECT_TRUE(container.mainContext().deleteRecord(drop.id));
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
    QObject::connect(&query, &LiveQuery::recordsChanged, [&] { ++told; seen = ids(query.records()); });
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
        EXPECT_FALSE(container.mainContext().insert(note("bad", {1})));
    }
    EXPECT_FALSE(container.mainContext().deleteRecord(existing.id));
    EXPECT_EQ(told, 2);
}

TEST_F(Store, UnusableFileIsMovedAsideAndANewStoreWorks)
{
    const struct { const char *what; std::function<void(const QString &)> make; } cases[] = {
        {"not a database", [](const QString &p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray("this is a groove, honest").repeated(200));
         }},
        {"a store with its pages cut off", [this](const QString &p) {
             {
                 ModelContainer container(noteSchema(), p);
                 for (int i = 0; i < 200; ++i)
                     ASSERT_TRUE(container.mainContext().insert(note(QString(300, QChar('x')))));
             }
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             QByteArray bytes = f.readAll();
             ASSERT_GT(bytes.size(), 8192);
             bytes.replace(4096, 4096, QByteArray(4096, '\xff'));
             f.seek(0);
             f.write(bytes);
         }},
        {"another app's table of the same name", [](const QString &p) {
             writeRaw(p, "CREATE TABLE Note (id TEXT, body TEXT)", {});
         }},
        {"a folder in its place", [](const QString &p) { ASSERT_TRUE(QDir().mkpath(p)); }},
    };
    for (const auto &c : cases) {
        QTemporaryDir caseDir;
        const QString p = caseDir.filePath("grooves.store");
        c.make(p);
        const bool wasFile = QFileInfo(p).isFile();
        QByteArray original;
        if (wasFile) {
            QFile f(p);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            original = f.readAll();
        }

        LogCapture log;
        QString aside;
        {
            ModelContainer container(noteSchema(), p);
            aside = container.movedAsidePath();
            ASSERT_FALSE(aside.isEmpty()) << c.what;
            EXPECT_TRUE(aside.startsWith(p + ".corrupt-")) << aside.toStdString();
            EXPECT_FALSE(container.isInMemory()) << c.what;
            EXPECT_TRUE(container.mainContext().fetchAll().empty()) << c.what;
            ASSERT_TRUE(container.mainContext().insert(note("fresh"))) << c.what;
        }
        ASSERT_EQ(g_log.size(), 1) << c.what;
        EXPECT_TRUE(g_log[0].contains(aside)) << g_log[0].toStdString();

        // The old file is kept as it was, beside the new store.
        if (wasFile) {
            QFile kept(aside);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << c.what;
            EXPECT_EQ(kept.readAll(), original) << c.what;
        } else {
            EXPECT_TRUE(QFileInfo(aside).isDir()) << c.what;
        }
        ModelContainer reopened(noteSchema(), p);
        EXPECT_TRUE(reopened.movedAsidePath().isEmpty()) << c.what;
        EXPECT_EQ(reopened.mainContext().fetchAll().size(), 1u) << c.what;
    }
}

TEST_F(Store, WithNowhereToWriteTheRunKeepsAStoreInMemory)
{
    QFile blocker(dir.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    LogCapture log;
    ModelContainer container(noteSchema(), dir.filePath("not-a-folder/grooves.store"));
    EXPECT_TRUE(container.isInMemory());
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
    writeRaw(path(), insert, {PersistentIdentifier::make().toString(), "short", "[1,2]"});
    writeRaw(path(), insert, {PersistentIdentifier::make().toString(), "broken", "[1,2,"});
    writeRaw(path(), insert, {"not-an-id", "no identity", "[1,2,3]"});
    writeRaw(path(), insert, {PersistentIdentifier::make().toString(), QVariant(), "[1,2,3]"});

    LogCapture log;
    EXPECT_EQ(ids(container.mainContext().fetchAll()), std::vector{good.id});
    ASSERT_EQ(g_log.size(), 4);
    EXPECT_TRUE(g_log[0].contains("values needs three entries"));
    EXPECT_TRUE(g_log[1].contains("not JSON"));
    EXPECT_TRUE(g_log[2].contains("not-an-id"));
    EXPECT_TRUE(g_log[3].contains("title"));

    EXPECT_EQ(container.mainContext().fetchAll().size(), 1u);
    EXPECT_EQ(g_log.size(), 4);
}

TEST(StoreLocation, DefaultFileIsInTheAppDataFolder)
{
    QStandardPaths::setTestModeEnabled(true);
    const QString expected =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/default.store");
    EXPECT_EQ(ModelContainer::defaultFilePath(), expected);
    EXPECT_TRUE(expected.contains(QStringLiteral("qttest")));
    QStandardPaths::setTestModeEnabled(false);
}

} // namespace
