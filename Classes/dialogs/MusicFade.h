#pragma once

#include <string>

namespace engine {
class Object;
}

/// Fades the background music in or out in 25 steps, on a timer of its owner. A new fade replaces the running
/// one. Keep it as a member: `MusicFade m_musicFade{*this};`.
class MusicFade {
public:
    static constexpr float kFadeInInterval = 0.04f;
    static constexpr float kFadeOutInterval = 0.08f;

    explicit MusicFade(engine::Object& owner) : m_owner(owner) {}
    MusicFade(const MusicFade&) = delete;
    MusicFade& operator=(const MusicFade&) = delete;
    ~MusicFade() { cancel(); }

    /// Makes `file` the current music and raises it from silence.
    void fadeIn(const std::string& file, float stepInterval = kFadeInInterval);
    /// Lowers the music from full volume, stops it, and puts the volume back for the next piece.
    void fadeOut(float stepInterval = kFadeOutInterval);
    /// Leaves the volume where it is.
    void cancel();

private:
    static constexpr int kSteps = 25;

    void addBackMusicVolume();
    void subBackMusicVolume();
    void setLevel(int level);

    engine::Object& m_owner;
    int m_level = kSteps;
};
