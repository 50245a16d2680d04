/*
 * Decodes the first track of a sound file with FFmpeg and resamples it to 16-bit stereo at
 * `kSampleRate`. `open` goes through `rewind`, which builds a fresh `Stream` and decodes its first
 * block at once, so a file without sound is found out there. `read` then hands out `m_block` from
 * `m_used` on and refills it whenever it is spent. A null `m_stream` means that the end was
 * reached or decoding failed, and only `rewind` starts it again.
 */
#include "engine/audio/Decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <algorithm>

namespace engine {

struct Decoder::Stream {
    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    // Each of these calls accepts a pointer that is still null, so a stream whose `open` failed
    // halfway is released the same way.
    ~Stream()
    {
        swr_free(&resampler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&container);
    }

    bool open(const std::string& path)
    {
        AVDictionary* options = nullptr;
        av_dict_set(&options, "format_whitelist", "mp3,m4a,ogg,wav", 0);
        // The "file:" prefix keeps FFmpeg from taking a colon in the path for the end of a
        // protocol name.
        const int opened = avformat_open_input(&container, ("file:" + path).c_str(), nullptr, &options);
        // FFmpeg leaves the options it did not use in the dictionary, so it is freed whether or
        // not the file opened.
        av_dict_free(&options);
        if (opened < 0 || container->nb_streams == 0)
            return false;
        const AVStream& track = *container->streams[0];
        if (track.codecpar->codec_type != AVMEDIA_TYPE_AUDIO)
            return false;
        const AVCodec* kind = avcodec_find_decoder(track.codecpar->codec_id);
        codec = avcodec_alloc_context3(kind);
        codec->pkt_timebase = track.time_base;
        // If FFmpeg has no decoder for the codec, `kind` is null and `avcodec_open2` refuses it.
        return avcodec_parameters_to_context(codec, track.codecpar) >= 0 && avcodec_open2(codec, kind, nullptr) >= 0;
    }

    bool decodeFrame()
    {
        int result = 0;
        // EAGAIN means that the decoder needs another packet before it can give a frame. Packets
        // of other tracks, such as a cover picture, are dropped and the loop reads on. When no
        // packet is left, sending null makes the decoder give up the frames it still holds; after
        // those it answers with an end-of-file error, which ends the loop and returns false.
        while ((result = avcodec_receive_frame(codec, frame)) == AVERROR(EAGAIN)) {
            const bool hasPacket = av_read_frame(container, packet) >= 0;
            const bool isOtherTrack = hasPacket && packet->stream_index != 0;
            result = isOtherTrack ? 0 : avcodec_send_packet(codec, hasPacket ? packet : nullptr);
            // `av_read_frame` fills the same packet again, so its data must be let go on every
            // round, sent or not.
            av_packet_unref(packet);
            if (result < 0)
                break;
        }
        return result >= 0;
    }

    // Waits for the first decoded frame, since the input format, channels and rate are taken from
    // it. The matrix has to be set before `swr_init`; with it a mono sample of 1000 becomes 1000
    // on the left and 1000 on the right.
    bool startResampler()
    {
        AVChannelLayout stereo;
        av_channel_layout_default(&stereo, kSampleChannels);
        inputFormat = frame->format;
        inputChannels = frame->ch_layout.nb_channels;
        if (swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, kSampleRate, &frame->ch_layout,
                                static_cast<AVSampleFormat>(inputFormat), frame->sample_rate, 0, nullptr) < 0)
            return false;
        // Left to itself it would play a mono file 3 dB softer.
        if (const double toBothSides[] = {1, 1}; inputChannels == 1)
            swr_set_matrix(resampler, toBothSides, 1);
        return swr_init(resampler) >= 0;
    }

    /// False at the end, or where the file is damaged.
    bool nextBlock(std::vector<std::int16_t>& block)
    {
        block.clear();
        if (!decodeFrame() || (!resampler && !startResampler()))
            return false;
        // The resampler was set up for the first frame's format, so a change partway through
        // counts as the end.
        if (frame->format != inputFormat || frame->ch_layout.nb_channels != inputChannels)
            return false;
        // This is an upper bound, so the block is cut to the real count after converting. For
        // example, 1024 frames at 48000 Hz become about 941 at 44100 Hz, or 1882 samples. A block
        // may also come out empty and still be a success; `read` then just asks for the next one.
        const int room = std::max(swr_get_out_samples(resampler, frame->nb_samples), 0);
        block.resize(room * kSampleChannels);
        auto* output = reinterpret_cast<std::uint8_t*>(block.data());
        const int count = swr_convert(resampler, &output, room, const_cast<const std::uint8_t**>(frame->extended_data),
                                      frame->nb_samples);
        block.resize(std::max(count, 0) * kSampleChannels);
        return count >= 0;
    }

    AVFormatContext* container = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* resampler = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int inputFormat = 0;
    int inputChannels = 0;
};

std::unique_ptr<Decoder> Decoder::open(const std::string& path)
{
    // A static initializer runs once, even if the game and the preloader open their first files at
    // the same moment.
    [[maybe_unused]] static const bool quiet = (av_log_set_level(AV_LOG_QUIET), true);
    auto decoder = std::make_unique<Decoder>();
    decoder->m_path = path;
    return decoder->rewind() ? std::move(decoder) : nullptr;
}

Decoder::~Decoder() = default;

// Opening afresh is exact to the sample, which seeking in a compressed file is not.
bool Decoder::rewind()
{
    m_stream = std::make_unique<Stream>();
    m_block.clear();
    m_used = 0;
    if (!m_stream->open(m_path) || !m_stream->nextBlock(m_block))
        m_stream.reset();
    return m_stream != nullptr;
}

std::size_t Decoder::read(std::span<std::int16_t> samples)
{
    std::size_t written = 0;
    while (m_stream && written < samples.size()) {
        const std::size_t count = std::min(samples.size() - written, m_block.size() - m_used);
        std::copy_n(m_block.begin() + m_used, count, samples.begin() + written);
        written += count;
        m_used += count;
        // Samples left in the block mean that `samples` is full. With 3 left and 5 wanted, the
        // loop copies 3, fetches a block and copies 2 from it.
        if (m_used < m_block.size())
            break;
        m_used = 0;
        // Fetched as soon as the old block is spent, even if `samples` is already full, so the
        // stream is dropped together with its last sample.
        if (!m_stream->nextBlock(m_block))
            m_stream.reset();
    }
    return written;
}

std::vector<std::int16_t> Decoder::readAll()
{
    std::vector<std::int16_t> samples;
    std::size_t length = 0;
    // Grows by `kSampleRate` samples, half a second of stereo, until a read comes back short. With
    // 100000 samples the sizes are 44100, 88200 and 132300; the third read brings 11800, so
    // `length` stays below the size and the loop ends.
    while (length == samples.size()) {
        samples.resize(length + kSampleRate);
        length += read(std::span(samples).subspan(length));
    }
    samples.resize(length);
    samples.shrink_to_fit();
    return samples;
}

} // namespace engine
