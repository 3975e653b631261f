#pragma once

#include "engine/audio/Audio.h"

#include <SDL_mixer.h>
#include <array>
#include <unordered_map>

namespace engine {

/// The open mixer, playing files by full path; an empty path is silence. Private to `Audio`.
class SoundDevice {
public:
    /// Null, with a log line, when the machine has no sound.
    static std::unique_ptr<SoundDevice> open();
    /// `open` on a thread that the window library did not start and that ends after it: what the library
    /// keeps for the thread (its error text) is given back here, since the thread's end does not free it.
    static std::unique_ptr<SoundDevice> openOnWorker();
    ~SoundDevice();

    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void setMusicPaused(bool paused);
    bool isMusicPlaying() const;
    void setMusicVolume(float volume);

    void playEffect(EffectId id, const std::string& path, bool loop);
    void stopEffect(EffectId id);
    void setEffectPaused(EffectId id, bool paused);
    /// Playing and not paused.
    bool isEffectHeard(EffectId id) const;
    void stopAllEffects();
    void setAllEffectsPaused(bool paused);
    void setEffectsVolume(float volume);
    /// Of the music and of the effects, from 0 to 1.
    std::pair<float, float> volumes() const;

    Mix_Chunk* load(const std::string& path);
    void unloadIfIdle(const std::string& path);

private:
    static constexpr int kChannels = 32;

    /// -1 when the effect has none any more.
    int channelOf(EffectId id) const;

    Mix_Music* m_music = nullptr;
    std::unordered_map<std::string, Mix_Chunk*> m_chunks;
    std::array<EffectId, kChannels> m_effectOnChannel{};
};

} // namespace engine
