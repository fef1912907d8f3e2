#include "platform/audio/SoundFileReader.h"

#include "platform/audio/FfmpegSupport.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

namespace tessarune::audio {
namespace {

constexpr std::int64_t kStreamProbeBytes = 2048;
// The demuxers of the app's kinds of sound file (M4A is read by the MPEG-4 one), and plain files only: any
// bytes may sit in a file, and FFmpeg would otherwise follow a playlist or concat list to other files.
constexpr const char *kFormats = "wav,mp3,mov";
constexpr const char *kProtocols = "file";

struct Decoder
{
    AVFormatContext *format = nullptr;
    AVCodecContext *codec = nullptr;
    SwrContext *resampler = nullptr;
    AVPacket *packet = nullptr;
    AVFrame *frame = nullptr;
    int stream = -1;
    int outChannels = 1;
    // What the resampler was set up for: the stream's first parameters.
    int inChannels = 0;
    int inRate = 0;
    int inFormat = -1;
    std::size_t maxFrames = 0;
    bool tooLong = false;
    std::vector<float> scratch;

    ~Decoder()
    {
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&resampler);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    // Resamples in (or, with no frame, what the resampler still holds) and appends it to sample.
    bool convert(const AVFrame *in, SampleData &sample)
    {
        const int inFrames = in ? in->nb_samples : 0;
        const int room = swr_get_out_samples(resampler, inFrames);
        if (room <= 0)
            return true;
        scratch.resize(static_cast<std::size_t>(room) * outChannels);
        auto *out = reinterpret_cast<std::uint8_t *>(scratch.data());
        const int got = swr_convert(resampler, &out, room, in ? const_cast<const std::uint8_t **>(in->extended_data) : nullptr,
                                    inFrames);
        if (got < 0)
            return false;
        if (sample.left.size() + static_cast<std::size_t>(got) > maxFrames) {
            tooLong = true;
            return false;
        }
        for (int i = 0; i < got; ++i) {
            sample.left.push_back(scratch[static_cast<std::size_t>(i) * outChannels]);
            if (outChannels == 2)
                sample.right.push_back(scratch[static_cast<std::size_t>(i) * 2 + 1]);
        }
        return true;
    }

    bool matchesResampler(const AVFrame &in) const
    {
        return in.ch_layout.nb_channels == inChannels && in.sample_rate == inRate && in.format == inFormat;
    }

    // Takes every frame the decoder has ready; counts frames it could not decode.
    bool drain(SampleData &sample)
    {
        for (;;) {
            const int r = avcodec_receive_frame(codec, frame);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return true;
            if (r < 0)
                return true; // a damaged frame: skip it, keep what decodes
            if (!matchesResampler(*frame)) {
                av_frame_unref(frame); // a stream that changes its channels or rate midway: damaged too
                continue;
            }
            const bool ok = convert(frame, sample);
            av_frame_unref(frame);
            if (!ok)
                return false;
        }
    }
};

// AAC codes whole blocks of 1024 frames, so the decoder hands out up to 1023 frames of padding after the
// end (85 ms at 12 kHz); an MP4 file states the true length of its AAC track, and the sound ends there.
void trimEncoderPadding(const AVStream &stream, SampleData &sample)
{
    if (stream.codecpar->codec_id != AV_CODEC_ID_AAC || stream.duration <= 0 || stream.time_base.den <= 0)
        return;
    const auto frames = static_cast<std::size_t>(
        std::llround(double(stream.duration) * av_q2d(stream.time_base) * double(sample.sampleRate)));
    if (frames > 0 && frames < sample.left.size()) {
        sample.left.resize(frames);
        if (!sample.right.empty())
            sample.right.resize(frames);
    }
}

// The sound's length as the file states it, in frames at sampleRate (0 when it states none), trusted no
// further than the caller's bound and one frame per byte of the file.
std::size_t statedFrames(const AVFormatContext &format, const AVStream &stream, double sampleRate,
                         std::size_t maxFrames, std::uintmax_t fileBytes)
{
    double seconds = 0.0;
    if (stream.duration > 0 && stream.time_base.den > 0)
        seconds = double(stream.duration) * av_q2d(stream.time_base);
    else if (format.duration > 0)
        seconds = double(format.duration) / AV_TIME_BASE;
    const double frames = std::ceil(seconds * sampleRate);
    return frames > 0.0 ? std::size_t(std::min({frames, double(maxFrames), double(fileBytes)})) : 0;
}

// Decoded sounds stay in memory as long as they are loaded: they keep no spare capacity beyond a little.
void dropSpareCapacity(SampleData &sample)
{
    for (auto *channel : {&sample.left, &sample.right})
        if (channel->capacity() - channel->size() > channel->size() / 64)
            channel->shrink_to_fit();
}

// Why path cannot be a sound file before it is opened, or empty when it may be one.
std::string fileProblem(const std::string &path)
{
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found)
        return "no such file";
    if (ec)
        return ec.message();
    if (status.type() != std::filesystem::file_type::regular)
        return "not a regular file";
    if (std::filesystem::file_size(path, ec) == 0)
        return "the file is empty";
    return {};
}

std::shared_ptr<const SampleData> decodeFile(const std::string &path, double sampleRate, double maxSeconds,
                                             std::string &error)
{
    if (!(sampleRate > 0.0) || sampleRate > kMaxSourceRate) {
        error = "Cannot read " + path + ": no valid sample rate to decode at";
        return nullptr;
    }
    if (const std::string problem = fileProblem(path); !problem.empty()) {
        error = "Cannot read " + path + ": " + problem;
        return nullptr;
    }

    Decoder d;
    d.format = avformat_alloc_context();
    if (!d.format) {
        error = "Cannot read " + path + ": out of memory";
        return nullptr;
    }
    AVDictionary *options = nullptr;
    av_dict_set(&options, "format_whitelist", kFormats, 0);
    av_dict_set(&options, "protocol_whitelist", kProtocols, 0);
    int r = avformat_open_input(&d.format, path.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (r < 0) {
        error = "Cannot read " + path + ": " + ffmpeg::errorText(r);
        return nullptr;
    }
    // The WAV demuxer asks for every PCM stream to be probed for other codecs hidden in it, and each packet read
    // probes the data so far again, up to probesize (5 MB by default): tens of milliseconds a file. The demuxers
    // give full stream parameters for our files; the decoder needs only the first packets.
    d.format->probesize = kStreamProbeBytes;
    r = avformat_find_stream_info(d.format, nullptr);
    if (r < 0) {
        error = "Cannot read " + path + ": " + ffmpeg::errorText(r);
        return nullptr;
    }
    const AVCodec *codec = nullptr;
    d.stream = av_find_best_stream(d.format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (d.stream < 0 || !codec) {
        error = "Cannot read " + path + (d.stream == AVERROR_DECODER_NOT_FOUND ? ": unsupported audio format" : ": no audio in the file");
        return nullptr;
    }
    d.codec = avcodec_alloc_context3(codec);
    if (!d.codec || avcodec_parameters_to_context(d.codec, d.format->streams[d.stream]->codecpar) < 0
        || (r = avcodec_open2(d.codec, codec, nullptr)) < 0) {
        error = "Cannot read " + path + ": unsupported audio format";
        return nullptr;
    }
    const int channels = d.codec->ch_layout.nb_channels;
    if (channels <= 0 || d.codec->sample_rate <= 0) {
        error = "Cannot read " + path + ": the audio has no channels or no sample rate";
        return nullptr;
    }
    if (d.codec->sample_rate < kMinSourceRate || d.codec->sample_rate > kMaxSourceRate) {
        error = "Cannot read " + path + ": its sample rate of " + std::to_string(d.codec->sample_rate)
                + " Hz is outside " + std::to_string(kMinSourceRate) + " to " + std::to_string(kMaxSourceRate) + " Hz";
        return nullptr;
    }
    d.maxFrames = static_cast<std::size_t>(std::max(0.0, maxSeconds) * sampleRate);

    AVChannelLayout inLayout{};
    if (d.codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&inLayout, channels);
    else
        av_channel_layout_copy(&inLayout, &d.codec->ch_layout);
    d.outChannels = channels == 1 ? 1 : 2;
    AVChannelLayout outLayout{};
    av_channel_layout_default(&outLayout, d.outChannels);
    r = swr_alloc_set_opts2(&d.resampler, &outLayout, AV_SAMPLE_FMT_FLT, static_cast<int>(sampleRate), &inLayout,
                            d.codec->sample_fmt, d.codec->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&inLayout);
    av_channel_layout_uninit(&outLayout);
    if (r < 0 || swr_init(d.resampler) < 0) {
        error = "Cannot read " + path + ": cannot convert its channels or sample rate";
        return nullptr;
    }
    d.inChannels = channels;
    d.inRate = d.codec->sample_rate;
    d.inFormat = d.codec->sample_fmt;

    auto sample = std::make_shared<SampleData>();
    sample->path = path;
    sample->sampleRate = static_cast<int>(sampleRate);
    sample->sourceChannels = channels;
    sample->sourceSampleRate = d.codec->sample_rate;
    // Room for the whole sound up front, so a long take is not copied over and over as it grows.
    std::error_code ec;
    const std::size_t expected = statedFrames(*d.format, *d.format->streams[d.stream], sampleRate, d.maxFrames,
                                              std::filesystem::file_size(path, ec));
    sample->left.reserve(expected);
    if (d.outChannels == 2)
        sample->right.reserve(expected);

    d.packet = av_packet_alloc();
    d.frame = av_frame_alloc();
    if (!d.packet || !d.frame) {
        error = "Cannot read " + path + ": out of memory";
        return nullptr;
    }
    const auto convertFailed = [&] {
        error = "Cannot read " + path + ": "
                + (d.tooLong ? "longer than " + std::to_string(static_cast<long long>(maxSeconds)) + " s, the most it may last here"
                             : std::string("cannot convert its audio"));
        return nullptr;
    };
    while (av_read_frame(d.format, d.packet) >= 0) {
        if (d.packet->stream_index == d.stream && avcodec_send_packet(d.codec, d.packet) >= 0 && !d.drain(*sample)) {
            av_packet_unref(d.packet);
            return convertFailed();
        }
        av_packet_unref(d.packet);
    }
    avcodec_send_packet(d.codec, nullptr);
    if (!d.drain(*sample) || !d.convert(nullptr, *sample))
        return convertFailed();
    trimEncoderPadding(*d.format->streams[d.stream], *sample);
    dropSpareCapacity(*sample);
    if (sample->frames() == 0) {
        error = "Cannot read " + path + ": no audio could be decoded";
        return nullptr;
    }
    for (float &v : sample->left)
        if (!std::isfinite(v))
            v = 0.0f;
    for (float &v : sample->right)
        if (!std::isfinite(v))
            v = 0.0f;
    return sample;
}

} // namespace

std::shared_ptr<const SampleData> readSoundFile(const std::string &path, double sampleRate, std::string &error,
                                                double maxSeconds)
{
    ffmpeg::silenceLog();
    try {
        return decodeFile(path, sampleRate, maxSeconds, error);
    } catch (const std::bad_alloc &) {
        error = "Cannot read " + path + ": out of memory";
        return nullptr;
    }
}

} // namespace tessarune::audio
