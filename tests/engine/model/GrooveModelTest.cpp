/*
 * Follows a groove from memory into a SQLite store and back, and checks that damaged records are
 * stopped both on reading and on saving. A Groove becomes a GrooveModel with its own id, the
 * model's record goes into a ModelContainer, and a LiveQuery over the container's context yields
 * models again through grooveModels. Equality between models compares identity rather than
 * content, so the values have to be compared field by field. Log lines are gathered in a global
 * list while a Qt message handler is installed.
 */
#include "engine/model/FactoryGrooves.h"
#include "engine/model/GrooveModel.h"
#include "platform/store/LiveQuery.h"
#include "platform/store/ModelContainer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using tessarune::store::LiveQuery;
using tessarune::store::ModelContainer;

namespace {

// Qt takes a plain function pointer as message handler, which cannot carry state, so the captured
// lines have to live in a global. Clear it before each capture, or the counts include older lines.
QStringList g_log;
void captureLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log << message;
}

// Each call makes a model with a new id, even for the same groove.
GrooveModel modelOf(const Groove &g)
{
    return GrooveModel(g.name, g.volArr, g.soundNumbersArr, g.muteArr, g.channelsPatternsArr);
}

TEST(GrooveModel, IdentityIsNotContent)
{
    const Groove trance = *makeFactoryGrooves()[0];
    const GrooveModel a = modelOf(trance);
    const GrooveModel b = modelOf(trance);
    const GrooveModel copyOfA = a;
    EXPECT_NE(a, b);
    EXPECT_NE(a.id(), b.id());
    EXPECT_EQ(a, copyOfA);
    // Three models go in, but the copy shares the id of the first, so the set keeps two. Hashing
    // has to agree with equality for this to hold.
    EXPECT_EQ((QSet<GrooveModel>{a, b, copyOfA}).size(), 2);
}

TEST(GrooveModel, SurvivesTheStoreWithEveryValue)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("default.store");

    Groove swing = *makeFactoryGrooves()[4];
    swing.name = QStringLiteral("User_1");
    // 99.9 has no exact binary form, so it shows whether a velocity keeps its full float value on
    // the way through the store.
    swing.volArr[2] = 99.9f;
    const GrooveModel saved = modelOf(swing);
    {
        ModelContainer container(GrooveModel::schema(), path);
        ASSERT_TRUE(container.mainContext().insert(saved.record()));
    }
    ModelContainer reopened(GrooveModel::schema(), path);
    LiveQuery query(reopened.mainContext());
    const auto models = grooveModels(query);
    ASSERT_EQ(models.size(), 1u);
    // This compares only the identity; the checks below cover the content.
    EXPECT_EQ(models[0], saved);
    EXPECT_EQ(models[0].name(), QStringLiteral("User_1"));
    EXPECT_EQ(models[0].volArr(), swing.volArr);
    EXPECT_EQ(models[0].soundNumbersArr(), swing.soundNumbersArr);
    EXPECT_EQ(models[0].muteArr(), swing.muteArr);
    EXPECT_EQ(models[0].channelsPatternsArr(), swing.channelsPatternsArr);

    // Placing a saved groove into a slot gives it its own object.
    const GroovePtr placed = models[0].makeGroove();
    placed->volArr[0] = 1.0f;
    EXPECT_EQ(models[0].volArr()[0], 100.0f);
}

// Records written by something other than this app (or damaged on disk) never reach the engine.
TEST(GrooveModel, BrokenRecordsAreSkippedWithALogLine)
{
    // Each case breaks one attribute of an otherwise valid record and names the text that the log
    // line must contain. Wrong types count as well as wrong values: 1.5 is no sound number, and
    // the number 1 is no flag.
    const struct { const char *what; std::function<void(QJsonObject &)> damage; const char *logged; } cases[] = {
        {"six channels",
         [](QJsonObject &a) { QJsonArray c = a["channelsPatternsArr"].toArray(); c.removeLast(); a["channelsPatternsArr"] = c; },
         "6 channels"},
        {"a step of 2",
         [](QJsonObject &a) {
             // QJsonArray is a value type and toArray returns a copy, so the changed bar has to be
             // stored back at each level up to the attribute.
             QJsonArray c = a["channelsPatternsArr"].toArray();
             QJsonArray bars = c[0].toArray();
             bars[0] = QJsonArray{2, 0, 0, 0};
             c[0] = bars;
             a["channelsPatternsArr"] = c;
         },
         "step value 2"},
        {"a sound past the bank", [](QJsonObject &a) { a["soundNumbersArr"] = QJsonArray{0, 1, 2, 3, 4, 31}; },
         "soundNumbersArr[5] is 31"},
        {"a fractional sound", [](QJsonObject &a) { a["soundNumbersArr"] = QJsonArray{0, 1, 2, 3, 4, 1.5}; },
         "soundNumbersArr is not"},
        {"numbers for flags", [](QJsonObject &a) { a["muteArr"] = QJsonArray{1, 1, 1, 1, 1, 1, 1}; },
         "muteArr is not"},
        {"six velocities", [](QJsonObject &a) { a["volArr"] = QJsonArray{1, 2, 3, 4, 5, 6}; }, "volArr has 6"},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("default.store");
        ModelContainer container(GrooveModel::schema(), path);
        const GrooveModel good = modelOf(*makeFactoryGrooves()[1]);
        // One good record sits beside the bad one, which shows that a damaged row is skipped
        // without losing the rest.
        ASSERT_TRUE(container.mainContext().insert(good.record()));

        auto bad = modelOf(*makeFactoryGrooves()[2]).record();
        c.damage(bad.attributes);
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw-writer");
            raw.setDatabaseName(path);
            ASSERT_TRUE(raw.open());
            QSqlQuery insert(raw);
            ASSERT_TRUE(insert.prepare("INSERT INTO GrooveModel (id, name, volArr, soundNumbersArr, muteArr, "
                                       "channelsPatternsArr) VALUES (?, ?, ?, ?, ?, ?)"));
            insert.addBindValue(bad.id.toString());
            insert.addBindValue(bad.attributes["name"].toString());
            for (const char *key : {"volArr", "soundNumbersArr", "muteArr", "channelsPatternsArr"})
                insert.addBindValue(QString::fromUtf8(QJsonDocument(bad.attributes[key].toArray()).toJson()));
            ASSERT_TRUE(insert.exec()) << c.what;
            raw.close();
        }
        QSqlDatabase::removeDatabase("raw-writer");

        g_log.clear();
        const auto previous = qInstallMessageHandler(captureLog);
        // Reading and checking happen while the query is constructed, so the handler is needed
        // only around this line. grooveModels runs after the old handler is back and adds nothing
        // to the list.
        LiveQuery query(container.mainContext());
        qInstallMessageHandler(previous);

        const auto models = grooveModels(query);
        ASSERT_EQ(models.size(), 1u) << c.what;
        EXPECT_EQ(models[0], good) << c.what;
        ASSERT_EQ(g_log.size(), 1) << c.what;
        EXPECT_TRUE(g_log[0].contains(bad.id.toString())) << g_log[0].toStdString();
        EXPECT_TRUE(g_log[0].contains(QString::fromLatin1(c.logged))) << c.what << ": " << g_log[0].toStdString();

        // The app itself cannot save such a record either.
        g_log.clear();
        const auto previousAgain = qInstallMessageHandler(captureLog);
        // A new model has a new id, so the refusal cannot come from a clash with the row already
        // in the table.
        auto refused = modelOf(*makeFactoryGrooves()[2]).record();
        c.damage(refused.attributes);
        EXPECT_FALSE(container.mainContext().insert(refused)) << c.what;
        qInstallMessageHandler(previousAgain);
        EXPECT_EQ(g_log.size(), 1) << c.what;
    }
}

} // namespace
