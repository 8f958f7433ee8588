/*
 * Plays short sounds through OpenAL on a fixed set of voices. A background task opens the device
 * and loads the files; play() collects the finished mixer the first time it finds it ready, and
 * sounds asked for before that are dropped. A missing device leaves a mixer that stays silent.
 */
#include "platform/speaker.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <SDL_audio.h>

#include <array>
#include <future>

namespace kestrow {

namespace {

/// In the order of `Sound`.
constexpr std::array soundFiles{"place.wav", "first_ding.wav", "later_ding.wav", "tick.wav"};
// A seventeenth sound in a row reuses the first voice and cuts off what it still plays.
constexpr int voiceCount = 16;

/// The open sound device with the sounds loaded. Does nothing when there is no device.
class Mixer {
public:
    // A failed step leaves context_ null, which play() and the destructor test.
    explicit Mixer(const std::filesystem::path& folder) : device_(alcOpenDevice(nullptr)) {
        if (device_ != nullptr) context_ = alcCreateContext(device_, nullptr);
        if (context_ == nullptr) return;
        // The current context holds for the whole process, so play() can run on another thread
        // than this.
        alcMakeContextCurrent(context_);
        alGenSources(voiceCount, voices_.data());
        alGenBuffers(soundFiles.size(), buffers_.data());
        for (std::size_t i = 0; i < soundFiles.size(); ++i)
            load(buffers_[i], folder / soundFiles[i]);
    }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    ~Mixer() {
        // Sources go first, as a buffer still attached to one can't be deleted; the context must
        // not be current when destroyed.
        if (context_ != nullptr) {
            alDeleteSources(voiceCount, voices_.data());
            alDeleteBuffers(soundFiles.size(), buffers_.data());
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context_);
        }
        if (device_ != nullptr) alcCloseDevice(device_);
    }

    /// Takes the voice that was started longest ago.
    void play(Sound sound, double gain, double pitch) {
        if (context_ == nullptr) return;
        const ALuint voice = voices_[nextVoice_];
        nextVoice_ = (nextVoice_ + 1) % voiceCount;
        // The buffer of a playing source can't be changed.
        alSourceStop(voice);
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffers_[static_cast<std::size_t>(sound)]));
        alSourcef(voice, AL_GAIN, static_cast<float>(gain));
        alSourcef(voice, AL_PITCH, static_cast<float>(pitch));
        alSourcePlay(voice);
    }

private:
    static void load(ALuint buffer, const std::filesystem::path& file) {
        SDL_AudioSpec format{};
        Uint8* samples = nullptr;
        Uint32 size = 0;
        if (SDL_LoadWAV(file.c_str(), &format, &samples, &size) == nullptr) return;
        // A file that is missing or in another format leaves its buffer empty, so only that sound
        // is silent. OpenAL copies the samples, so they can be freed.
        if (format.format == AUDIO_S16SYS && format.channels == 1) {
            alBufferData(buffer, AL_FORMAT_MONO16, samples, static_cast<ALsizei>(size),
                         format.freq);
        }
        SDL_FreeWAV(samples);
    }

    ALCdevice* device_;
    ALCcontext* context_ = nullptr;
    std::array<ALuint, soundFiles.size()> buffers_{};
    std::array<ALuint, voiceCount> voices_{};
    int nextVoice_ = 0;
};

/// Opening the device can take a while, so it happens beside the start-up.
class SystemSpeaker final : public Speaker {
public:
    explicit SystemSpeaker(const std::filesystem::path& folder)
        : opening_(std::async(std::launch::async,
                              [folder] { return std::make_unique<Mixer>(folder); })) {}

    void play(Sound sound, double gain, double pitch) override {
        // get() empties the future, so mixer_ is tested first; waiting on an empty future is not
        // allowed.
        if (!mixer_ && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            mixer_ = opening_.get();
        }
        if (mixer_ && gain > 0) mixer_->play(sound, gain, pitch);
    }

private:
    std::future<std::unique_ptr<Mixer>> opening_;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace

std::unique_ptr<Speaker> makeSystemSpeaker(const std::filesystem::path& soundFolder) {
    return std::make_unique<SystemSpeaker>(soundFolder);
}

}  // namespace kestrow
