/*
 * Loads a sound file whole into memory and picks the decoder by its first bytes. WAV samples are
 * converted to float stereo at once, so reading them later is a plain copy. Ogg Vorbis stays
 * compressed and is decoded piece by piece in Read, through callbacks that serve vorbisfile from
 * the bytes in memory. Both sources deliver interleaved left/right frames at the file's own rate
 * and keep a position that Read advances and Seek moves.
 */
#include "platform/decode/sound_source.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>
#include <vorbis/vorbisfile.h>

namespace platform {
namespace {
    // 256 MiB. The limit also keeps every offset within a 32-bit long, which ftell and TellBytes
    // return.
    constexpr long kMaxSoundFileBytes = 256L << 20;

    bool ReadWholeFile(const std::string& path, std::vector<unsigned char>& bytes, std::string& error)
    {
        FILE* file = std::fopen(path.c_str(), "rb");
        if (!file) {
            error = "cannot open the file";
            return false;
        }
        // Stays -1 when the seek to the end fails, so the check below catches that along with a
        // failing ftell.
        long size = -1;
        if (std::fseek(file, 0, SEEK_END) == 0)
            size = std::ftell(file);
        if (size < 0 || size > kMaxSoundFileBytes || std::fseek(file, 0, SEEK_SET) != 0) {
            std::fclose(file);
            error = size > kMaxSoundFileBytes ? "the file is too large" : "cannot read the file";
            return false;
        }
        bytes.resize(size_t(size));
        // An empty file passes here with 0 of 0 bytes read. LoadSoundSource then turns it down
        // because it is too short for either signature.
        const bool complete = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
        std::fclose(file);
        if (!complete)
            error = "cannot read the file";
        return complete;
    }

    // Built byte by byte, so p needs no alignment and the machine's byte order does not matter.
    uint32_t Le32(const unsigned char* p)
    {
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    uint16_t Le16(const unsigned char* p)
    {
        return uint16_t(p[0] | p[1] << 8);
    }

    // Samples already converted to float stereo, two values a frame. position counts frames, not
    // values, and stays between 0 and the frame count.
    class PcmSource final : public SoundSource {
    public:
        PcmSource(std::vector<float> stereo, int rate) : frames(std::move(stereo)), rate(rate) {}
        int Rate() const override { return rate; }
        int Read(float* stereo, int maxFrames) override
        {
            const int64_t total = int64_t(frames.size() / 2);
            // Near the end this gives just what is left, and 0 once position has reached the
            // total.
            const int count = int(std::min<int64_t>(maxFrames, total - position));
            std::copy_n(frames.data() + position * 2, size_t(count) * 2, stereo);
            position += count;
            return count;
        }
        void Seek(int64_t frame) override { position = std::clamp<int64_t>(frame, 0, int64_t(frames.size() / 2)); }

    private:
        std::vector<float> frames;
        int rate;
        int64_t position = 0;
    };

    constexpr uint16_t kFormatPcm = 1;
    constexpr uint16_t kFormatExtensible = 0xFFFE;

    // Walks the chunks to find the format and the samples, checks the format, then converts every
    // sample to float stereo. The result holds its own copy, so bytes may go afterwards.
    std::unique_ptr<SoundSource> ParseWav(const std::vector<unsigned char>& bytes, std::string& error)
    {
        const unsigned char* fmt = nullptr;
        const unsigned char* data = nullptr;
        size_t dataSize = 0;
        // The chunks start after the 12 bytes of RIFF, size and WAVE. Each opens with a 4-byte
        // name and a 4-byte size, and fewer than 8 bytes left end the walk.
        for (size_t at = 12; at + 8 <= bytes.size();) {
            const unsigned char* chunk = bytes.data() + at;
            const size_t available = bytes.size() - at - 8;
            // Writers that stream leave the data size unknown; whatever the file holds is taken.
            const size_t size = std::min<size_t>(Le32(chunk + 4), available);
            // The fields read below reach up to byte 16 of the chunk, so a shorter one is passed
            // over as if it were absent.
            if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16)
                fmt = chunk + 8;
            else if (std::memcmp(chunk, "data", 4) == 0 && !data) {
                // The first data chunk counts; later ones are skipped.
                data = chunk + 8;
                dataSize = size;
            }
            // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14. The step
            // may land past the end, which the loop condition handles.
            at += 8 + size + (size & 1);
        }
        if (!fmt || !data) {
            error = "a WAV file without its format or data";
            return nullptr;
        }
        const uint16_t format = Le16(fmt);
        const int channels = Le16(fmt + 2);
        const uint32_t rate = Le32(fmt + 4);
        const int bits = Le16(fmt + 14);
        if ((format != kFormatPcm && format != kFormatExtensible) || (channels != 1 && channels != 2)
            || (bits != 8 && bits != 16) || rate < 1000 || rate > 384000) {
            error = "not an 8 or 16-bit mono or stereo PCM WAV file";
            return nullptr;
        }
        const size_t bytesPerSample = size_t(bits / 8);
        // A frame cut off at the end is dropped: 10 bytes of 16-bit stereo, at 4 bytes a frame,
        // give 2 frames.
        const size_t frameCount = dataSize / (bytesPerSample * size_t(channels));
        std::vector<float> stereo(frameCount * 2);
        for (size_t i = 0; i < frameCount; ++i) {
            for (int c = 0; c < 2; ++c) {
                // With one channel c % channels is 0 for both sides, so mono is copied to left and
                // right.
                const unsigned char* sample = data + (i * size_t(channels) + size_t(c % channels)) * bytesPerSample;
                // 8-bit samples are unsigned around 128, so 0 becomes -1 and 128 becomes 0. 16-bit
                // samples are signed, so -32768 becomes -1.
                stereo[i * 2 + size_t(c)]
                    = bits == 8 ? (float(sample[0]) - 128.0f) / 128.0f : float(int16_t(Le16(sample))) / 32768.0f;
            }
        }
        return std::make_unique<PcmSource>(std::move(stereo), int(rate));
    }

    // Vorbis decoded from the file's bytes in memory, so playing never touches the disk.
    class VorbisSource final : public SoundSource {
    public:
        explicit VorbisSource(std::vector<unsigned char> bytes) : bytes(std::move(bytes)) {}
        ~VorbisSource() override
        {
            // Set once vorbisfile has accepted the data, so ov_clear is not called on a file that
            // did not open.
            if (open)
                ov_clear(&file);
        }
        bool Open(std::string& error)
        {
            // There is no close callback, because the bytes belong to this object and go with it.
            // The object must stay at one address after Open, since vorbisfile keeps this as its
            // data source.
            const ov_callbacks callbacks{ &ReadBytes, &SeekBytes, nullptr, &TellBytes };
            if (ov_open_callbacks(this, &file, nullptr, 0, callbacks) != 0) {
                error = "not an Ogg Vorbis file";
                return false;
            }
            // Set before the checks below, so that a file refused by them is still cleared by the
            // destructor.
            open = true;
            const vorbis_info* info = ov_info(&file, -1);
            if (!info || info->channels < 1 || info->rate < 1000 || info->rate > 384000) {
                error = "an Ogg Vorbis file with an unusable channel count or rate";
                return false;
            }
            rate = int(info->rate);
            return true;
        }
        int Rate() const override { return rate; }
        int Read(float* stereo, int maxFrames) override
        {
            int done = 0;
            // ov_read_float may return fewer frames than asked for, often just one decoded block,
            // so it is called until the request is filled or the data ends.
            while (done < maxFrames) {
                float** channels = nullptr;
                int section = 0;
                const long count = ov_read_float(&file, &channels, maxFrames - done, &section);
                // A gap in the data. Decoding can go on behind it, so it does not count as the
                // end.
                if (count == OV_HOLE)
                    continue;
                // 0 is the end and the other negative values are errors. Either way the frames
                // gathered so far are returned.
                if (count <= 0)
                    break;
                // Chained files may change their channel count from one section to the next, so it
                // is looked up for each block.
                const vorbis_info* info = ov_info(&file, section);
                // Mono goes to both sides. Of more than two channels, the first two are used.
                const int right = info && info->channels > 1 ? 1 : 0;
                for (long i = 0; i < count; ++i) {
                    // channels points into vorbisfile's own buffers, which hold until the next
                    // call, so the samples are copied out now.
                    stereo[(done + i) * 2] = channels[0][i];
                    stereo[(done + i) * 2 + 1] = channels[right][i];
                }
                done += int(count);
            }
            return done;
        }
        void Seek(int64_t frame) override
        {
            // Negative when the length cannot be told. The upper bound is then 0 and the seek goes
            // to the start.
            const ogg_int64_t total = ov_pcm_total(&file, -1);
            // If the exact seek fails, playing resumes from the first byte of the file.
            if (ov_pcm_seek(&file, std::clamp<ogg_int64_t>(frame, 0, total > 0 ? total : 0)) != 0)
                ov_raw_seek(&file, 0);
        }

    private:
        // Behaves like fread: copies what is left at most and returns whole items, so 0 tells
        // vorbisfile that the data has ended.
        static size_t ReadBytes(void* out, size_t size, size_t count, void* self)
        {
            auto& source = *static_cast<VorbisSource*>(self);
            const size_t wanted = size * count;
            // Cannot wrap below zero, because reads and seeks both keep position within the bytes.
            const size_t left = source.bytes.size() - source.position;
            const size_t n = std::min(wanted, left);
            std::memcpy(out, source.bytes.data() + source.position, n);
            source.position += n;
            return size ? n / size : 0;
        }
        static int SeekBytes(void* self, ogg_int64_t offset, int whence)
        {
            auto& source = *static_cast<VorbisSource*>(self);
            const ogg_int64_t base = whence == SEEK_SET ? 0
                : whence == SEEK_CUR                    ? ogg_int64_t(source.position)
                                                        : ogg_int64_t(source.bytes.size());
            const ogg_int64_t target = base + offset;
            // The position just past the last byte is allowed, as vorbisfile seeks to the end to
            // find the length. A refused seek leaves position as it was.
            if (target < 0 || target > ogg_int64_t(source.bytes.size()))
                return -1;
            source.position = size_t(target);
            return 0;
        }
        static long TellBytes(void* self) { return long(static_cast<VorbisSource*>(self)->position); }

        std::vector<unsigned char> bytes;
        size_t position = 0;
        OggVorbis_File file{};
        bool open = false;
        // Replaced by the stream's own rate in Open before LoadSoundSource hands the source out.
        int rate = 44100;
    };
} // namespace

std::unique_ptr<SoundSource> LoadSoundSource(const std::string& path, std::string& error)
{
    std::vector<unsigned char> bytes;
    if (!ReadWholeFile(path, bytes, error))
        return nullptr;
    // A WAV has RIFF at byte 0 and WAVE at byte 8. The size between them is not looked at, since
    // the chunk walk goes by the bytes really there.
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0
        && std::memcmp(bytes.data() + 8, "WAVE", 4) == 0)
        return ParseWav(bytes, error);
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
        // The bytes move into the source without a copy, so the local vector must not be used
        // after this.
        auto source = std::make_unique<VorbisSource>(std::move(bytes));
        if (!source->Open(error))
            return nullptr;
        return source;
    }
    error = "neither a WAV nor an Ogg Vorbis file";
    return nullptr;
}

} // namespace platform
