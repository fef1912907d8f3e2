#pragma once
// Records what one node plays into WAV files (32-bit float, the engine's rate, stereo) without changing its
// sound: it hangs on the engine as a tap (AudioEngine::addTap), so the graph stays as it is. The render
// thread only copies each block into a lock-free ring; a writer thread writes the file, so no sample is lost
// while it keeps up (the ring holds kRingSeconds).
// Its files live in a temporary folder of its own, removed with everything in it when the recorder goes.
//
// Threads: create, start, stop, recording, the destructor: the main thread or the note callback, one at a
// time (they are serialised by a mutex; never the render thread). The engine must outlive the recorder.

#include "platform/audio/AudioEngine.h"
#include "platform/audio/SampleData.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace tessarune::audio {

class NodeRecorder
{
public:
    static constexpr double kRingSeconds = 8.0;

    // None, with the reason, when the folder cannot be made or the engine has no free tap.
    static std::unique_ptr<NodeRecorder> create(AudioEngine &engine, std::shared_ptr<Node> node, std::string &error);
    ~NodeRecorder();
    NodeRecorder(const NodeRecorder &) = delete;
    NodeRecorder &operator=(const NodeRecorder &) = delete;

    // Starts a new take at the next block. False with the reason when its file cannot be made.
    bool start(std::string &error);
    // Ends the take after the block in flight and finishes its file. Does nothing when not recording.
    void stop();
    bool isRecording() const;

    // The last finished take, opened for reading at the engine's rate; none before the first take or when
    // it holds no sound. Asked again while the sound handed out is still alive, it hands out the same one.
    std::shared_ptr<const SampleData> recording(std::string &error) const;
    std::filesystem::path recordingPath() const;
    std::filesystem::path folder() const { return m_folder; }
    // Frames the last take lost to a full ring (0 while the writer keeps up).
    std::int64_t lostFrames() const;

private:
    class Tap;
    NodeRecorder(AudioEngine &engine, std::filesystem::path folder, std::shared_ptr<Tap> tap);

    AudioEngine &m_engine;
    const std::filesystem::path m_folder;
    std::shared_ptr<Tap> m_tap;
    mutable std::mutex m_mutex;
    std::filesystem::path m_recordingPath; // the last finished take
    std::filesystem::path m_takePath;      // the take being recorded
    int m_takeCount = 0;
    mutable std::weak_ptr<const SampleData> m_handedOut; // decoded from m_handedOutPath
    mutable std::filesystem::path m_handedOutPath;
};

} // namespace tessarune::audio
