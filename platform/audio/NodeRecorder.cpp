#include "platform/audio/NodeRecorder.h"

#include "platform/audio/RecordingStream.h"
#include "platform/audio/SoundFileReader.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace tessarune::audio {

// Passes its input through and, while armed, copies every block into the stream.
class NodeRecorder::Tap final : public Node
{
public:
    Tap(std::shared_ptr<Node> source, std::size_t ringSamples)
        : Node(NodeKind::Effect)
        , stream(ringSamples)
        , m_interleaved(std::make_unique<float[]>(2 * kMaxBlockFrames))
    {
        addInput(std::move(source));
    }

    RecordingStream stream;

    void arm() { m_armed.store(true); }
    // After it returns, the render thread no longer touches the stream.
    void disarm()
    {
        m_armed.store(false);
        while (m_inside.load())
            std::this_thread::yield();
    }
    bool isArmed() const { return m_armed.load(); }

protected:
    void process_RT(const RenderContext &ctx, StereoBlock &out) override
    {
        out.copyFrom(input_RT(0, ctx), ctx.frames);
        // Sequentially consistent on purpose: with disarm it forms a handshake, so a block is either
        // pushed whole before disarm returns or not at all.
        m_inside.store(true);
        if (m_armed.load()) {
            float *dst = m_interleaved.get();
            for (int i = 0; i < ctx.frames; ++i) {
                dst[2 * i] = out.left[i];
                dst[2 * i + 1] = out.right[i];
            }
            stream.push(dst, ctx.frames);
        }
        m_inside.store(false);
    }

private:
    std::unique_ptr<float[]> m_interleaved;
    std::atomic<bool> m_armed{false};
    std::atomic<bool> m_inside{false};
};

std::unique_ptr<NodeRecorder> NodeRecorder::create(AudioEngine &engine, std::shared_ptr<Node> node, std::string &error)
{
    if (!node) {
        error = "Cannot record: no node to record";
        return nullptr;
    }
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "tessarune-recorder-XXXXXX").string();
    if (ec || !mkdtemp(pattern.data())) {
        error = "Cannot record: no temporary folder for the recordings";
        return nullptr;
    }
    const auto ringSamples = static_cast<std::size_t>(kRingSeconds * engine.sampleRate()) * 2;
    auto tap = std::make_shared<Tap>(std::move(node), ringSamples);
    if (!engine.addTap(tap)) {
        std::filesystem::remove_all(pattern, ec);
        error = "Cannot record: the engine has no free tap";
        return nullptr;
    }
    return std::unique_ptr<NodeRecorder>(new NodeRecorder(engine, pattern, std::move(tap)));
}

NodeRecorder::NodeRecorder(AudioEngine &engine, std::filesystem::path folder, std::shared_ptr<Tap> tap)
    : m_engine(engine)
    , m_folder(std::move(folder))
    , m_tap(std::move(tap))
{
}

NodeRecorder::~NodeRecorder()
{
    stop();
    m_engine.removeTap(m_tap);
    std::error_code ec;
    std::filesystem::remove_all(m_folder, ec);
}

bool NodeRecorder::start(std::string &error)
{
    std::lock_guard lock(m_mutex);
    if (m_tap->isArmed()) {
        error = "Cannot record: a take is already being recorded";
        return false;
    }
    const auto path = m_folder / ("take-" + std::to_string(++m_takeCount) + ".wav");
    const int rate = static_cast<int>(m_engine.sampleRate());
    if (!m_tap->stream.open(path.string(), SoundFileWriter::wav(rate, 2), error))
        return false;
    m_takePath = path;
    m_tap->arm();
    return true;
}

void NodeRecorder::stop()
{
    std::lock_guard lock(m_mutex);
    if (!m_tap->isArmed())
        return;
    m_tap->disarm();
    std::string error;
    if (!m_tap->stream.finish(error)) {
        std::fprintf(stderr, "Recording failed: %s\n", error.c_str());
        return;
    }
    std::error_code ec;
    if (!m_recordingPath.empty())
        std::filesystem::remove(m_recordingPath, ec); // only the last take is ever handed out
    m_recordingPath = m_takePath;
}

bool NodeRecorder::isRecording() const
{
    return m_tap->isArmed();
}

std::filesystem::path NodeRecorder::recordingPath() const
{
    std::lock_guard lock(m_mutex);
    return m_recordingPath;
}

std::shared_ptr<const SampleData> NodeRecorder::recording(std::string &error) const
{
    std::filesystem::path path;
    {
        std::lock_guard lock(m_mutex);
        path = m_recordingPath;
        if (path.empty()) {
            error = "No recording yet";
            return nullptr;
        }
        // Both loop takes end on the same note when both were recording: one decoded sound serves them.
        if (path == m_handedOutPath)
            if (auto kept = m_handedOut.lock())
                return kept;
    }
    // Decoded outside the lock: a long take takes a while, and start and stop must not wait for it.
    auto sound = readSoundFile(path.string(), m_engine.sampleRate(), error, kLoopTakeSeconds);
    if (sound) {
        std::lock_guard lock(m_mutex);
        m_handedOut = sound;
        m_handedOutPath = path;
    }
    return sound;
}

std::int64_t NodeRecorder::lostFrames() const
{
    return m_tap->stream.lostFrames();
}

} // namespace tessarune::audio
