#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SoundCues;
class SoundDevice;

/// Names one playing of an effect. Never 0, so 0 can stand for "none".
using EffectId = unsigned;

/// One piece of music and any number of effects, by case-insensitive file name. A name that is no file is
/// looked up in the pack's `Sounds/cues.json`; one that is not there either is silent, which is no fault.
/// Until `openDevice` succeeds everything is silent, but ids, volumes and the music's state behave the same.
class Audio {
public:
    struct Played {
        std::string name;
        bool isMusic = false;
        bool loop = false;
        EffectId id = 0;
    };

    static Audio& shared();

    Audio();
    ~Audio();

    /// False, with a log line, on a machine without a sound device.
    bool openDevice();

    void playMusic(std::string_view name, bool loop = false);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void rewindMusic();
    bool isMusicPlaying() const;
    /// The name last given to `playMusic`; empty once stopped.
    const std::string& currentMusic() const { return m_music; }
    /// Volumes run from 0 to 1.
    float musicVolume() const { return m_musicVolume; }
    void setMusicVolume(float volume);

    EffectId playEffect(std::string_view name, bool loop = false);
    /// An id whose effect has ended is ignored.
    void stopEffect(EffectId id);
    void pauseEffect(EffectId id);
    void resumeEffect(EffectId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    float effectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);

    void preloadEffect(std::string_view name);
    void unloadEffect(std::string_view name);

    /// The full path of the file that a name plays; empty when it is silent.
    std::string fileFor(std::string_view name);

    /// The latest sounds asked for, oldest first. Only a few hundred are kept.
    const std::vector<Played>& history() const { return m_history; }
    int timesPlayed(std::string_view name) const;
    void clearHistory() { m_history.clear(); }
    /// Whether a looping effect was started and not yet stopped.
    bool isLooping(std::string_view name) const;

private:
    void record(Played played);

    std::unique_ptr<SoundDevice> m_device;
    std::unique_ptr<SoundCues> m_cues;
    std::vector<Played> m_history;
    std::vector<Played> m_loops;
    std::string m_music;
    bool m_musicLoops = false;
    bool m_musicPaused = false;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    EffectId m_lastEffect = 0;
};

} // namespace engine
