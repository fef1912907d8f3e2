#include "platform/audio/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace tessarune::audio {
namespace {

void renderNothing(void *, float *, int) {}

// A device the sound library cannot open reports why through the error text only; nothing of the library's
// own reaches the terminal, so retrying it never floods the user's console.
TEST(SdlAudioDevice, AFailedOpenPrintsNothingAndGivesItsReason)
{
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "tessarune_no_such_device", 1);
    SdlAudioDevice device;
    std::string error;
    testing::internal::CaptureStderr();
    const bool opened = device.open(DeviceSettings{}, &renderNothing, nullptr, error);
    const std::string printed = testing::internal::GetCapturedStderr();
    device.close();
    EXPECT_FALSE(opened);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(printed, "");
}

} // namespace
} // namespace tessarune::audio
