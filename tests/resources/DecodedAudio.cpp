/*
 * Decodes a whole audio file with FFmpeg into mono float samples at the file's own rate and notes
 * its container and codec names. After setup, packets go to the decoder one at a time and
 * `receiveAll` empties it after each. Failures come back as text in `error`, and samples decoded
 * before one stay in the result.
 */
#include "DecodedAudio.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace {

// Pointers not yet set up are null, which these FFmpeg calls accept, so a return at any stage can
// rely on the destructor.
struct Decoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* swr = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    ~Decoder()
    {
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&swr);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

bool receiveAll(Decoder& d, DecodedAudio& out)
{
    // The loop ends on any non-zero result, which includes both a decoder that wants another
    // packet and one that is fully drained.
    while (avcodec_receive_frame(d.codec, d.frame) == 0) {
        const std::size_t at = out.samples.size();
        // Leaves 64 samples of slack for the converter, then trims to what it wrote: a frame of
        // 1024 grows the vector by 1088 and normally keeps 1024.
        out.samples.resize(at + static_cast<std::size_t>(d.frame->nb_samples) + 64);
        // Taken after the resize, which may move the storage.
        auto* dst = reinterpret_cast<std::uint8_t*>(out.samples.data() + at);
        const int n = swr_convert(d.swr, &dst, d.frame->nb_samples + 64,
                                  const_cast<const std::uint8_t**>(d.frame->extended_data), d.frame->nb_samples);
        if (n < 0) return false;
        out.samples.resize(at + static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

DecodedAudio decodeAudioFile(const std::string& path)
{
    DecodedAudio out;
    Decoder d;
    if (avformat_open_input(&d.format, path.c_str(), nullptr, nullptr) < 0) return out.error = "cannot open", out;
    if (avformat_find_stream_info(d.format, nullptr) < 0) return out.error = "no stream info", out;
    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(d.format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (stream < 0 || !codec) return out.error = "no audio stream", out;
    out.container = d.format->iformat->name;
    out.codec = codec->name;
    d.codec = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(d.codec, d.format->streams[stream]->codecpar);
    if (avcodec_open2(d.codec, codec, nullptr) < 0) return out.error = "cannot open decoder", out;
    out.sampleRate = d.codec->sample_rate;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    // Input and output rates are equal, so the converter only mixes down to mono and changes the
    // sample format.
    if (swr_alloc_set_opts2(&d.swr, &mono, AV_SAMPLE_FMT_FLT, out.sampleRate, &d.codec->ch_layout, d.codec->sample_fmt,
                            out.sampleRate, 0, nullptr) < 0 || swr_init(d.swr) < 0)
        return out.error = "cannot convert", out;
    while (av_read_frame(d.format, d.packet) >= 0) {
        const bool ours = d.packet->stream_index == stream;
        const bool sent = !ours || avcodec_send_packet(d.codec, d.packet) >= 0;
        // Released before the result is tested, so the error return leaves no packet data behind.
        av_packet_unref(d.packet);
        if (!sent || !receiveAll(d, out)) return out.error = "decode error", out;
    }
    // A null packet tells the decoder that the input is over, and it then gives up the frames it
    // was holding back.
    avcodec_send_packet(d.codec, nullptr);
    if (!receiveAll(d, out)) return out.error = "decode error", out;
    if (out.samples.empty()) out.error = "no samples";
    return out;
}
