/*
 * Runs whole takes through the shared RecordManager, with a synthetic microphone as the source and
 * a temporary folder as the documents directory. Each test starts and stops takes, then judges the
 * result by the files left in the folder and by the frequency measured in them. Distinct tones
 * tell one take from another. Because the manager is one object for the whole process, the fixture
 * has to set it up before each test and put it back afterwards.
 */
#include "engine/RecordManager.h"
#include "platform/audio/SoundFileReader.h"
#include "platform/system/ConsoleLine.h"
#include "TestMicrophones.h"
#include "TestSounds.h"
#include "WavFixtures.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

using namespace tessarune::audio;
using namespace tessarune::audio::testing;

class RecordManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { manager().setDocumentsDirectory(QString::fromStdString(m_documents.path().string())); }
    void TearDown() override
    {
        // Stopping comes first, so that a take left running by a failed assertion ends while the
        // folder and source of this test are still set. The result is ignored, since there is
        // often nothing left to stop.
        manager().stopRecording();
        manager().setSourceFactory({});
        manager().setDocumentsDirectory({});
    }

    static RecordManager &manager() { return RecordManager::shared(); }
    static void useMicrophoneSinging(double hz)
    {
        manager().setSourceFactory(
            [hz] { return std::make_unique<SyntheticMicrophone>(sine(hz, 24000, 48000.0), 48000); });
    }
    std::vector<std::string> documentNames() const
    {
        std::vector<std::string> names;
        // The order of a directory_iterator is unspecified, so a test that expects more than one
        // name must sort the result.
        for (const auto &entry : std::filesystem::directory_iterator(m_documents.path()))
            names.push_back(entry.path().filename().string());
        return names;
    }
    double recordedHz(const std::string &name) const
    {
        std::string error;
        const auto voice = readSoundFile((m_documents / name).string(), 12000.0, error);
        // A fatal ASSERT is not possible in a function that returns a value. A failed read is
        // therefore reported here, and the 0.0 below keeps the null result from being dereferenced
        // and fails the caller's check too.
        EXPECT_TRUE(voice) << error;
        return voice ? measuredHz(voice->left, 600, 5400, 12000.0) : 0.0;
    }

    TempFolder m_documents;
};

TEST_F(RecordManagerTest, ATakeReplacesThePadsVoiceOnlyWhenItStops)
{
    writeBytes(m_documents / "UserVoice_2.m4a", "an earlier take");
    useMicrophoneSinging(300.0);

    ASSERT_TRUE(manager().startRecording(2));
    EXPECT_NE(manager().audioRecorder(), nullptr);
    // The pad's file must stay untouched while the take is running. The text is not audio, so the
    // frequency check at the end can pass only if the file was really replaced.
    EXPECT_EQ(readBytes(m_documents / "UserVoice_2.m4a"), "an earlier take");

    EXPECT_TRUE(manager().stopRecording());
    EXPECT_EQ(manager().audioRecorder(), nullptr);
    // A single name also shows that no working file of the take stays behind in the folder.
    EXPECT_EQ(documentNames(), std::vector<std::string>{"UserVoice_2.m4a"});
    EXPECT_NEAR(recordedHz("UserVoice_2.m4a"), 300.0, 3.0);
}

// The new take takes the place of the old file in one rename, so at no moment is the pad without a file:
// the folder never sees the old voice deleted.
TEST_F(RecordManagerTest, ANewTakeReplacesTheOldFileInOneStep)
{
    writeBytes(m_documents / "UserVoice_2.m4a", "an earlier take");
    useMicrophoneSinging(300.0);
    ASSERT_TRUE(manager().startRecording(2));

    // The watch is added after the start, so only what stopRecording does to the folder is seen.
    // The kernel queues the events, which lets them be read afterwards, and IN_NONBLOCK makes read
    // fail on an empty queue, which ends the loop instead of hanging the test.
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, m_documents.path().c_str(), IN_DELETE | IN_MOVED_TO), 0);
    ASSERT_TRUE(manager().stopRecording());
    std::vector<std::pair<std::uint32_t, std::string>> events;
    // The bytes are read as inotify_event structures, so the buffer needs their alignment.
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;)
        for (char *at = buffer; at < buffer + n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(at);
            events.emplace_back(event->mask & (IN_DELETE | IN_MOVED_TO), event->len ? event->name : "");
            // Events vary in size: len counts the name with its padding and is 0 when there is no
            // name. Stepping by the structure size alone would land inside a name.
            at += sizeof(inotify_event) + event->len;
        }
    close(watch);

    // Renaming over an existing file reports IN_MOVED_TO for the new name and no IN_DELETE for the
    // old one. Deleting first and moving afterwards would give two events and fail here.
    EXPECT_EQ(events, (std::vector<std::pair<std::uint32_t, std::string>>{{IN_MOVED_TO, "UserVoice_2.m4a"}}));
    EXPECT_NEAR(recordedHz("UserVoice_2.m4a"), 300.0, 3.0);
}

TEST_F(RecordManagerTest, RecordingAPadAgainLeavesOneFileWithTheNewTake)
{
    for (double hz : {300.0, 500.0}) {
        useMicrophoneSinging(hz);
        ASSERT_TRUE(manager().startRecording(1));
        ASSERT_TRUE(manager().stopRecording());
    }
    EXPECT_EQ(documentNames(), std::vector<std::string>{"UserVoice_1.m4a"});
    EXPECT_NEAR(recordedHz("UserVoice_1.m4a"), 500.0, 3.0);
}

TEST_F(RecordManagerTest, AStartThatFailsKeepsTheEarlierVoiceAndRecordsNothing)
{
    writeBytes(m_documents / "UserVoice_0.m4a", "keep me");
    manager().setSourceFactory([] { return std::make_unique<RefusingMicrophone>(); });

    QStringList lines;
    {
        tessarune::ScopedConsoleCapture capture([&](const QString &line) { lines << line; });
        EXPECT_FALSE(manager().startRecording(0));
    }
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains("no capture device")) << lines[0].toStdString();
    EXPECT_EQ(manager().audioRecorder(), nullptr);
    // A failed start leaves no take behind, so stopping reports false.
    EXPECT_FALSE(manager().stopRecording());
    EXPECT_EQ(documentNames(), std::vector<std::string>{"UserVoice_0.m4a"});
    EXPECT_EQ(readBytes(m_documents / "UserVoice_0.m4a"), "keep me");
}

TEST_F(RecordManagerTest, StartingAnotherPadFinishesTheRunningTakeFirst)
{
    useMicrophoneSinging(400.0);
    ASSERT_TRUE(manager().startRecording(0));
    // There is no stop between the two starts. Pad 0 can have a readable file at the end only if
    // the second start finished its take.
    ASSERT_TRUE(manager().startRecording(3));
    ASSERT_TRUE(manager().stopRecording());
    auto names = documentNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"UserVoice_0.m4a", "UserVoice_3.m4a"}));
    EXPECT_NEAR(recordedHz("UserVoice_0.m4a"), 400.0, 3.0);
}

} // namespace
