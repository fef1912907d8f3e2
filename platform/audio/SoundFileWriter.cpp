/*
 * Converts interleaved float sound to a file's sample format, rate and channels, encodes it and
 * muxes it. The FFmpeg objects of one file live in a State, which open builds and hands to the
 * writer once the header is written. Samples go from write through push into the resampler and a
 * fifo; encode empties the fifo one codec frame at a time, and writePackets passes the packets to
 * the muxer. finish takes the same path once more without input, then flushes the encoder and
 * writes the trailer, in that order.
 */
#include "platform/audio/SoundFileWriter.h"

#include "platform/audio/FfmpegSupport.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <vector>

namespace tessarune::audio {

// Owns what FFmpeg allocates for one file. The pointers start null and the destructor copes with
// null, so open can return at the first failure and let a half-built State clean up.
struct SoundFileWriter::State
{
    AVFormatContext *format = nullptr;
    AVCodecContext *codec = nullptr;
    AVStream *stream = nullptr;
    SwrContext *resampler = nullptr;
    AVAudioFifo *fifo = nullptr;
    AVFrame *frame = nullptr;
    AVPacket *packet = nullptr;
    // Samples per channel in one encoder frame; push encodes only when the fifo holds at least
    // this many.
    int frameSize = 1024;
    int inputChannels = 2;
    // Position of the next frame, in samples at the file's rate.
    std::int64_t pts = 0;
    bool headerWritten = false;
    std::string path;
    // Conversion buffers, kept between pushes so that their memory is reused.
    std::vector<std::vector<std::uint8_t>> planes;

    ~State()
    {
        av_packet_free(&packet);
        av_frame_free(&frame);
        if (fifo)
            av_audio_fifo_free(fifo);
        swr_free(&resampler);
        avcodec_free_context(&codec);
        // Freeing the format context does not close its I/O handle, so that is closed first, while
        // format still leads to it.
        if (format) {
            if (format->pb)
                avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    // Returns false in every case, so a caller can report and leave in one statement. FFmpeg's
    // error codes are negative; the default 0 leaves out the bracketed text.
    bool fail(std::string &error, const std::string &what, int code = 0)
    {
        error = "Cannot write " + path + ": " + what + (code < 0 ? " (" + ffmpeg::errorText(code) + ")" : "");
        return false;
    }

    // One frame sent may yield no packet or several, so this loops until the encoder wants more
    // input (EAGAIN) or is flushed dry (EOF). Both count as success.
    bool writePackets(std::string &error)
    {
        for (;;) {
            const int r = avcodec_receive_packet(codec, packet);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return true;
            if (r < 0)
                return fail(error, "encoding failed", r);
            // The muxer may choose another time base for the stream while it writes the header, so
            // timestamps are converted from the codec's units.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            const int w = av_interleaved_write_frame(format, packet);
            if (w < 0)
                return fail(error, "writing failed", w);
        }
    }

    // Encodes count frames from the fifo.
    bool encode(int count, std::string &error)
    {
        // Drops the reference to the previous buffer and resets the fields too, so format, rate
        // and layout are set again before av_frame_get_buffer works out the size from them.
        av_frame_unref(frame);
        frame->nb_samples = count;
        frame->format = codec->sample_fmt;
        frame->sample_rate = codec->sample_rate;
        av_channel_layout_copy(&frame->ch_layout, &codec->ch_layout);
        int r = av_frame_get_buffer(frame, 0);
        if (r < 0)
            return fail(error, "out of memory", r);
        if (av_audio_fifo_read(fifo, reinterpret_cast<void **>(frame->data), count) < count)
            return fail(error, "internal buffer underrun");
        // The codec's time base is 1/fileRate, so the timestamp is the number of samples sent
        // before: 0, 1024, 2048 for frames of 1024.
        frame->pts = pts;
        pts += count;
        r = avcodec_send_frame(codec, frame);
        if (r < 0)
            return fail(error, "encoding failed", r);
        return writePackets(error);
    }

    // Resamples input (none: what the resampler holds) into the fifo and encodes every full frame.
    bool push(const float *interleaved, int frames, std::string &error)
    {
        // An upper bound that includes what the resampler still holds from earlier input, so it
        // can be above zero even when frames is 0.
        const int room = swr_get_out_samples(resampler, frames);
        if (room > 0) {
            const int bytesPerSample = av_get_bytes_per_sample(codec->sample_fmt);
            const bool planar = av_sample_fmt_is_planar(codec->sample_fmt);
            const int channels = codec->ch_layout.nb_channels;
            const std::size_t planeCount = planar ? static_cast<std::size_t>(channels) : 1;
            planes.resize(planeCount);
            // Eight pointers are enough because open refuses more than 8 file channels.
            std::uint8_t *out[8] = {};
            for (std::size_t p = 0; p < planeCount; ++p) {
                // For 1000 frames of stereo float, a planar format takes two buffers of 4000 bytes
                // and an interleaved one a single buffer of 8000.
                planes[p].resize(static_cast<std::size_t>(room) * bytesPerSample * (planar ? 1 : channels));
                out[p] = planes[p].data();
            }
            const auto *in = reinterpret_cast<const std::uint8_t *>(interleaved);
            const int got = swr_convert(resampler, out, room, interleaved ? &in : nullptr, frames);
            if (got < 0)
                return fail(error, "cannot convert the audio", got);
            if (got > 0 && av_audio_fifo_write(fifo, reinterpret_cast<void **>(out), got) < got)
                return fail(error, "out of memory");
        }
        // A remainder shorter than a frame stays in the fifo for the next push or for finish,
        // since an encoder with a fixed frame size takes a short frame only as the last one.
        while (av_audio_fifo_size(fifo) >= frameSize)
            if (!encode(frameSize, error))
                return false;
        return true;
    }
};

SoundFileWriter::Settings SoundFileWriter::wav(int rate, int channels)
{
    return {Format::Wav, rate, channels, rate, channels, 0};
}

SoundFileWriter::Settings SoundFileWriter::voiceM4a(int inputRate, int inputChannels)
{
    return {Format::M4aAac, inputRate, inputChannels, 12000, 1, 0};
}

SoundFileWriter::SoundFileWriter() = default;

// An error has nowhere to go from here, so a caller that needs the result calls finish itself; the
// call below then does nothing.
SoundFileWriter::~SoundFileWriter()
{
    std::string ignored;
    finish(ignored);
}

bool SoundFileWriter::isOpen() const
{
    return m_state != nullptr;
}

bool SoundFileWriter::open(const std::string &path, const Settings &settings, std::string &error)
{
    ffmpeg::silenceLog();
    if (m_state) {
        error = "Cannot write " + path + ": the writer already has a file open";
        return false;
    }
    // Built in a local and moved into m_state only at the end, so after a failed open isOpen stays
    // false and open can be tried again.
    auto s = std::make_unique<State>();
    s->path = path;
    if (settings.inputRate <= 0 || settings.fileRate <= 0 || settings.inputChannels < 1 || settings.inputChannels > 8
        || settings.fileChannels < 1 || settings.fileChannels > 8)
        return s->fail(error, "invalid rate or channel count");
    const bool aac = settings.format == Format::M4aAac;
    int r = avformat_alloc_output_context2(&s->format, nullptr, aac ? "ipod" : "wav", path.c_str());
    if (r < 0 || !s->format)
        return s->fail(error, "no muxer", r);
    const AVCodec *encoder = avcodec_find_encoder(aac ? AV_CODEC_ID_AAC : AV_CODEC_ID_PCM_F32LE);
    if (!encoder)
        return s->fail(error, "no encoder");
    s->stream = avformat_new_stream(s->format, nullptr);
    s->codec = avcodec_alloc_context3(encoder);
    if (!s->stream || !s->codec)
        return s->fail(error, "out of memory");
    s->codec->sample_fmt = aac ? AV_SAMPLE_FMT_FLTP : AV_SAMPLE_FMT_FLT;
    s->codec->sample_rate = settings.fileRate;
    av_channel_layout_default(&s->codec->ch_layout, settings.fileChannels);
    s->codec->time_base = AVRational{1, settings.fileRate};
    if (aac) {
        // High quality: close to the most AAC carries at this rate (6144 bits per channel per 1024 frames).
        const int ceiling = 6144 * settings.fileRate / 1024 * settings.fileChannels;
        // At 12000 Hz mono the ceiling is 72000 and nine tenths of it, 64800, is used. At 48000 Hz
        // stereo nine tenths would be 518400, so the limit of 128000 per channel gives 256000.
        s->codec->bit_rate = settings.bitRate > 0 ? settings.bitRate : std::min(ceiling * 9 / 10, 128000 * settings.fileChannels);
    }
    // Formats such as MPEG-4 keep the codec setup in the file header; the encoder must know this
    // before it is opened.
    if (s->format->oformat->flags & AVFMT_GLOBALHEADER)
        s->codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    r = avcodec_open2(s->codec, encoder, nullptr);
    if (r < 0)
        return s->fail(error, "cannot open the encoder", r);
    r = avcodec_parameters_from_context(s->stream->codecpar, s->codec);
    if (r < 0)
        return s->fail(error, "cannot set up the stream", r);
    s->stream->time_base = s->codec->time_base;
    // PCM encoders report 0 because they take frames of any length; 1024 is used then.
    s->frameSize = s->codec->frame_size > 0 ? s->codec->frame_size : 1024;

    AVChannelLayout inLayout{};
    av_channel_layout_default(&inLayout, settings.inputChannels);
    r = swr_alloc_set_opts2(&s->resampler, &s->codec->ch_layout, s->codec->sample_fmt, settings.fileRate, &inLayout,
                            AV_SAMPLE_FMT_FLT, settings.inputRate, 0, nullptr);
    av_channel_layout_uninit(&inLayout);
    if (r < 0 || swr_init(s->resampler) < 0)
        return s->fail(error, "cannot convert to the file's rate or channels", r);
    s->fifo = av_audio_fifo_alloc(s->codec->sample_fmt, settings.fileChannels, s->frameSize * 4);
    s->frame = av_frame_alloc();
    s->packet = av_packet_alloc();
    if (!s->fifo || !s->frame || !s->packet)
        return s->fail(error, "out of memory");
    s->inputChannels = settings.inputChannels;

    // Opening for writing empties an existing file, so it waits until the encoder, resampler and
    // buffers are ready. A failure before this point leaves the old file alone.
    r = avio_open(&s->format->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (r < 0)
        return s->fail(error, "cannot create the file", r);
    r = avformat_write_header(s->format, nullptr);
    if (r < 0)
        return s->fail(error, "cannot write the header", r);
    s->headerWritten = true;
    m_state = std::move(s);
    m_framesIn = 0;
    return true;
}

bool SoundFileWriter::write(const float *interleaved, int frames, std::string &error)
{
    if (!m_state) {
        error = "Cannot write: no file is open";
        return false;
    }
    // An empty write stops here, because in push a null input means flushing the resampler, which
    // only finish may do.
    if (frames <= 0)
        return true;
    m_framesIn += frames;
    return m_state->push(interleaved, frames, error);
}

bool SoundFileWriter::finish(std::string &error)
{
    if (!m_state)
        return true;
    // Taking the state out first closes the writer whatever happens below; the file itself is
    // closed when s goes out of scope, after the trailer.
    std::unique_ptr<State> s = std::move(m_state);
    bool ok = s->push(nullptr, 0, error);
    // push has already encoded the full frames, so what remains is one short frame, for example
    // 300 samples out of 1024.
    while (ok && av_audio_fifo_size(s->fifo) > 0)
        ok = s->encode(std::min(av_audio_fifo_size(s->fifo), s->frameSize), error);
    if (ok) {
        // A null frame tells the encoder that the input has ended, so it gives out the packets it
        // held back.
        const int r = avcodec_send_frame(s->codec, nullptr);
        ok = r >= 0 ? s->writePackets(error) : s->fail(error, "encoding failed", r);
    }
    // The trailer is written even after an encoding error, and the first error is the one
    // reported.
    if (s->headerWritten) {
        const int r = av_write_trailer(s->format);
        if (ok && r < 0)
            ok = s->fail(error, "cannot finish the file", r);
    }
    return ok;
}

} // namespace tessarune::audio
