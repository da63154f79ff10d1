// The backend tests drive: no window, a virtual clock stepped by flips, injected input and a log of sounds.
#include "platform/device.h"
#include "platform/dx.h"
#include "platform/sound_clip.h"

namespace platform {
namespace {
    // Kept outside the device because the free functions below reach it without one. It outlives
    // any device: Open clears only closeRequested, so frames, keys, pad bits and the sound log
    // carry over to the next.
    struct HeadlessState {
        uint64_t frames = 0;
        int padBits = 0;
        KeySet keys;
        bool closeRequested = false;
        std::vector<SoundEvent> soundLog;
    };
    HeadlessState state;

    class SoundLogger final : public SoundSink {
    public:
        void Play(SoundClip& clip, bool loop) override
        {
            // The logged value depends on the kind: 3 or 1 here for looped or once, the volume or
            // loop start for those changes, 0 for the rest.
            Log(SoundEvent::Kind::Play, clip, loop ? DX_PLAY_LOOP : DX_PLAY_ONCE);
        }
        void Stop(SoundClip& clip) override { Log(SoundEvent::Kind::Stop, clip, 0); }
        void VolumeChanged(SoundClip& clip) override { Log(SoundEvent::Kind::Volume, clip, clip.volume); }
        void LoopStartChanged(SoundClip& clip) override { Log(SoundEvent::Kind::LoopStart, clip, clip.loopStartMs); }
        // Takes ownership, so the clip is destroyed on return, after its entry is logged.
        void Release(std::unique_ptr<SoundClip> clip) override { Log(SoundEvent::Kind::Delete, *clip, 0); }

    private:
        static void Log(SoundEvent::Kind kind, const SoundClip& clip, int value)
        {
            state.soundLog.push_back({ kind, clip.path, clip.handle, value });
        }
    };

    class HeadlessDevice final : public Device {
    public:
        // A new window has not been asked to close, whatever the one before it was asked.
        bool Open(const WindowSettings&) override
        {
            state.closeRequested = false;
            return true;
        }
        void Close() override {}
        void SetTitle(const std::string&) override {}
        bool PumpMessages() override { return !state.closeRequested; }
        // Counting a frame is what moves the clock. NowMs works from the total, so rounding does
        // not build up: 1016 after one frame, 1050 after three.
        void Present(const Surface&) override { ++state.frames; }
        // Starts at 1000: the frame-rate counter's first sample must find a full second gone.
        int NowMs() override { return int(1000 + state.frames * 1000 / 60); }
        const KeySet& HeldKeys() override { return state.keys; }
        // Only the injected bits; keys held through HeadlessSetKey show up in HeldKeys instead.
        int ControllerBits() override { return state.padBits; }
        SoundSink& Sound() override { return logger; }

    private:
        SoundLogger logger;
    };
} // namespace

std::unique_ptr<Device> MakeHeadlessDevice()
{
    return std::make_unique<HeadlessDevice>();
}

void HeadlessSetPad(int padBits)
{
    state.padBits = padBits;
}

void HeadlessSetKey(Key key, bool held)
{
    // Key::Count is the size of the set, so as an index it would lie one past the end.
    if (key != Key::Count)
        state.keys[size_t(key)] = held;
}

void HeadlessSetKey(int key, bool held)
{
    // A code outside the DxKey range is ignored. The inner call passes a Key and so picks the
    // other overload.
    if (const std::optional<Key> known = KeyFromDxKey(key))
        HeadlessSetKey(*known, held);
}

uint64_t HeadlessFrameCount()
{
    return state.frames;
}
void HeadlessRequestClose()
{
    state.closeRequested = true;
}
const std::vector<SoundEvent>& SoundLog()
{
    return state.soundLog;
}
void ClearSoundLog()
{
    state.soundLog.clear();
}

} // namespace platform
