/*
 * Steps a level between 0 and 25 on the owner's timer and sets the volume to level / 25. Both
 * fades cancel first, so only one direction runs.
 */
#include "dialogs/MusicFade.h"

#include "engine/core/Object.h"
#include "util/SoundEffectControl.h"

void MusicFade::fadeIn(const std::string& file, float stepInterval) {
    cancel();
    // Set before the music starts, or it would begin at the old volume.
    setLevel(0);
    sound().playBackgroudMusic(file);
    m_owner.schedule(this, &MusicFade::addBackMusicVolume, stepInterval);
}

void MusicFade::fadeOut(float stepInterval) {
    // By default 25 steps of 0.08 s, about two seconds.
    cancel();
    m_level = kSteps;
    m_owner.schedule(this, &MusicFade::subBackMusicVolume, stepInterval);
}

void MusicFade::cancel() {
    m_owner.unschedule(this, &MusicFade::addBackMusicVolume);
    m_owner.unschedule(this, &MusicFade::subBackMusicVolume);
}

void MusicFade::addBackMusicVolume() {
    setLevel(m_level + 1);
    if (m_level == kSteps) {
        cancel();
    }
}

void MusicFade::subBackMusicVolume() {
    setLevel(m_level - 1);
    if (m_level == 0) {
        cancel();
        sound().stopBackgroudMusic();
        setLevel(kSteps);
    }
}

void MusicFade::setLevel(int level) {
    m_level = level;
    sound().setBackMusicVolume(static_cast<float>(level) / kSteps);
}
