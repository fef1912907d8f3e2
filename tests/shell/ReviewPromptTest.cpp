// Launch counting and the review request over a throw-away settings file.

#include "shell/AppReviewManager.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Each test has its own temporary directory and so starts with an empty store; entries a test
// needs are written before its manager is made.
class ReviewPrompt : public ::testing::Test
{
protected:
    // The callback only notes which window it was given, so no real request is made. It captures
    // the fixture, which therefore has to outlive the manager.
    std::unique_ptr<AppReviewManager> managerFor(std::optional<QString> version)
    {
        return std::make_unique<AppReviewManager>(settings, std::move(version),
                                                  [this](QWindow *scene) { scenes.push_back(scene); });
    }

    // Each question counts as one launch and changes the stored count, so the calls can't be
    // repeated or reordered freely.
    std::vector<bool> launches(AppReviewManager &manager, int count)
    {
        std::vector<bool> answers;
        for (int i = 0; i < count; ++i)
            answers.push_back(manager.shouldRequestReview());
        return answers;
    }

    // The directory is declared before the settings that take their path from it. It is also
    // destroyed after them, so they can still write their file on the way out.
    QTemporaryDir dir;
    QSettings settings{dir.filePath("defaults.ini"), QSettings::IniFormat};
    std::vector<QWindow *> scenes;
};

// Launches 1 to 21 on a fresh store.
const std::vector<bool> freshStoreAnswers = {false, true, true, false, true, true, false, true, true, false, true,
                                             false, true, false, true, false, true, false, true, false, false};

TEST_F(ReviewPrompt, FreshStoreAsksAtTheListedLaunchesOnly)
{
    auto manager = managerFor(QStringLiteral("1.0"));
    // Entry 0 is launch 1: the answer is yes at 2, 3, 5, 6, 8, 9, 11 and then every odd launch up
    // to 19.
    EXPECT_EQ(launches(*manager, 21), freshStoreAnswers);
    EXPECT_EQ(settings.value("appLaunchCount").toInt(), 21);
    EXPECT_FALSE(settings.contains("lastLaunchedVersion")) << "only written once something was stored there";
}

TEST_F(ReviewPrompt, MissingVersionStillCountsAndTheListApplies)
{
    settings.setValue("lastVersionPromptedForReview", "1.0");
    auto manager = managerFor(std::nullopt);
    // A stored prompt for 1.0 doesn't match a missing version, so it silences nothing.
    EXPECT_EQ(launches(*manager, 21), freshStoreAnswers);

    manager->requestReview();
    EXPECT_FALSE(settings.contains("lastVersionPromptedForReview")) << "no version: the entry is removed";
}

TEST_F(ReviewPrompt, AfterARequestThatVersionNeverAsksAgain)
{
    auto manager = managerFor(QStringLiteral("1.0"));
    EXPECT_EQ(launches(*manager, 2), (std::vector<bool>{false, true}));
    manager->requestReview();
    EXPECT_EQ(settings.value("lastVersionPromptedForReview").toString(), "1.0");
    // These are launches 3 to 21, ten of which would have asked on a fresh store.
    EXPECT_EQ(launches(*manager, 19), std::vector<bool>(19, false));
}

TEST_F(ReviewPrompt, ANewVersionResetsTheCountAndRecordsTheVersion)
{
    settings.setValue("lastLaunchedVersion", "1.0");
    settings.setValue("appLaunchCount", 4);
    settings.setValue("lastVersionPromptedForReview", "1.0");
    auto manager = managerFor(QStringLiteral("1.1"));

    EXPECT_FALSE(manager->shouldRequestReview()) << "launch 5 would ask, but the version changed";
    // The launch that notices the new version leaves the count at 0, so the next one counts as
    // launch 1.
    EXPECT_EQ(settings.value("appLaunchCount").toInt(), 0);
    EXPECT_EQ(settings.value("lastLaunchedVersion").toString(), "1.1");
    // Counting starts again at 1; 1.0's prompt does not silence 1.1.
    EXPECT_EQ(launches(*manager, 3), (std::vector<bool>{false, true, true}));
}

TEST_F(ReviewPrompt, StoredVersionWithNoCurrentVersionResetsEveryLaunch)
{
    settings.setValue("lastLaunchedVersion", "1.0");
    // A missing version differs from the stored "1.0", so the first launch resets and removes the
    // entry. After that nothing is stored to compare with, and counting runs normally.
    auto manager = managerFor(std::nullopt);
    EXPECT_FALSE(manager->shouldRequestReview());
    EXPECT_FALSE(settings.contains("lastLaunchedVersion"));
    EXPECT_EQ(launches(*manager, 2), (std::vector<bool>{false, true})) << "with the entry gone, counting goes on";
}

TEST_F(ReviewPrompt, RequestGoesToTheFirstWindowOrNowhere)
{
    auto manager = managerFor(QStringLiteral("1.0"));
    manager->requestReview();
    EXPECT_TRUE(scenes.empty()) << "no window, no request";

    // The window only has to exist; it is never shown. The second request goes out although one
    // was already made for this version, so it is shouldRequestReview that holds back repeats.
    QWindow window;
    manager->requestReview();
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes.front(), &window);
}

} // namespace
