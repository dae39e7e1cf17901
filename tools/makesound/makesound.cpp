// makesound — writes the hit jingle "yippee.wav" that the program plays when a tip row has
// three or more hits.
//
//   makesound OUTPUT.wav
//
// The jingle is a quick rising arpeggio (E5, G5, C6) ending on a held E6 that bends up a little
// with a light vibrato, like a cheerful "yip-pee!". Each tone is a sine with a soft second and
// third harmonic under a short attack and an exponential decay. The result is normalised to a
// peak of about -5 dBFS and written as 16-bit PCM, mono, 44100 Hz. The output is the same on
// every run.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

constexpr int kSampleRate = 44100;
constexpr double kDuration = 0.78; // seconds
constexpr double kPeak = 0.56;     // of full scale
constexpr double kAttack = 0.006;  // seconds
constexpr double kFadeOut = 0.04;  // seconds, at the very end

struct Tone {
    double start;     // seconds
    double length;    // seconds
    double frequency; // Hz at the start
    double bend;      // frequency ratio reached at the end of the tone
    double decay;     // time constant of the exponential decay, seconds
    double level;
    double vibrato; // depth as a frequency ratio
};

// A rising C major arpeggio, then the held top note.
constexpr Tone kTones[] = {
    {0.000, 0.20, 659.26, 1.000, 0.090, 0.70, 0.0},
    {0.095, 0.20, 783.99, 1.000, 0.090, 0.70, 0.0},
    {0.190, 0.22, 1046.50, 1.000, 0.100, 0.75, 0.0},
    {0.300, 0.48, 1318.51, 1.060, 0.200, 0.85, 0.012},
};

void addTone(std::vector<double>& samples, const Tone& tone)
{
    const auto first = static_cast<std::size_t>(tone.start * kSampleRate);
    const auto count = static_cast<std::size_t>(tone.length * kSampleRate);
    double phase = 0.0;
    for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double progress = t / tone.length;
        // Smooth glide from the start frequency to the bent one, plus a 7 Hz vibrato that
        // fades in over the tone.
        const double glide = 1.0 + (tone.bend - 1.0) * (progress * progress * (3.0 - 2.0 * progress));
        const double vibrato = 1.0 + tone.vibrato * progress * std::sin(2.0 * std::numbers::pi * 7.0 * t);
        phase += 2.0 * std::numbers::pi * tone.frequency * glide * vibrato / kSampleRate;

        const double attack = std::min(1.0, t / kAttack);
        const double release = std::min(1.0, (tone.length - t) / 0.02); // no click at the end
        const double envelope = attack * std::exp(-t / tone.decay) * std::max(0.0, release);
        const double wave = std::sin(phase) + 0.25 * std::sin(2.0 * phase) + 0.08 * std::sin(3.0 * phase);
        samples[first + i] += tone.level * envelope * wave;
    }
}

void putLE(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makesound OUTPUT.wav\n");
        return 2;
    }

    std::vector<double> samples(static_cast<std::size_t>(kDuration * kSampleRate), 0.0);
    for (const Tone& tone : kTones)
        addTone(samples, tone);

    const std::size_t fade = static_cast<std::size_t>(kFadeOut * kSampleRate);
    for (std::size_t i = 0; i < fade && i < samples.size(); ++i)
        samples[samples.size() - 1 - i] *= static_cast<double>(i) / fade;

    double loudest = 0.0;
    for (double s : samples)
        loudest = std::max(loudest, std::abs(s));
    const double gain = loudest > 0.0 ? kPeak / loudest : 0.0;

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    if (!out) {
        std::fprintf(stderr, "makesound: cannot write \"%s\"\n", argv[1]);
        return 1;
    }
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    putLE(out, 36 + dataBytes, 4);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    putLE(out, 16, 4); // size of the format chunk
    putLE(out, 1, 2);  // PCM
    putLE(out, 1, 2);  // mono
    putLE(out, kSampleRate, 4);
    putLE(out, kSampleRate * 2, 4); // bytes per second
    putLE(out, 2, 2);               // bytes per frame
    putLE(out, 16, 2);              // bits per sample
    out.write("data", 4);
    putLE(out, dataBytes, 4);
    for (double s : samples) {
        const long value = std::lround(std::clamp(s * gain, -1.0, 1.0) * 32767.0);
        putLE(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xFFFF, 2);
    }
    out.close();
    if (!out) {
        std::fprintf(stderr, "makesound: cannot write \"%s\"\n", argv[1]);
        return 1;
    }
    return 0;
}
