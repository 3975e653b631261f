#include "engine/audio/SoundDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kAnyChannel = -1;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void setPaused(int channel, bool paused) {
    if (paused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

} // namespace

std::unique_ptr<SoundDevice> SoundDevice::open() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
        Mix_AllocateChannels(kChannels);
        return std::make_unique<SoundDevice>();
    }
    log::info("No sound device, so the game is silent ({})", SDL_GetError());
    if (started) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return nullptr;
}

SoundDevice::~SoundDevice() {
    stopMusic();
    stopAllEffects();
    for (const auto& [path, chunk] : m_chunks) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::playMusic(const std::string& path, bool loop) {
    stopMusic();
    if (path.empty()) {
        return;
    }
    m_music = Mix_LoadMUS(path.c_str());
    if (!m_music || Mix_PlayMusic(m_music, loop ? kForever : 1) != 0) {
        log::warning("Cannot play {}: {}", path, Mix_GetError());
    }
}

void SoundDevice::stopMusic() {
    Mix_HaltMusic();
    Mix_FreeMusic(std::exchange(m_music, nullptr));
}

void SoundDevice::setMusicPaused(bool paused) {
    if (paused) {
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}

bool SoundDevice::isMusicPlaying() const {
    return Mix_PlayingMusic() != 0;
}

void SoundDevice::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

void SoundDevice::playEffect(EffectId id, const std::string& path, bool loop) {
    Mix_Chunk* chunk = load(path);
    const int channel = chunk ? Mix_PlayChannel(kAnyChannel, chunk, loop ? kForever : 0) : -1;
    if (channel >= 0) {
        m_effectOnChannel[static_cast<std::size_t>(channel)] = id;
    }
}

void SoundDevice::stopEffect(EffectId id) {
    if (const int channel = channelOf(id); channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

void SoundDevice::setEffectPaused(EffectId id, bool paused) {
    if (const int channel = channelOf(id); channel >= 0) {
        setPaused(channel, paused);
    }
}

void SoundDevice::stopAllEffects() {
    Mix_HaltChannel(kEveryChannel);
}

void SoundDevice::setAllEffectsPaused(bool paused) {
    setPaused(kEveryChannel, paused);
}

void SoundDevice::setEffectsVolume(float volume) {
    Mix_Volume(kEveryChannel, mixerVolume(volume));
}

Mix_Chunk* SoundDevice::load(const std::string& path) {
    const auto [entry, isNew] = m_chunks.try_emplace(path);
    if (isNew && !path.empty()) {
        entry->second = Mix_LoadWAV(path.c_str());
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
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == found->second) {
            return;
        }
    }
    Mix_FreeChunk(found->second);
    m_chunks.erase(found);
}

int SoundDevice::channelOf(EffectId id) const {
    const auto found = std::ranges::find(m_effectOnChannel, id);
    return id == 0 || found == m_effectOnChannel.end() ? -1
                                                       : static_cast<int>(found - m_effectOnChannel.begin());
}

} // namespace engine
