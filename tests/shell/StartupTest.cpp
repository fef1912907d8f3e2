// Start-up: the buffer length, the audio-session chain and what happens when the session refuses.

#include "platform/system/AudioBufferSettings.h"
#include "platform/system/ConsoleLine.h"
#include "platform/ui/SegmentedControlAppearance.h"
#include "shell/AppEnvironment.h"
#include "shell/LumarestApp.h"

#include <QStringList>

#include <cmath>

#include <gtest/gtest.h>

namespace {

using tessarune::AudioBufferSettings;
using tessarune::AudioSession;

// Runs the app's start-up against a session object the test owns, then reads back what the session
// was given and what was printed. The look is shared beyond a single test, so SetUp first puts in
// colours that start-up has to replace. The printed list is declared before the capture that
// appends to it, and so outlives it.
class Startup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto &look = tessarune::ui::SegmentedControlAppearance::appearance();
        look.selectedSegmentTintColor = Qt::white;
        look.backgroundColor = Qt::transparent;
    }

    QStringList printed;
    tessarune::ScopedConsoleCapture capture{[this](const QString &line) { printed << line; }};
    AudioSession session;
};

TEST_F(Startup, WhenEveryCallIsTakenTheSessionPlaysAndRecordsAndIsActive)
{
    LumarestApp app(session);
    EXPECT_EQ(AudioBufferSettings::bufferFrames(), 128);
    // An assertion that stops the test, because the next line dereferences the optional.
    ASSERT_TRUE(session.preferredIOBufferDuration());
    EXPECT_DOUBLE_EQ(*session.preferredIOBufferDuration(), 128.0 / 48000.0);
    EXPECT_EQ(session.category(), AudioSession::Category::playAndRecord);
    EXPECT_EQ(session.categoryOptions(), 0x2Bu);
    EXPECT_TRUE(session.isActive());
    // Silence is part of success: a refused call would have left a line here.
    EXPECT_TRUE(printed.isEmpty()) << printed.join('\n').toStdString();
}

TEST_F(Startup, TheFirstRefusalIsPrintedAsOneLineAndEndsTheChainWhileStartUpGoesOn)
{
    struct Case
    {
        AudioSession::Call failing;
        bool durationSet, categorySet;
    };
    // Listed in call order. What was set before the refusal stays set: when the category is
    // refused, the duration is kept but the category is empty. The loop below also relies on the
    // enumerators' values rising in this order.
    const Case cases[] = {
        {AudioSession::Call::setPreferredIOBufferDuration, false, false},
        {AudioSession::Call::setCategory, true, false},
        {AudioSession::Call::setActive, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.failing));
        // GoogleTest calls this once per test, not per case. Without the repeat, the second and
        // third cases would find the colours left by the first and pass even if nothing were set.
        SetUp();
        printed.clear();
        // The first case arms a failure for setCategory, yet the third needs that call to succeed,
        // so armed failures must not carry over.
        session.reset();
        // Every later call would fail too: reaching one would print a second line.
        for (int later = int(c.failing) + 1; later <= int(AudioSession::Call::setActive); ++later)
            session.failCall(AudioSession::Call(later), QStringLiteral("a later call was made"));
        session.failCall(c.failing, QStringLiteral("The operation couldn't be completed.\n(error -50)"));

        LumarestApp app(session);

        // Comparing the whole list checks both that there is just one line and that the message's
        // line break became a space.
        EXPECT_EQ(printed, QStringList{QStringLiteral("The operation couldn't be completed. (error -50)")});
        EXPECT_EQ(session.preferredIOBufferDuration().has_value(), c.durationSet);
        EXPECT_EQ(session.category().has_value(), c.categorySet);
        EXPECT_FALSE(session.isActive());
        const auto &look = tessarune::ui::SegmentedControlAppearance::appearance();
        EXPECT_EQ(look.selectedSegmentTintColor, QColor(85, 85, 85)) << "the appearance is set in every case";
        // The tolerance allows for the rounding of QColor's integer channels; the transparent
        // colour from SetUp has alpha 0 and would fail.
        EXPECT_NEAR(look.backgroundColor.alphaF(), 0.2, 0.01);
    }
}

TEST(BufferSettings, DurationFollowsTheDeviceRate)
{
    // The settings are static, so the length is fixed here rather than taken from whatever ran
    // before.
    AudioBufferSettings::setBufferLength(AudioBufferSettings::BufferLength::short_);
    AudioBufferSettings::setSampleRate(44100.0);
    EXPECT_DOUBLE_EQ(AudioBufferSettings::bufferDuration(), 128.0 / 44100.0);
    AudioBufferSettings::setSampleRate(0.0);
    // NaN compares false with every number, so it is tried separately from zero; both must leave
    // 44100 in place.
    AudioBufferSettings::setSampleRate(std::nan(""));
    EXPECT_DOUBLE_EQ(AudioBufferSettings::sampleRate(), 44100.0) << "bad rates are refused";
    // Puts the shared rate back, since the start-up test expects a duration of 128 / 48000.
    AudioBufferSettings::setSampleRate(AudioBufferSettings::defaultSampleRate);
}

TEST(MainWindowSize, OnADesktopEveryReadPrintsAndReturnsTheWindowsSize)
{
    // The test environment has no motion sensors: a desktop.
    QStringList printed;
    tessarune::ScopedConsoleCapture capture{[&](const QString &line) { printed << line; }};
    AppEnvironment &environment = AppEnvironment::shared();
    ASSERT_TRUE(environment.isiOSAppOnMac());
    EXPECT_EQ(environment.contentInset(), 24.0) << "a desktop runs the tablet layout";
    // Holds only while nothing earlier in the process has set a size on the shared environment.
    EXPECT_EQ(environment.mainWindowSize(), QSizeF(0, 0));
    environment.setMainWindowSize(QSizeF(1194, 834));
    EXPECT_EQ(environment.mainWindowSize(), QSizeF(1194, 834));
    // Two size reads give two lines; the setter and the other getters print nothing. The extra
    // parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(printed, (QStringList{"iOS app on Mac!", "iOS app on Mac!"}));
}

} // namespace
