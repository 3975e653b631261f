/*
 * Keeps the wanted state of music and effects apart from the device that plays them, so callers
 * get the same ids and volumes with or without one. Each request updates the members first and is
 * then passed on if a device is open. While a worker opens the device, one-shot effects and pauses
 * are queued, and takeOpenedDevice() replays them with the music and the loops. The future is the
 * marker of that phase: it is valid from openDeviceSoon() until its result is taken.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SoundCues.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Misses.h"
#include "engine/core/Registry.h"

#include <algorithm>

namespace engine {
namespace {

// Also the limit for loops held at once and for effects waiting on the device.
constexpr std::size_t kHistoryKept = 256;
/// The device's arrival reaches the main thread after the news of the other workers.
constexpr int kSoundLane = 4;

float clampVolume(float volume) {
    // Written so that a NaN fails the comparison and becomes 0.
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

} // namespace

Audio& Audio::shared() {
    return Registry::get<Audio>();
}

Audio::Audio() : m_cues(std::make_unique<SoundCues>()), m_mainQueue(MainQueue::get()) {}

// The future's destructor waits for the worker, and the device that it may still hold closes here.
Audio::~Audio() = default;

bool Audio::openDevice() {
    if (isOpening()) {
        // Blocks until the worker is done. If the worker got no device, the code below tries once
        // more on this thread.
        takeOpenedDevice();
    }
    if (!m_device) {
        m_device = SoundDevice::open();
        // A new device knows nothing of volumes set earlier, so both are handed over again.
        setMusicVolume(m_musicVolume);
        setEffectsVolume(m_effectsVolume);
    }
    return m_device != nullptr;
}

void Audio::openDeviceSoon() {
    if (m_device || isOpening()) {
        return;
    }
    // The worker itself uses only the queue; `this` is touched in the posted task alone. That task
    // may run after openDevice() has already taken the result, or after this object is gone, so it
    // checks m_alive before it reads any member, and then isOpening().
    m_opening = std::async(std::launch::async, [alive = std::weak_ptr(m_alive), this, &queue = m_mainQueue] {
        auto device = SoundDevice::openOnWorker();
        queue.post(
            [alive, this] {
                if (alive.lock() && isOpening()) {
                    takeOpenedDevice();
                }
            },
            kSoundLane);
        return device;
    });
}

void Audio::takeOpenedDevice() {
    // get() leaves the future invalid, which ends the opening phase. The task is posted before the
    // worker returns, so this may still wait a moment.
    m_device = m_opening.get();
    // Both lists are emptied before the check for a device, so a failed opening leaves nothing
    // queued.
    std::vector<Played> waiting = std::exchange(m_waiting, {});
    const std::vector<EffectId> paused = std::exchange(m_pausedWhileOpening, {});
    if (!m_device) {
        return;
    }
    setMusicVolume(m_musicVolume);
    setEffectsVolume(m_effectsVolume);
    if (!m_music.empty()) {
        m_device->playMusic(fileFor(m_music), m_musicLoops);
        // Pausing acts on music that is already playing, so it has to follow the start.
        m_device->setMusicPaused(m_musicPaused);
    }
    // Loops are never put in m_waiting, so they are merged in here. Ids grow with each request, so
    // sorting restores the order asked for: waiting 1 and 3 with loop 2 play as 1, 2, 3.
    std::ranges::copy(m_loops, std::back_inserter(waiting));
    std::ranges::sort(waiting, {}, &Played::id);
    for (const Played& played : waiting) {
        m_device->playEffect(played.id, fileFor(played.name), played.loop);
        // The device finds an effect by the channel it was given, so it can be paused only once it
        // has been played.
        if (std::ranges::find(paused, played.id) != paused.end()) {
            m_device->setEffectPaused(played.id, true);
        }
    }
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
        // The copy keeps the view that playMusic() receives from pointing into m_music while that
        // is being assigned. Rewinding also lifts a pause and adds an entry to the history.
        playMusic(std::string(m_music), m_musicLoops);
    }
}

bool Audio::isMusicPlaying() const {
    // Only the device can tell that music played once has ended. Without one, such music counts as
    // playing until it is stopped or paused.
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
    // The counter starts at 0 and is raised first, so the first id is 1.
    const Played played{.name = std::string(name), .loop = loop, .id = ++m_lastEffect};
    record(played);
    if (loop) {
        if (m_loops.size() >= kHistoryKept) {
            // With 256 loops held, the oldest is stopped to make room for the new one.
            stopEffect(m_loops.front().id);
        }
        m_loops.push_back(played);
    }
    if (m_device) {
        m_device->playEffect(played.id, fileFor(name), loop);
    } else if (isOpening() && !loop && m_waiting.size() < kHistoryKept) {
        // Loops are left out because m_loops already holds them and they would play twice. With no
        // device and none opening, a one-shot is dropped but still has its id.
        m_waiting.push_back(played);
    }
    return played.id;
}

void Audio::stopEffect(EffectId id) {
    const auto isIt = [id](const Played& played) { return played.id == id; };
    std::erase_if(m_loops, isIt);
    std::erase_if(m_waiting, isIt);
    std::erase(m_pausedWhileOpening, id);
    if (m_device) {
        m_device->stopEffect(id);
    }
}

void Audio::pauseEffect(EffectId id) {
    if (m_device) {
        m_device->setEffectPaused(id, true);
    } else if (isOpening() && std::ranges::find(m_pausedWhileOpening, id) == m_pausedWhileOpening.end()) {
        const auto isIt = [id](const Played& played) { return played.id == id; };
        // Only an effect that will be replayed is noted, so unknown ids do not pile up.
        if (std::ranges::any_of(m_waiting, isIt) || std::ranges::any_of(m_loops, isIt)) {
            m_pausedWhileOpening.push_back(id);
        }
    }
}

void Audio::resumeEffect(EffectId id) {
    std::erase(m_pausedWhileOpening, id);
    if (m_device) {
        m_device->setEffectPaused(id, false);
    }
}

void Audio::stopAllEffects() {
    m_loops.clear();
    m_waiting.clear();
    m_pausedWhileOpening.clear();
    if (m_device) {
        m_device->stopAllEffects();
    }
}

// As the device does: what plays now is paused, and what is asked for later is not.
void Audio::pauseAllEffects() {
    if (m_device) {
        m_device->setAllEffectsPaused(true);
    } else if (isOpening()) {
        // Starting afresh avoids listing an effect twice when it was already paused by itself.
        m_pausedWhileOpening.clear();
        std::ranges::transform(m_waiting, std::back_inserter(m_pausedWhileOpening), &Played::id);
        std::ranges::transform(m_loops, std::back_inserter(m_pausedWhileOpening), &Played::id);
    }
}

void Audio::resumeAllEffects() {
    m_pausedWhileOpening.clear();
    if (m_device) {
        m_device->setAllEffectsPaused(false);
    }
}

bool Audio::isEffectHeard(EffectId id) const {
    return m_device && m_device->isEffectHeard(id);
}

std::optional<std::pair<float, float>> Audio::heardVolumes() const {
    if (!m_device) {
        return std::nullopt;
    }
    return m_device->volumes();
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
    // Counts music and effects alike, within the history still kept. Unlike the file lookup, the
    // name must match in case.
    return static_cast<int>(std::ranges::count(m_history, name, &Played::name));
}

bool Audio::isLooping(std::string_view name) const {
    return std::ranges::find(m_loops, name, &Played::name) != m_loops.end();
}

void Audio::record(Played played) {
    // The lookup for this report is made only while misses are being recorded.
    if (misses::recording() && fileFor(played.name).empty()) {
        misses::report(misses::Kind::Sound, played.name);
    }
    if (m_history.size() >= 2 * kHistoryKept) {
        // Trimming waits for 512 entries and then drops the oldest 256, so the cost of shifting
        // the vector falls on one call in 256 rather than on each.
        m_history.erase(m_history.begin(), m_history.end() - kHistoryKept);
    }
    m_history.push_back(std::move(played));
}

} // namespace engine
