#pragma once

#include <string>

/// The gate through which all music and effects play. It obeys the player's two switches, read afresh on each
/// call, and remembers which music should be playing even while music is off. Sound names ignore case.
class SoundEffectControl {
public:
    /// Settings keys; true means switched off.
    static constexpr const char* kMusicOffKey = "music_backgroud_switch";
    static constexpr const char* kEffectsOffKey = "sound_effect_switch";

    static constexpr const char* kLobbyMusic = "Orchard_sound_map_bgm1.mp3";
    static constexpr const char* kClickSound = "Orchard_sound_slots_click.mp3";
    static constexpr int kNoEffect = -1;

    static SoundEffectControl* SharedSoundEffectControl();

    static bool isMusicOff();
    static bool areEffectsOff();

    void playEffectMusic(const std::string& file);
    /// These return an id for stopEffectMusic; kNoEffect while effects are off.
    int playEffectSound(const std::string& file);
    int playReelRunEffect(const std::string& file);
    /// Plays `file` over and over until its id is stopped; kNoEffect while effects are off.
    int playLoopingEffect(const std::string& file);
    void stopEffectMusic(int id);
    void stopAllEffectVoice();

    /// Makes `file` the current music and loops it from its beginning.
    void playBackgroudMusic(const std::string& file);
    /// Plays `file` for now; the current music stays what it was.
    void playBackgroudMusic(const std::string& file, bool loop);
    void stopBackgroudMusic();
    /// Follows a change of the music switch: stops, or brings the current music back.
    void switchBackgroudMusic();
    /// Brings the current music back after a jingle; `file` when no machine has set its own.
    void playFreeSpinBackMusic(const std::string& file);
    const std::string& getCurrentMusic() const { return m_currentMusic; }

    /// 0 to 1.
    void setBackMusicVolume(float volume);
    float getBackMusicVolume() const;

private:
    std::string m_currentMusic = kLobbyMusic;
};

/// Short for SoundEffectControl::SharedSoundEffectControl(): `sound().playEffectMusic("win.mp3")`.
SoundEffectControl& sound();

/// The click of nearly every button.
void playClickSound();
