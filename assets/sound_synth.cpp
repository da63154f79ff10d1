/*
 * Synthesizes sound effects and music tracks as mono samples and writes 16-bit WAV files. Both
 * kinds of sound are built by mixing short enveloped tones into a float buffer that grows as
 * needed. An effect takes its shape from the entry's path and seed, a track from the number in its
 * label. One seeded generator runs through each sound and supplies both noise and melody steps, so
 * the order of the tone calls is part of the result.
 */
#include "sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace assets {

namespace {

    constexpr double kTau = 6.283185307179586;

    // Equal temperament: 12 semitones double the frequency, so 0 gives 440 Hz, 12 gives 880 Hz and
    // 3 gives about 523 Hz.
    double NoteHz(double semitonesFromA4)
    {
        return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
    }

    struct Tone {
        double startHz, endHz, seconds, volume;
        int wave; // 0 sine, 1 square, 2 noise, 3 triangle
        double decay; // per second
    };

    // Mixes one tone into the buffer, starting at `at` seconds and lengthening the buffer with
    // silence if the tone runs past its end. Samples are added, not replaced, so overlapping tones
    // can exceed 1 and the callers clamp the finished sum.
    void AddTone(std::vector<float>& out, double at, const Tone& t, std::mt19937& rng)
    {
        const size_t first = size_t(at * kSampleRate);
        const size_t count = size_t(t.seconds * kSampleRate);
        if (out.size() < first + count)
            out.resize(first + count, 0.0f);
        std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
        double phase = 0;
        for (size_t i = 0; i < count; ++i) {
            const double s = double(i) / kSampleRate;
            const double hz = t.startHz + (t.endHz - t.startHz) * s / t.seconds;
            // Phase counts cycles and is accumulated rather than computed as hz * s, so that a
            // gliding tone follows its momentary frequency without jumps.
            phase += hz / kSampleRate;
            double v = 0;
            switch (t.wave) {
            case 0: v = std::sin(kTau * phase); break;
            case 1: v = std::fmod(phase, 1.0) < 0.5 ? 0.6 : -0.6; break;
            case 2: v = noise(rng); break;
            // The triangle runs from 1 at the start of a cycle down to -1 at its middle and back.
            default: v = 4 * std::abs(std::fmod(phase, 1.0) - 0.5) - 1; break;
            }
            // A 2.5 ms rise and a 5 ms fall bring the tone to zero at both ends, which avoids
            // clicks.
            const double attack = std::min(1.0, s * 400);
            const double release = std::min(1.0, (t.seconds - s) * 200);
            out[first + i] += float(v * t.volume * attack * release * std::exp(-t.decay * s));
        }
    }

    // Reads the digits that begin the file name: "a/10060.wav" gives 10060, and a name that starts
    // with no digit gives 0.
    int NumberIn(const std::string& path)
    {
        const size_t slash = path.find_last_of('/');
        return std::atoi(path.c_str() + (slash == std::string::npos ? 0 : slash + 1));
    }

    std::vector<float> EffectShape(const AssetEntry& e, std::mt19937& rng)
    {
        std::vector<float> s;
        const std::string& p = e.path;
        if (p.find("System_Select") != std::string::npos) {
            AddTone(s, 0, { 1320, 1320, 0.06, 0.5, 3, 20 }, rng);
        } else if (p.find("System_Decide") != std::string::npos) {
            AddTone(s, 0, { 880, 880, 0.07, 0.5, 3, 10 }, rng);
            AddTone(s, 0.07, { 1318, 1318, 0.12, 0.5, 3, 12 }, rng);
        } else if (p.find("System_Cancel") != std::string::npos) {
            AddTone(s, 0, { 880, 440, 0.15, 0.5, 3, 8 }, rng);
        } else if (p.find("System_Error") != std::string::npos) {
            AddTone(s, 0, { 140, 130, 0.25, 0.35, 1, 4 }, rng);
        } else {
            // Actions: the number picks one of a few families and tunes it, so that neighbouring actions differ.
            const int n = NumberIn(p);
            // Lies between 0.75 and 1.24, in steps of 0.01.
            const double pitch = 0.75 + (e.seed % 50) / 100.0;
            enum Family { Hit, Slash, Magic, Blast, Blessing, Whoosh };
            // Three numbers have a fixed family. For the rest, seed % 5 reaches Hit to Blessing,
            // so Whoosh is heard only for 10070.
            const Family family = n == 10000 ? Hit : n == 10060 ? Blessing : n == 10070 ? Whoosh : Family(e.seed % 5);
            switch (family) {
            case Hit: // a thump and a burst of noise
                AddTone(s, 0, { 160 * pitch, 60, 0.18, 0.8, 0, 18 }, rng);
                AddTone(s, 0, { 0, 0, 0.15, 0.5, 2, 25 }, rng);
                break;
            case Slash: // a noise sweep
                AddTone(s, 0, { 0, 0, 0.3, 0.45, 2, 10 }, rng);
                AddTone(s, 0, { 2400 * pitch, 600 * pitch, 0.25, 0.25, 3, 9 }, rng);
                break;
            case Magic: // a shimmering chord that rises
                // Three voices start 30 ms apart on semitones 3, 7 and 11, and each glides up 12
                // semitones, a full octave.
                for (int k = 0; k < 3; ++k)
                    AddTone(
                        s, 0.03 * k, { NoteHz(3 + 4 * k) * pitch, NoteHz(15 + 4 * k) * pitch, 0.7, 0.25, 0, 3 }, rng);
                break;
            case Blast: // long low noise with a falling tone
                AddTone(s, 0, { 0, 0, 0.8, 0.55, 2, 5 }, rng);
                AddTone(s, 0, { 220 * pitch, 40, 0.8, 0.5, 1, 4 }, rng);
                break;
            case Blessing: // a bell arpeggio
                for (int k = 0; k < 4; ++k)
                    AddTone(s, 0.08 * k, { NoteHz(3 + 5 * k) * pitch, NoteHz(3 + 5 * k) * pitch, 0.5, 0.3, 0, 6 }, rng);
                break;
            case Whoosh:
                AddTone(s, 0, { 0, 0, 0.6, 0.3, 2, 2 }, rng);
                AddTone(s, 0, { 300, 1200, 0.6, 0.2, 3, 2 }, rng);
                break;
            }
        }
        return s;
    }

    // A track: a chord progression with a bass, an arpeggio and a melody, all chosen from the code so that every
    // track differs. Battle tracks are fast and minor, the town and title calm and major.
    struct Style {
        double bpm;
        bool minor;
        int root; // semitones from A4
        int wave;
    };

    // Specific codes and ranges come first; other codes derive each property from a remainder.
    // Code 300, for example, gets 96 + 20 = 116 bpm, major (divisible by 3), root -14 + 6 = -8 and
    // a sine wave.
    Style StyleOf(int code)
    {
        if (code == 1)
            return { 84, false, -9, 0 };
        if (code == 10)
            return { 100, false, -7, 3 };
        if (code >= 100 && code <= 106)
            return { 76 + 4.0 * (code - 100), code % 2 == 1, -12 + (code - 100), 3 };
        if (code == 200 || code == 201)
            return { 150 + 10.0 * (code - 200), true, -10 + 2 * (code - 200), 1 };
        if (code == 251)
            return { 160, true, -8, 1 };
        if (code == 280)
            return { 132, false, -5, 1 };
        if (code == 290)
            return { 70, true, -9, 0 };
        return { 96 + double(code % 40), code % 3 != 0, -14 + code % 7, code % 2 == 0 ? 0 : 3 };
    }

} // namespace

double MusicSeconds(int code)
{
    if (code == 251)
        return 100.0; // the loop comes back at 80.347 s, so the track runs well past it
    if (code == 290)
        return 6.0;
    if (code == 280)
        return 12.0;
    return 24.0;
}

std::vector<int16_t> SynthesizeEffect(const AssetEntry& entry)
{
    // Seeding from the entry makes the noise, and so the whole effect, repeatable.
    std::mt19937 rng(uint32_t(entry.seed));
    const std::vector<float> shape = EffectShape(entry, rng);
    std::vector<int16_t> out(shape.size());
    // Clamping comes before the conversion, since a mixed sum beyond the 16-bit range could not be
    // converted. The factor 30000 keeps peaks a little below the limit of 32767.
    for (size_t i = 0; i < shape.size(); ++i)
        out[i] = int16_t(std::clamp(shape[i], -1.0f, 1.0f) * 30000.0f);
    return out;
}

std::vector<float> SynthesizeMusic(const AssetEntry& entry)
{
    const int code = std::atoi(entry.label.c_str());
    const Style style = StyleOf(code);
    // The seed depends on the code alone, so entries with the same code get the same track.
    std::mt19937 rng(uint32_t(code * 7919 + 17));
    const double seconds = MusicSeconds(code);
    const double beat = 60.0 / style.bpm;
    const int major[7] = { 0, 2, 4, 5, 7, 9, 11 }, minor[7] = { 0, 2, 3, 5, 7, 8, 10 };
    const int* scale = style.minor ? minor : major;
    const int progressions[4][4] = { { 0, 5, 3, 4 }, { 0, 3, 4, 0 }, { 5, 3, 0, 4 }, { 0, 4, 5, 3 } };
    const int* chords = progressions[code % 4];
    std::vector<float> out(size_t(seconds * kSampleRate) + 1, 0.0f);
    // Turns a scale degree into semitones from A4, with 7 degrees to an octave. Degree 8 is
    // scale[1] + 12 above the root. The adjustments for negative degrees make the division round
    // down: -1 gives scale[6] - 12, the note just below the root.
    auto degree = [&](int d) { return style.root + scale[((d % 7) + 7) % 7] + 12 * (d >= 0 ? d / 7 : (d - 6) / 7); };
    std::uniform_int_distribution<int> step(-2, 2);
    int melody = 7;
    const bool ending = code == 290;
    // One pass per beat. No beat starts within the last beat of the track.
    for (int b = 0; b * beat < seconds - beat; ++b) {
        const double at = b * beat;
        // A chord lasts four beats, so a progression repeats after 16. The ending instead steps
        // down one degree every two beats from degree 6, while its volume fades linearly.
        const int chord = ending ? 6 - std::min(b / 2, 6) : chords[(b / 4) % 4];
        const double fade = ending ? std::max(0.0, 1.0 - at / seconds) : 1.0;
        // The bass sounds on every second beat, an octave below the chord, and lasts 1.9 beats so
        // that it nearly reaches the next one.
        if (b % 2 == 0)
            AddTone(out, at,
                { NoteHz(degree(chord) - 12), NoteHz(degree(chord) - 12), beat * 1.9, 0.22 * fade, 3, 1.5 }, rng);
        for (int k = 0; k < 2; ++k) {
            // Two notes a beat cycle through the chord's root, third and fifth (degrees +0, +2,
            // +4). As three does not divide two, the pattern shifts against the beat: root and
            // third, then fifth and root, then third and fifth.
            const int note = degree(chord + 2 * ((b * 2 + k) % 3));
            AddTone(out, at + k * beat / 2, { NoteHz(note), NoteHz(note), beat / 2, 0.09 * fade, style.wave, 4 }, rng);
        }
        // The melody rests for the last two of every eight beats.
        if (!ending && b % 8 < 6) {
            melody = std::clamp(melody + step(rng), 3, 12);
            // Rounding the walk down to an even offset keeps the melody on stacked thirds above
            // the chord: 7 plays as degree +6. The walk itself keeps its odd value for the next
            // step.
            const double hz = NoteHz(degree(chord + melody - melody % 2) + 12);
            AddTone(out, at, { hz, hz, beat * 0.9, 0.12, 0, 2.5 }, rng);
        }
        // Fast tracks get a 50 ms noise tick on each beat. Its noise draws from the same generator
        // as the melody, so changing the tick also changes the tune that follows.
        if (style.bpm >= 130 && !ending)
            AddTone(out, at, { 0, 0, 0.05, 0.12, 2, 60 }, rng);
    }
    // A late bass note can ring past the end and lengthen the buffer; this cuts the track back to
    // its exact length.
    out.resize(size_t(seconds * kSampleRate));
    for (float& v : out)
        v = std::clamp(v, -1.0f, 1.0f);
    return out;
}

// Writes a 44-byte header followed by the samples. Numbers go out byte by byte, lowest first, as
// WAV requires, whatever the machine's own byte order.
bool WriteWav(const std::string& path, const std::vector<int16_t>& samples)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    auto u32 = [f](uint32_t v) {
        const uint8_t b[4] = { uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24) };
        std::fwrite(b, 1, 4, f);
    };
    auto u16 = [f](uint16_t v) {
        const uint8_t b[2] = { uint8_t(v), uint8_t(v >> 8) };
        std::fwrite(b, 1, 2, f);
    };
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 plus the data. For 1000 samples
    // that is 2036.
    u32(36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kSampleRate);
    // Bytes per second, then bytes per sample frame and bits per sample; the three must agree with
    // mono 16-bit data.
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(dataBytes);
    for (int16_t s : samples)
        u16(uint16_t(s));
    const bool ok = std::ferror(f) == 0;
    // The file is closed even after a write error. Closing also flushes buffered data, so its own
    // failure counts as a failed write.
    return std::fclose(f) == 0 && ok;
}

} // namespace assets
