#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class MainQueue;
class SoundCues;
class SoundDevice;

/// Names one playing of an effect. Never 0, so 0 can stand for "none".
using EffectId = unsigned;

/// One piece of music and any number of effects, by case-insensitive file name. A name that is no file is
/// looked up in the pack's `Sounds/cues.json`; one that is not there either is silent, which is no fault.
/// Until `openDevice` succeeds everything is silent, but ids, volumes and the music's state behave the same.
/// Main thread only.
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

    /// False, with a log line, on a machine without a sound device. Takes up the one that `openDeviceSoon`
    /// opens, waiting for it.
    bool openDevice();
    /// Opens the device on a worker thread, with the library that plays sound, and takes it up on the main
    /// thread through its queue. What was asked for meanwhile then plays as it was left: the music, the loops
    /// and the effects not yet stopped, paused where they were paused, at the volumes set. The window
    /// library's video must be started first and its hints no longer changed, since the worker starts its
    /// audio. Destroying this waits for the worker.
    void openDeviceSoon();
    bool hasDevice() const { return m_device != nullptr; }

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
    /// Whether the device plays it now, unpaused; never without a device.
    bool isEffectHeard(EffectId id) const;
    /// The volumes that the device plays the music and the effects at; none without a device.
    std::optional<std::pair<float, float>> heardVolumes() const;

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
    /// Takes up the device that `openDeviceSoon` opened, and plays what waited for it.
    void takeOpenedDevice();
    bool isOpening() const { return m_opening.valid(); }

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
    /// While the device opens: the effects asked for, not looping and not stopped, and of those and the
    /// loops, the ones paused.
    std::vector<Played> m_waiting;
    std::vector<EffectId> m_pausedWhileOpening;
    /// Got as this is made, so that the queue outlives this and the worker.
    MainQueue& m_mainQueue;
    std::future<std::unique_ptr<SoundDevice>> m_opening;
    /// Tells the worker's news that this is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace engine
