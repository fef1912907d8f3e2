#pragma once
// Stand-in for the platform's microphone permission request. A desktop asks no one: permission counts as
// granted where the default microphone can be opened and refused where it cannot (no capture device, a
// sound server that refuses), and the reason for a refusal is printed. Tests force either answer.
//
// Threads: request from any thread; the answer comes on a thread of its own, never the caller's, as the
// platform's does, so callers hand it to the main queue themselves.

#include <functional>
#include <optional>
#include <string>

namespace tessarune {

class MicrophonePermission
{
public:
    using Handler = std::function<void(bool granted)>;
    // Opens the microphone and closes it again; false with the reason when it cannot be opened.
    using Probe = std::function<bool(std::string &why)>;

    static void requestRecordPermission(Handler handler);

    // Tests: always answer `granted` (none: ask the microphone again).
    static void forceAnswer(std::optional<bool> granted);
    // Tests: how the microphone is asked (none: the default microphone through SDL).
    static void setProbe(Probe probe);
};

} // namespace tessarune
