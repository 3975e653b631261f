/*
 * Puts the player's settings between the game and the engine's audio: a request to play asks the
 * matching switch first, while stop and volume requests go straight through. Effects come back as
 * an int id meant for stopEffectMusic, which ignores kNoEffect. Music has one piece of state, the
 * remembered track, which the one-argument playBackgroudMusic sets and which switchBackgroudMusic
 * and playFreeSpinBackMusic read.
 */
#include "util/SoundEffectControl.h"

#include "engine/audio/Audio.h"
#include "engine/core/Registry.h"
#include "engine/io/Settings.h"

using engine::Audio;

SoundEffectControl* SoundEffectControl::SharedSoundEffectControl() {
    return &engine::Registry::get<SoundEffectControl>();
}

bool SoundEffectControl::isMusicOff() {
    return engine::Settings::shared().getBool(kMusicOffKey);
}

bool SoundEffectControl::areEffectsOff() {
    return engine::Settings::shared().getBool(kEffectsOffKey);
}

void SoundEffectControl::playEffectMusic(const std::string& file) {
    playEffectSound(file);
}

int SoundEffectControl::playEffectSound(const std::string& file) {
    return areEffectsOff() ? kNoEffect : static_cast<int>(Audio::shared().playEffect(file));
}

int SoundEffectControl::playReelRunEffect(const std::string& file) {
    return playEffectSound(file);
}

int SoundEffectControl::playLoopingEffect(const std::string& file) {
    return areEffectsOff() ? kNoEffect : static_cast<int>(Audio::shared().playEffect(file, true));
}

void SoundEffectControl::stopEffectMusic(int id) {
    if (id != kNoEffect) {
        Audio::shared().stopEffect(static_cast<engine::EffectId>(id));
    }
}

void SoundEffectControl::stopAllEffectVoice() {
    Audio::shared().stopAllEffects();
}

void SoundEffectControl::playBackgroudMusic(const std::string& file) {
    // Stored before the switch is looked at, so that a track chosen while music is off is the one
    // that switchBackgroudMusic starts once it is turned on.
    m_currentMusic = file;
    if (!isMusicOff()) {
        stopBackgroudMusic();
        Audio::shared().playMusic(file, true);
    }
}

void SoundEffectControl::playBackgroudMusic(const std::string& file, bool loop) {
    if (!isMusicOff()) {
        Audio::shared().playMusic(file, loop);
    }
}

void SoundEffectControl::stopBackgroudMusic() {
    Audio::shared().stopMusic();
}

void SoundEffectControl::switchBackgroudMusic() {
    if (isMusicOff()) {
        stopBackgroudMusic();
    } else {
        Audio::shared().playMusic(m_currentMusic, true);
    }
}

void SoundEffectControl::playFreeSpinBackMusic(const std::string& file) {
    // The two-argument overload leaves m_currentMusic alone, so `file` may be what sounds while
    // the lobby track stays the remembered one.
    playBackgroudMusic(m_currentMusic == kLobbyMusic ? file : m_currentMusic, true);
}

void SoundEffectControl::setBackMusicVolume(float volume) {
    Audio::shared().setMusicVolume(volume);
}

float SoundEffectControl::getBackMusicVolume() const {
    return Audio::shared().musicVolume();
}

SoundEffectControl& sound() {
    return *SoundEffectControl::SharedSoundEffectControl();
}

void playClickSound() {
    sound().playEffectMusic(SoundEffectControl::kClickSound);
}
