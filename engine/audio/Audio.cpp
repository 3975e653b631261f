#include "engine/audio/Audio.h"

#include "engine/audio/SoundCues.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/Registry.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kHistoryKept = 256;

float clampVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

} // namespace

Audio& Audio::shared() {
    return Registry::get<Audio>();
}

Audio::Audio() : m_cues(std::make_unique<SoundCues>()) {}

Audio::~Audio() = default;

bool Audio::openDevice() {
    if (!m_device) {
        m_device = SoundDevice::open();
        setMusicVolume(m_musicVolume);
        setEffectsVolume(m_effectsVolume);
    }
    return m_device != nullptr;
}

void Audio::playMusic(std::string_view name, bool loop) {
    m_music = name;
    m_musicLoops = loop;
    m_musicPaused = false;
    record({.name = m_music, .isMusic = true, .loop = loop});
    if (m_device) {
        m_device->playMusic(fileFor(m_music), loop);
    }
}

void Audio::stopMusic() {
    m_music.clear();
    if (m_device) {
        m_device->stopMusic();
    }
}

void Audio::pauseMusic() {
    m_musicPaused = true;
    if (m_device) {
        m_device->setMusicPaused(true);
    }
}

void Audio::resumeMusic() {
    m_musicPaused = false;
    if (m_device) {
        m_device->setMusicPaused(false);
    }
}

void Audio::rewindMusic() {
    if (!m_music.empty()) {
        playMusic(std::string(m_music), m_musicLoops);
    }
}

bool Audio::isMusicPlaying() const {
    const bool ranOut = m_device && !m_musicLoops && !m_device->isMusicPlaying();
    return !m_music.empty() && !m_musicPaused && !ranOut;
}

void Audio::setMusicVolume(float volume) {
    m_musicVolume = clampVolume(volume);
    if (m_device) {
        m_device->setMusicVolume(m_musicVolume);
    }
}

EffectId Audio::playEffect(std::string_view name, bool loop) {
    const Played played{.name = std::string(name), .loop = loop, .id = ++m_lastEffect};
    record(played);
    if (loop) {
        if (m_loops.size() >= kHistoryKept) {
            stopEffect(m_loops.front().id);
        }
        m_loops.push_back(played);
    }
    if (m_device) {
        m_device->playEffect(played.id, fileFor(name), loop);
    }
    return played.id;
}

void Audio::stopEffect(EffectId id) {
    std::erase_if(m_loops, [id](const Played& played) { return played.id == id; });
    if (m_device) {
        m_device->stopEffect(id);
    }
}

void Audio::pauseEffect(EffectId id) {
    if (m_device) {
        m_device->setEffectPaused(id, true);
    }
}

void Audio::resumeEffect(EffectId id) {
    if (m_device) {
        m_device->setEffectPaused(id, false);
    }
}

void Audio::stopAllEffects() {
    m_loops.clear();
    if (m_device) {
        m_device->stopAllEffects();
    }
}

void Audio::pauseAllEffects() {
    if (m_device) {
        m_device->setAllEffectsPaused(true);
    }
}

void Audio::resumeAllEffects() {
    if (m_device) {
        m_device->setAllEffectsPaused(false);
    }
}

void Audio::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume);
    if (m_device) {
        m_device->setEffectsVolume(m_effectsVolume);
    }
}

void Audio::preloadEffect(std::string_view name) {
    if (m_device) {
        m_device->load(fileFor(name));
    }
}

void Audio::unloadEffect(std::string_view name) {
    if (m_device) {
        m_device->unloadIfIdle(fileFor(name));
    }
}

std::string Audio::fileFor(std::string_view name) {
    return m_cues->fileFor(name);
}

int Audio::timesPlayed(std::string_view name) const {
    return static_cast<int>(std::ranges::count(m_history, name, &Played::name));
}

bool Audio::isLooping(std::string_view name) const {
    return std::ranges::find(m_loops, name, &Played::name) != m_loops.end();
}

void Audio::record(Played played) {
    if (m_history.size() >= 2 * kHistoryKept) {
        m_history.erase(m_history.begin(), m_history.end() - kHistoryKept);
    }
    m_history.push_back(std::move(played));
}

} // namespace engine
