#include <algorithm>
#include <cmath>
#include <numbers>

#include "steps.h"

namespace kestrow::assets {
namespace {

constexpr int sampleRate = 44100;
constexpr int bytesPerSample = 2;
constexpr double fullScale = 32767;
/// The share of a sound over which it fades to exact silence.
constexpr double releaseShare = 0.3;

/// One mode of a struck object: a sine wave that dies away.
struct Partial {
    double ratio;  ///< To the sound's pitch.
    double strength;
    double decay;  ///< Seconds in which it falls to 1/e.
};

struct Sound {
    const char* name;
    double pitch;   ///< Hertz.
    double length;  ///< Seconds.
    double attack;  ///< Seconds.
    double peak;    ///< Of full scale. The dings are quiet because up to ten ring at once.
    std::vector<Partial> partials;
};

// The game plays the later dings from about 0.8 of their pitch upward, which starts them on the
// first ding's note.
const Sound sounds[] = {
    {"place",
     392,
     0.2,
     0.002,
     0.5,
     {{1, 1, 0.04}, {0.5, 0.35, 0.025}, {2.76, 0.3, 0.012}, {5.4, 0.12, 0.005}}},
    {"first_ding",
     784,
     1.1,
     0.004,
     0.3,
     {{1, 1, 0.28}, {0.5, 0.3, 0.3}, {2, 0.25, 0.14}, {4.02, 0.08, 0.05}}},
    {"later_ding", 880, 0.7, 0.004, 0.2, {{1, 1, 0.16}, {2, 0.2, 0.08}, {4.02, 0.06, 0.03}}},
    {"tick", 1500, 0.04, 0.001, 0.3, {{1, 1, 0.005}, {0.45, 0.6, 0.007}, {2.1, 0.25, 0.002}}},
};

/// Rises smoothly from 0 at `progress` 0 to 1 at 1, and stays there.
double ramp(double progress) {
    return (1 - std::cos(std::numbers::pi * std::clamp(progress, 0.0, 1.0))) / 2;
}

double sampleAt(const Sound& sound, double time) {
    double sum = 0;
    for (const Partial& partial : sound.partials) {
        const double phase = 2 * std::numbers::pi * sound.pitch * partial.ratio * time;
        sum += partial.strength * std::exp(-time / partial.decay) * std::sin(phase);
    }
    return sum * ramp(time / sound.attack) *
           ramp((sound.length - time) / (sound.length * releaseShare));
}

std::string pcmData(const Sound& sound) {
    std::vector<double> samples;
    double loudest = 0;
    for (int i = 0; i <= sound.length * sampleRate; ++i) {
        samples.push_back(sampleAt(sound, static_cast<double>(i) / sampleRate));
        loudest = std::max(loudest, std::abs(samples.back()));
    }
    std::string bytes;
    for (const double sample : samples) {
        const long level = std::lround(sample / loudest * sound.peak * fullScale);
        appendLittleEndian(bytes, static_cast<std::uint32_t>(level), bytesPerSample);
    }
    return bytes;
}

std::string riffChunk(std::string tag, const std::string& content) {
    appendLittleEndian(tag, static_cast<std::uint32_t>(content.size()), 4);
    return tag + content;
}

std::string wavFile(const std::string& pcm) {
    constexpr int integerPcm = 1;
    constexpr int channels = 1;
    std::string format;
    appendLittleEndian(format, integerPcm, 2);
    appendLittleEndian(format, channels, 2);
    appendLittleEndian(format, sampleRate, 4);
    appendLittleEndian(format, sampleRate * bytesPerSample, 4);
    appendLittleEndian(format, bytesPerSample, 2);
    appendLittleEndian(format, bytesPerSample * 8, 2);
    return riffChunk("RIFF", "WAVE" + riffChunk("fmt ", format) + riffChunk("data", pcm));
}

}  // namespace

void buildSounds(const Path& outputFolder) {
    for (const Sound& sound : sounds) {
        writeFile(outputFolder / (std::string(sound.name) + ".wav"), wavFile(pcmData(sound)));
    }
}

}  // namespace kestrow::assets
