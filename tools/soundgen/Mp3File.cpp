/*
 * Encodes a mono float signal to an MP3 file through FFmpeg. writeMp3() sets up muxer, encoder,
 * stream and output file in that order, then feeds the signal frame by frame and lets drain() move
 * finished packets into the file after each one. The FFmpeg objects belong to one Mp3Encoder on
 * the stack, so an early return through fail() releases whatever had been created by then.
 */
#include "SoundFileWriter.h"

#include <algorithm>
#include <iostream>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

namespace soundgen {

namespace {

struct Mp3Encoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;

    ~Mp3Encoder()
    {
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        if (format) {
            // The output file has to be closed while the format context that holds its handle
            // still exists.
            if (format->pb) avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    // Writes out the packets the encoder has ready. EAGAIN (it wants more input) and EOF (it is
    // fully flushed) are the normal ends of the loop; other negative codes are errors.
    bool drain()
    {
        for (;;) {
            const int r = avcodec_receive_packet(codec, packet);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
            if (r < 0) return false;
            // The muxer may pick its own stream time base when the header is written, so encoder
            // ticks are converted here.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            if (av_interleaved_write_frame(format, packet) < 0) return false;
        }
    }
};

bool fail(const std::filesystem::path& path, const char* what)
{
    std::cerr << "soundgen: mp3 " << what << " failed for " << path << '\n';
    return false;
}

} // namespace

bool writeMp3(const std::filesystem::path& path, const Signal& s, int sampleRate)
{
    Mp3Encoder e;
    const std::string name = path.string();
    if (avformat_alloc_output_context2(&e.format, nullptr, "mp3", name.c_str()) < 0) return fail(path, "muxer");
    e.format->flags |= AVFMT_FLAG_BITEXACT; // no version strings: the same bytes on every run
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MP3);
    if (!codec) return fail(path, "finding the encoder");
    e.codec = avcodec_alloc_context3(codec);
    e.codec->sample_rate = sampleRate;
    av_channel_layout_default(&e.codec->ch_layout, 1);
    e.codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    e.codec->bit_rate = 160000;
    e.codec->time_base = AVRational{1, sampleRate};
    e.codec->flags |= AV_CODEC_FLAG_BITEXACT;
    if (avcodec_open2(e.codec, codec, nullptr) < 0) return fail(path, "opening the encoder");
    e.stream = avformat_new_stream(e.format, nullptr);
    e.stream->time_base = e.codec->time_base;
    // Copied after avcodec_open2, so the stream also gets the values the encoder filled in while
    // opening.
    avcodec_parameters_from_context(e.stream->codecpar, e.codec);
    if (avio_open(&e.format->pb, name.c_str(), AVIO_FLAG_WRITE) < 0) return fail(path, "opening the file");
    if (avformat_write_header(e.format, nullptr) < 0) return fail(path, "writing the header");

    e.packet = av_packet_alloc();
    e.frame = av_frame_alloc();
    const int frameSize = e.codec->frame_size > 0 ? e.codec->frame_size : 1152;
    for (std::size_t pos = 0; pos < s.size(); pos += static_cast<std::size_t>(frameSize)) {
        // The last frame may be short: 3000 samples in frames of 1152 go out as 1152, 1152 and
        // 696.
        const int n = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(frameSize), s.size() - pos));
        // Drops the previous buffer and resets the fields, which is why they are all set again;
        // av_frame_get_buffer needs the sample count, format and layout first.
        av_frame_unref(e.frame);
        e.frame->nb_samples = n;
        e.frame->format = e.codec->sample_fmt;
        av_channel_layout_copy(&e.frame->ch_layout, &e.codec->ch_layout);
        e.frame->sample_rate = sampleRate;
        if (av_frame_get_buffer(e.frame, 0) < 0) return fail(path, "allocating a frame");
        std::copy_n(s.data() + pos, n, reinterpret_cast<float*>(e.frame->data[0]));
        // With a time base of 1/sampleRate, the timestamp is simply the index of the frame's first
        // sample.
        e.frame->pts = static_cast<std::int64_t>(pos);
        if (avcodec_send_frame(e.codec, e.frame) < 0 || !e.drain()) return fail(path, "encoding");
    }
    // A null frame starts the flush, which brings out the audio the encoder still holds; it must
    // come before the trailer.
    if (avcodec_send_frame(e.codec, nullptr) < 0 || !e.drain()) return fail(path, "flushing");
    if (av_write_trailer(e.format) < 0) return fail(path, "writing the trailer");
    return true;
}

} // namespace soundgen
