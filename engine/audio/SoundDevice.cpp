/*
 * Plays music and effects through SDL2_mixer, whose functions are loaded at run time into one
 * table shared by the process. open() fills that table before it makes a device, so the methods
 * can call through it unchecked. Music has a single slot, while effects run on a fixed set of
 * channels, and the id last started on each channel links an EffectId to it. Decoded effects stay
 * cached by path until they are unloaded or the device closes.
 */
#include "engine/audio/SoundDevice.h"

#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// About 23 ms of sound at 44100 samples a second (1024 / 44100).
constexpr int kBufferSamples = 1024;
constexpr int kAnyChannel = -1;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;
// A negative volume makes the mixer report the current one without changing it.
constexpr int kAsItIs = -1;
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

/// The functions of SDL2_mixer that the game calls. The library, its codecs and the libraries they bring are
/// opened as the device is, with local binding (see `SharedLibrary`).
struct Mixer {
    // decltype only takes the type from the header and does not use the function, so nothing here
    // needs linking with the mixer. The type must belong to the function whose name is bound
    // below.
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_LoadMUS) loadMusic;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_HaltMusic) haltMusic;
    decltype(&Mix_PauseMusic) pauseMusic;
    decltype(&Mix_ResumeMusic) resumeMusic;
    decltype(&Mix_PlayingMusic) playingMusic;
    decltype(&Mix_VolumeMusic) volumeMusic;
    decltype(&Mix_LoadWAV) loadChunk;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_Pause) pause;
    decltype(&Mix_Resume) resume;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_Paused) paused;
    decltype(&Mix_GetChunk) getChunk;
};

// All pointers are null until openMixer() has succeeded.
Mixer mix{};

/// Opened once, by the first device, and kept for the process. Null when it cannot be.
const Mixer* openMixer() {
    // Initialising a static local is thread-safe, so a worker and the main thread may both arrive
    // here. A failure is kept as well, and later calls do not try again.
    static const std::unique_ptr<SharedLibrary> library = [] {
        auto opened = SharedLibrary::open(kMixerLibrary, "the game is silent");
        if (!opened) {
            return opened;
        }
        opened->bind(mix.openAudio, "Mix_OpenAudio");
        opened->bind(mix.allocateChannels, "Mix_AllocateChannels");
        opened->bind(mix.closeAudio, "Mix_CloseAudio");
        opened->bind(mix.quit, "Mix_Quit");
        opened->bind(mix.loadMusic, "Mix_LoadMUS");
        opened->bind(mix.freeMusic, "Mix_FreeMusic");
        opened->bind(mix.playMusic, "Mix_PlayMusic");
        opened->bind(mix.haltMusic, "Mix_HaltMusic");
        opened->bind(mix.pauseMusic, "Mix_PauseMusic");
        opened->bind(mix.resumeMusic, "Mix_ResumeMusic");
        opened->bind(mix.playingMusic, "Mix_PlayingMusic");
        opened->bind(mix.volumeMusic, "Mix_VolumeMusic");
        opened->bind(mix.loadChunk, "Mix_LoadWAV");
        opened->bind(mix.freeChunk, "Mix_FreeChunk");
        opened->bind(mix.playChannel, "Mix_PlayChannel");
        opened->bind(mix.haltChannel, "Mix_HaltChannel");
        opened->bind(mix.pause, "Mix_Pause");
        opened->bind(mix.resume, "Mix_Resume");
        opened->bind(mix.volume, "Mix_Volume");
        opened->bind(mix.playing, "Mix_Playing");
        opened->bind(mix.paused, "Mix_Paused");
        opened->bind(mix.getChunk, "Mix_GetChunk");
        // Unless isWhole() holds, the library is let go and counts as absent.
        return opened->isWhole() ? std::move(opened) : nullptr;
    }();
    return library ? &mix : nullptr;
}

int mixerVolume(float volume) {
    // The mixer counts volume in whole steps up to 128, so 0.3 becomes 38.4 and is rounded to 38.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void setPaused(int channel, bool paused) {
    if (paused) {
        mix.pause(channel);
    } else {
        mix.resume(channel);
    }
}

} // namespace

std::unique_ptr<SoundDevice> SoundDevice::open() {
    if (!openMixer()) {
        return nullptr;
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && mix.openAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
        // Channel numbers index m_effectOnChannel, so the mixer must have no more channels than
        // that array has entries.
        mix.allocateChannels(kChannels);
        return std::make_unique<SoundDevice>();
    }
    // The error text is read before the subsystem is shut down, which could replace it.
    log::info("No sound device, so the game is silent ({})", SDL_GetError());
    if (started) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return nullptr;
}

std::unique_ptr<SoundDevice> SoundDevice::openOnWorker() {
    std::unique_ptr<SoundDevice> device = open();
    // Has to run on the worker itself, after open() has made its last use of the error text.
    SDL_TLSCleanup();
    return device;
}

SoundDevice::~SoundDevice() {
    // Playback is halted before the chunks are freed, and they are freed before the mixer closes.
    // Paths that failed to load hold null, which the mixer accepts. The last call balances the
    // SDL_InitSubSystem in open().
    stopMusic();
    stopAllEffects();
    for (const auto& [path, chunk] : m_chunks) {
        mix.freeChunk(chunk);
    }
    mix.closeAudio();
    mix.quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::playMusic(const std::string& path, bool loop) {
    stopMusic();
    if (path.empty()) {
        return;
    }
    m_music = mix.loadMusic(path.c_str());
    // The count here is of plays, so 1 means once. For effects the mixer counts repeats, so there
    // 0 means once.
    if (!m_music || mix.playMusic(m_music, loop ? kForever : 1) != 0) {
        log::warning("Cannot play {}: {}", path, Mix_GetError());
    }
}

void SoundDevice::stopMusic() {
    mix.haltMusic();
    // The pointer is cleared as it is freed, so stopping twice, or before any music, passes null
    // and does nothing.
    mix.freeMusic(std::exchange(m_music, nullptr));
}

void SoundDevice::setMusicPaused(bool paused) {
    if (paused) {
        mix.pauseMusic();
    } else {
        mix.resumeMusic();
    }
}

bool SoundDevice::isMusicPlaying() const {
    // Paused music still counts as playing for the mixer.
    return mix.playingMusic() != 0;
}

void SoundDevice::setMusicVolume(float volume) {
    mix.volumeMusic(mixerVolume(volume));
}

void SoundDevice::playEffect(EffectId id, const std::string& path, bool loop) {
    Mix_Chunk* chunk = load(path);
    // The mixer picks a free channel and gives -1 when there is none. With all 32 in use, paused
    // ones included, a further effect is simply not heard.
    const int channel = chunk ? mix.playChannel(kAnyChannel, chunk, loop ? kForever : 0) : -1;
    if (channel >= 0) {
        // Overwrites the id of the effect that had the channel before, so calls with that old id
        // no longer reach it.
        m_effectOnChannel[static_cast<std::size_t>(channel)] = id;
    }
}

void SoundDevice::stopEffect(EffectId id) {
    if (const int channel = channelOf(id); channel >= 0) {
        mix.haltChannel(channel);
    }
}

void SoundDevice::setEffectPaused(EffectId id, bool paused) {
    if (const int channel = channelOf(id); channel >= 0) {
        setPaused(channel, paused);
    }
}

bool SoundDevice::isEffectHeard(EffectId id) const {
    const int channel = channelOf(id);
    // An id stays on its channel after its effect ends, so having a channel is not enough.
    return channel >= 0 && mix.playing(channel) != 0 && mix.paused(channel) == 0;
}

void SoundDevice::stopAllEffects() {
    mix.haltChannel(kEveryChannel);
}

void SoundDevice::setAllEffectsPaused(bool paused) {
    setPaused(kEveryChannel, paused);
}

void SoundDevice::setEffectsVolume(float volume) {
    mix.volume(kEveryChannel, mixerVolume(volume));
}

std::pair<float, float> SoundDevice::volumes() const {
    const auto fraction = [](int volume) { return static_cast<float>(volume) / MIX_MAX_VOLUME; };
    // For all channels together the mixer reports an average. They are only ever set together, so
    // that is the volume of each. Rounding shows: 0.3 set comes back as 38 / 128, about 0.297.
    return {fraction(mix.volumeMusic(kAsItIs)), fraction(mix.volume(kEveryChannel, kAsItIs))};
}

Mix_Chunk* SoundDevice::load(const std::string& path) {
    const auto [entry, isNew] = m_chunks.try_emplace(path);
    // A failed load leaves a null entry, so a bad file is read and warned about once until it is
    // unloaded. An empty path also gets null, without a warning.
    if (isNew && !path.empty()) {
        entry->second = mix.loadChunk(path.c_str());
        if (!entry->second) {
            log::warning("Cannot play {}: {}", path, Mix_GetError());
        }
    }
    return entry->second;
}

// Many names may share one file, so one of them must not cut off another.
void SoundDevice::unloadIfIdle(const std::string& path) {
    const auto found = m_chunks.find(path);
    if (found == m_chunks.end()) {
        return;
    }
    for (int channel = 0; channel < kChannels; ++channel) {
        // A finished channel still names its last chunk, so only channels that are playing count.
        // Paused ones do, which protects an effect that may be resumed.
        if (mix.playing(channel) && mix.getChunk(channel) == found->second) {
            return;
        }
    }
    mix.freeChunk(found->second);
    m_chunks.erase(found);
}

int SoundDevice::channelOf(EffectId id) const {
    const auto found = std::ranges::find(m_effectOnChannel, id);
    // Unused channels hold 0, so without the first test an id of 0 would match one of them.
    return id == 0 || found == m_effectOnChannel.end() ? -1
                                                       : static_cast<int>(found - m_effectOnChannel.begin());
}

} // namespace engine
