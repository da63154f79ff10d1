// The mixer runs on SDL's audio thread. The game thread never touches a voice: it queues commands in a lock-free
// ring, and a released clip is freed by the game thread only after the mixer has read past the command that
// forgets it. The mixer never waits for the game thread.
#include "platform/sdl/sdl_sound.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {
    // Points descriptor 2 at /dev/null for as long as the object lives, so output that bypasses
    // stdio is hidden too. The descriptor belongs to the whole process: other threads' messages
    // are lost meanwhile.
    class QuietStandardError {
    public:
        QuietStandardError() : saved(dup(STDERR_FILENO))
        {
            const int null = open("/dev/null", O_WRONLY);
            // Redirects only when the old descriptor could be kept, since without it the
            // destructor could not bring the output back.
            if (saved >= 0 && null >= 0)
                dup2(null, STDERR_FILENO);
            if (null >= 0)
                close(null);
        }
        ~QuietStandardError()
        {
            if (saved >= 0) {
                dup2(saved, STDERR_FILENO);
                close(saved);
            }
        }
        QuietStandardError(const QuietStandardError&) = delete;
        QuietStandardError& operator=(const QuietStandardError&) = delete;

    private:
        int saved;
    };

    // Carries copies of the gain and loop start, taken on the game thread, so the mixer never
    // reads those clip fields while the game changes them.
    struct MixCommand {
        enum class Kind { Play, Stop, Volume, LoopStart, Forget } kind;
        SoundClip* clip;
        bool loop;
        float gain;
        int64_t loopStartFrame;
    };

    // One producer (the game thread), one consumer (the audio thread).
    class CommandRing {
    public:
        // Returns false and writes nothing when full. One slot stays empty so that equal indices
        // can only mean an empty ring, which leaves room for 4095 commands.
        bool Push(const MixCommand& command)
        {
            const size_t tail = writeAt.load(std::memory_order_relaxed);
            const size_t next = (tail + 1) % kCapacity;
            if (next == readAt.load(std::memory_order_acquire))
                return false;
            slots[tail] = command;
            // The slot is filled before the index moves. This release pairs with the acquire in
            // Pop, so the consumer never sees a half-written command.
            writeAt.store(next, std::memory_order_release);
            return true;
        }
        bool Pop(MixCommand& command)
        {
            const size_t head = readAt.load(std::memory_order_relaxed);
            if (head == writeAt.load(std::memory_order_acquire))
                return false;
            command = slots[head];
            // Hands the slot back only after the copy out, because Push may overwrite it from here
            // on.
            readAt.store((head + 1) % kCapacity, std::memory_order_release);
            return true;
        }

    private:
        static constexpr size_t kCapacity = 4096;
        std::array<MixCommand, kCapacity> slots{};
        std::atomic<size_t> writeAt{ 0 };
        std::atomic<size_t> readAt{ 0 };
    };

    class Voice {
    public:
        Voice(SoundClip& clip, int deviceRate)
            : clip(&clip),
              source(clip.source.get()),
              step(double(clip.source->Rate()) / deviceRate)
        {
        }

        // Restarts from the first frame, even in mid-play. With frac at 1.0 and both frames
        // silent, the first output frame fetches source frame 0 into next, so the sound rises from
        // zero instead of jumping.
        void Start(bool looped, float newGain, int64_t newLoopStart)
        {
            loop = looped;
            gain = newGain;
            loopStart = newLoopStart;
            source->Seek(0);
            // Drops frames read before the seek; equal values make Fetch read afresh.
            count = at = 0;
            prev = next = { 0.0f, 0.0f };
            frac = 1.0;
            finished = false;
        }

        // Linear interpolation between source frames resamples to the device rate.
        void MixInto(float* out, int frames)
        {
            for (int i = 0; i < frames; ++i) {
                // A step of 2.0 fetches twice for each later output frame; a step below 1.0
                // sometimes fetches nothing and interpolates again between the same pair.
                while (frac >= 1.0) {
                    prev = next;
                    if (!Fetch(next)) {
                        // The rest of out keeps what other voices added, and Mix erases this voice
                        // after its loop.
                        finished = true;
                        return;
                    }
                    frac -= 1.0;
                }
                const float t = float(frac);
                out[i * 2] += (prev[0] + (next[0] - prev[0]) * t) * gain;
                out[i * 2 + 1] += (prev[1] + (next[1] - prev[1]) * t) * gain;
                frac += step;
            }
        }

        SoundClip* clip;
        float gain = 1.0f;
        int64_t loopStart = 0;
        bool finished = false;

    private:
        bool Fetch(std::array<float, 2>& frame)
        {
            if (at == count) {
                at = 0;
                count = source->Read(buffer.data(), kBufferFrames);
                // Wraps to the loop start, and if nothing can be read there, to frame 0. A source
                // that yields nothing there either ends the voice, so an empty looped clip cannot
                // spin.
                if (count == 0 && loop) {
                    source->Seek(loopStart);
                    count = source->Read(buffer.data(), kBufferFrames);
                    if (count == 0) {
                        source->Seek(0);
                        count = source->Read(buffer.data(), kBufferFrames);
                    }
                }
                if (count == 0)
                    return false;
            }
            frame = { buffer[size_t(at) * 2], buffer[size_t(at) * 2 + 1] };
            ++at;
            return true;
        }

        static constexpr int kBufferFrames = 512;
        SoundSource* source;
        // Source frames to advance for each output frame: 44100 Hz on a 48000 Hz device gives
        // 0.91875.
        double step;
        bool loop = false;
        std::array<float, kBufferFrames * 2> buffer{};
        int count = 0;
        int at = 0;
        std::array<float, 2> prev{}, next{};
        double frac = 1.0;
    };

    class Mixer final : public SoundSink {
    public:
        static constexpr size_t kMaxVoices = 64;

        // Room for the full cap is taken up front, so emplace_back in Apply never reallocates on
        // the audio thread.
        Mixer() { voices.reserve(kMaxVoices); }
        // Closing the device ends the callback before the members go; it uses the ring, the voices
        // and clips that may still wait in released.
        ~Mixer() override
        {
            if (device)
                SDL_CloseAudioDevice(device);
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }

        bool Open()
        {
            // Sound libraries print their own complaints while SDL tries each driver; the game says it once.
            const QuietStandardError quiet;
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
                return false;
            SDL_AudioSpec want{};
            want.freq = 48000;
            want.format = AUDIO_F32SYS;
            want.channels = 2;
            want.samples = 1024;
            want.callback = &Mixer::Callback;
            want.userdata = this;
            SDL_AudioSpec have{};
            // Only the rate may differ from the request; SDL converts the rest itself, so Mix can
            // count on stereo floats.
            device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
            if (device == 0)
                return false;
            // The device opens paused, so the rate is stored before the callback can build a voice
            // from it.
            deviceRate = have.freq;
            SDL_PauseAudioDevice(device, 0);
            return true;
        }

        void Play(SoundClip& clip, bool loop) override
        {
            Send({ MixCommand::Kind::Play, &clip, loop, clip.gain, LoopStartFrame(clip) });
        }
        void Stop(SoundClip& clip) override { Send({ MixCommand::Kind::Stop, &clip, false, 0.0f, 0 }); }
        void VolumeChanged(SoundClip& clip) override { Send({ MixCommand::Kind::Volume, &clip, false, clip.gain, 0 }); }
        void LoopStartChanged(SoundClip& clip) override
        {
            Send({ MixCommand::Kind::LoopStart, &clip, false, 0.0f, LoopStartFrame(clip) });
        }
        // The clip is filed under the number of its own Forget command: if seven were sent before,
        // it waits as entry 8 until processed reaches 8. Send runs before the filing, so a later
        // Send does the freeing.
        void Release(std::unique_ptr<SoundClip> clip) override
        {
            Send({ MixCommand::Kind::Forget, clip.get(), false, 0.0f, 0 });
            released.push_back({ sent, std::move(clip) });
        }

    private:
        static int64_t LoopStartFrame(const SoundClip& clip)
        {
            // Widened before multiplying, as 60000 ms at 44100 Hz already exceeds 32 bits. 1500 ms
            // at that rate gives frame 66150.
            return int64_t(clip.loopStartMs) * clip.source->Rate() / 1000;
        }

        void Send(const MixCommand& command)
        {
            // A full ring means the audio thread has stalled; the game waits for it rather than lose a command.
            while (!ring.Push(command))
                SDL_Delay(1);
            ++sent;
            FreeForgottenClips();
        }

        void FreeForgottenClips()
        {
            const uint64_t done = processed.load(std::memory_order_acquire);
            std::erase_if(released, [done](const auto& entry) { return entry.first <= done; });
        }

        static void Callback(void* self, Uint8* stream, int length)
        {
            // A stereo float frame takes 8 bytes, so a length of 8192 means 1024 frames.
            static_cast<Mixer*>(self)->Mix(reinterpret_cast<float*>(stream), length / int(sizeof(float) * 2));
        }

        void Mix(float* out, int frames)
        {
            uint64_t done = processed.load(std::memory_order_relaxed);
            MixCommand command;
            while (ring.Pop(command)) {
                Apply(command);
                ++done;
            }
            // Published only after Apply has erased the voices of forgotten clips. From here the
            // game thread may free those clips, even while the loop below is mixing.
            processed.store(done, std::memory_order_release);

            std::fill_n(out, size_t(frames) * 2, 0.0f);
            for (Voice& voice : voices)
                voice.MixInto(out, frames);
            std::erase_if(voices, [](const Voice& voice) { return voice.finished; });
            // Voices are summed without scaling, so two at 0.7 reach 1.4 and are cut to 1.0.
            for (int i = 0; i < frames * 2; ++i)
                out[i] = std::clamp(out[i], -1.0f, 1.0f);
        }

        Voice* Find(const SoundClip* clip)
        {
            const auto it = std::ranges::find(voices, clip, &Voice::clip);
            return it == voices.end() ? nullptr : &*it;
        }

        // Each clip has at most one voice, so playing it again restarts that voice. With 64 voices
        // busy, Play for another clip does nothing, though Mix still counts the command.
        void Apply(const MixCommand& command)
        {
            Voice* voice = Find(command.clip);
            switch (command.kind) {
            case MixCommand::Kind::Play:
                if (!voice && voices.size() < kMaxVoices)
                    voice = &voices.emplace_back(*command.clip, deviceRate);
                if (voice)
                    voice->Start(command.loop, command.gain, command.loopStartFrame);
                break;
            case MixCommand::Kind::Volume:
                if (voice)
                    voice->gain = command.gain;
                break;
            case MixCommand::Kind::LoopStart:
                if (voice)
                    voice->loopStart = command.loopStartFrame;
                break;
            case MixCommand::Kind::Stop:
            case MixCommand::Kind::Forget:
                if (voice)
                    voice->finished = true;
                // Erased at once rather than after mixing, because a forgotten clip's source may
                // be gone by then. Erasing shifts later voices, so pointers from Find hold for one
                // command only.
                std::erase_if(voices, [](const Voice& v) { return v.finished; });
                break;
            }
        }

        SDL_AudioDeviceID device = 0;
        int deviceRate = 48000;
        CommandRing ring;
        std::vector<Voice> voices; // the audio thread's alone once the device runs
        std::atomic<uint64_t> processed{ 0 };
        // Plain, since only the game thread counts sends; processed crosses threads and is atomic.
        uint64_t sent = 0;
        std::vector<std::pair<uint64_t, std::unique_ptr<SoundClip>>> released;
    };
} // namespace

std::unique_ptr<SoundSink> MakeSdlSoundOutput()
{
    auto mixer = std::make_unique<Mixer>();
    if (mixer->Open())
        return mixer;
    // Open has restored standard error by now. The error text is read before reset, whose SDL
    // calls could change it.
    std::fprintf(stderr, "vorlaine2: no audio device (%s); the game runs silent\n", SDL_GetError());
    mixer.reset();
    return std::make_unique<SilentSoundSink>();
}

} // namespace platform
