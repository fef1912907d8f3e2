// User groove names and the save counter over a real store file and a throw-away settings file.

#include "engine/model/FactoryGrooves.h"
#include "panels/UserGrooveSave.h"
#include "platform/store/ModelContainer.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using tessarune::store::ModelContainer;

namespace {

// Gives a groove that differs from the others only in its name. The first factory groove is
// copied, since the list it comes from is a temporary.
GrooveModel named(const QString &name)
{
    const Groove trance = *makeFactoryGrooves()[0];
    return GrooveModel(name, trance.volArr, trance.soundNumbersArr, trance.muteArr, trance.channelsPatternsArr);
}

struct NumberCase
{
    const char *what;
    int counter;
    std::vector<const char *> stored;
    int next;
};

// The next number is one more than the larger of the counter and the highest number among the
// stored names, with zero as the floor. Counter 1 beside User_2 gives 3, and counter 0 beside
// User_7 gives 8. Names count only when plain ASCII digits follow the exact prefix.
TEST(UserGrooveNumber, FollowsTheCounterAndNeverReusesAStoredName)
{
    const std::vector<NumberCase> cases = {
        {"never saved", 0, {}, 1},
        {"after User_1", 1, {"User_1"}, 2},
        {"User_2 deleted", 2, {"User_1"}, 3},
        {"all deleted", 4, {}, 5},
        {"stored, counter lost in a crash", 1, {"User_1", "User_2"}, 3},
        {"counter file gone", 0, {"User_7", "User_3"}, 8},
        {"names that are not ours", 0, {"User_", "User_1a", "User_-4", "user_9", "Trance", "User_٣"}, 1},
        {"negative counter from a hand-edited file", -3, {}, 1},
    };
    for (const NumberCase &c : cases) {
        std::vector<GrooveModel> stored;
        for (const char *name : c.stored)
            stored.push_back(named(QString::fromUtf8(name)));
        EXPECT_EQ(nextUserGrooveNumber(c.counter, stored), c.next) << c.what;
    }
}

class UserGrooveSave : public ::testing::Test
{
protected:
    // Both objects are released before new ones open the same files. Assigning without the resets
    // would build the new one while the old still held its file. The folder stays, so a second
    // call sees what the first session saved.
    void restart()
    {
        store.reset();
        defaults.reset();
        defaults = std::make_unique<QSettings>(dir.filePath("defaults.ini"), QSettings::IniFormat);
        store = std::make_unique<ModelContainer>(GrooveModel::schema(), dir.filePath("grooves.store"));
    }

    QString save() { return saveUserGroove(*makeFactoryGrooves()[2], store->mainContext(), *defaults); }

    // Names keep the order fetchAll gives, and the tests compare that order too. Each record must
    // convert to a groove, as the result is used unchecked.
    QStringList storedNames()
    {
        QStringList names;
        for (const auto &record : store->mainContext().fetchAll())
            names << GrooveModel::fromRecord(record)->name();
        return names;
    }

    // A counter that was never written reads as 0.
    int counter() { return defaults->value(kUserGrooveCounterKey, 0).toInt(); }

    void deleteNamed(const QString &name)
    {
        for (const auto &record : store->mainContext().fetchAll()) {
            if (GrooveModel::fromRecord(record)->name() == name) {
                ASSERT_TRUE(store->mainContext().deleteRecord(record.id));
            }
        }
    }

    // Declared first so that it is destroyed last: the store and settings are closed before their
    // folder is removed.
    QTemporaryDir dir;
    std::unique_ptr<QSettings> defaults;
    std::unique_ptr<ModelContainer> store;
};

TEST_F(UserGrooveSave, NamesCountOnPastDeletesAndAcrossARestart)
{
    restart();
    EXPECT_EQ(save(), "User_1");
    EXPECT_EQ(save(), "User_2");
    deleteNamed("User_2");
    // Only User_1 is stored now, but the counter stands at 2, so the deleted name is not handed
    // out again.
    EXPECT_EQ(save(), "User_3");
    EXPECT_EQ(storedNames(), (QStringList{"User_1", "User_3"}));
    EXPECT_EQ(counter(), 3);

    restart();
    EXPECT_EQ(storedNames(), (QStringList{"User_1", "User_3"}));
    EXPECT_EQ(counter(), 3);
    EXPECT_EQ(save(), "User_4");
}

TEST_F(UserGrooveSave, ARecordWhoseCounterWasLostKeepsItsName)
{
    restart();
    EXPECT_EQ(save(), "User_1");
    EXPECT_EQ(save(), "User_2");
    // The app died after the insert, before the counter was written.
    defaults->setValue(kUserGrooveCounterKey, 1);
    // The counter alone would give User_2, which is taken; the stored name lifts the result to 3.
    EXPECT_EQ(save(), "User_3");
    EXPECT_EQ(counter(), 3) << "the counter moves on, never back";
}

TEST_F(UserGrooveSave, TheSavedRecordHoldsTheGivenGrooveWhole)
{
    restart();
    // Has to be the same factory groove that save() stores, or the comparisons below mean nothing.
    const Groove psy = *makeFactoryGrooves()[2];
    ASSERT_EQ(save(), "User_1");
    const auto records = store->mainContext().fetchAll();
    ASSERT_EQ(records.size(), 1u);
    const GrooveModel model = *GrooveModel::fromRecord(records[0]);
    EXPECT_EQ(model.volArr(), psy.volArr);
    EXPECT_EQ(model.soundNumbersArr(), psy.soundNumbersArr);
    EXPECT_EQ(model.muteArr(), psy.muteArr);
    EXPECT_EQ(model.channelsPatternsArr(), psy.channelsPatternsArr);
}

} // namespace
