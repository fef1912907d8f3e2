/*
 * Drives the microphone permission request through its two test hooks, a probe standing in for
 * opening the device and a forced answer, and checks what reaches the callback. Both hooks are
 * static state that would outlive a test, so the fixture clears them after each one.
 */
#include "platform/system/MicrophonePermission.h"
#include "platform/system/ConsoleLine.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <future>
#include <thread>

namespace tessarune {
namespace {

struct Answer
{
    bool granted = false;
    std::thread::id thread;
};

Answer ask()
{
    std::promise<Answer> answer;
    MicrophonePermission::requestRecordPermission(
        [&answer](bool granted) { answer.set_value({granted, std::this_thread::get_id()}); });
    // Blocking here keeps the promise, which the callback holds by reference, in scope until the
    // answer is in. A request that never answers would hang the test.
    return answer.get_future().get();
}

class MicrophonePermissionTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        MicrophonePermission::forceAnswer(std::nullopt);
        MicrophonePermission::setProbe({});
    }
};

TEST_F(MicrophonePermissionTest, GrantedExactlyWhereTheMicrophoneOpensAndTheRefusalSaysWhy)
{
    for (const bool opens : {true, false}) {
        MicrophonePermission::setProbe([opens](std::string &why) {
            if (!opens)
                why = "no capture device";
            return opens;
        });
        QStringList lines;
        Answer answer;
        {
            ScopedConsoleCapture capture([&](const QString &line) { lines << line; });
            answer = ask();
        }
        EXPECT_EQ(answer.granted, opens);
        // The answer has to come from another thread than the one that asked, for a grant and a
        // refusal alike.
        EXPECT_NE(answer.thread, std::this_thread::get_id());
        EXPECT_EQ(lines, opens ? QStringList{} : QStringList{"Microphone refused: no capture device"});
    }
}

TEST_F(MicrophonePermissionTest, TestsForceEitherAnswerWithoutAskingTheMicrophone)
{
    // This probe fails the test if it is called at all.
    MicrophonePermission::setProbe([](std::string &) -> bool { ADD_FAILURE() << "asked the microphone"; return true; });
    for (const bool granted : {true, false}) {
        MicrophonePermission::forceAnswer(granted);
        EXPECT_EQ(ask().granted, granted);
    }
}

} // namespace
} // namespace tessarune
