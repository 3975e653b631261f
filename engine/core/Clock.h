// The one source of frame time, wall-clock time and time zone. Reading it is safe from any thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>

namespace engine {

constexpr int kFramesPerSecond = 60;
/// Makes up for rounding, so that 0.1 s is six frames and not seven.
constexpr float kTimeTolerance = 1e-4f;
/// Logic always steps by this much, whatever the display does.
constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

class Clock {
public:
    static Clock& get();

    /// Seconds, milliseconds and microseconds since 1970 (UTC).
    std::int64_t now() const { return nowMicros() / 1'000'000; }
    std::int64_t nowMillis() const { return nowMicros() / 1'000; }
    std::int64_t nowMicros() const;

    /// Calendar fields in the player's time zone, and back (out-of-range fields carry over).
    std::tm localTime() const { return localTime(now()); }
    std::tm localTime(std::int64_t seconds) const;
    std::int64_t fromLocalTime(std::tm fields) const;
    static std::tm utcTime(std::int64_t seconds);
    /// Seconds east of UTC.
    int utcOffset() const;

    /// Frames stepped in this run, and the game time that they make.
    std::int64_t frame() const { return m_frame; }
    double runSeconds() const { return static_cast<double>(m_frame) / kFramesPerSecond; }

    /// Leaves the system's clock: from now on the time is `seconds` and moves only with frames and `advance`.
    void setNow(std::int64_t seconds);
    void advance(std::int64_t seconds);
    /// Keeps the wall clock where it stands: from now on it moves only with `setNow` and `advance`, while
    /// frames go on counting game time. Whatever reads the wall clock then meets the same times however long
    /// the frames between two moves were.
    void holdWallClock();
    /// Leaves the system's time zone for a fixed one.
    void setUtcOffset(int secondsEast);
    /// Counts a frame; the director calls it.
    void tick() { ++m_frame; }

private:
    /// The frame that the wall clock reads by.
    std::int64_t wallFrame() const { return m_isWallHeld ? m_heldFrame.load() : m_frame.load(); }

    std::atomic<std::int64_t> m_frame = 0;
    std::atomic<std::int64_t> m_microsAtFrameZero = 0;
    std::atomic<int> m_utcOffset = 0;
    std::atomic<bool> m_isVirtual = false;
    std::atomic<bool> m_isWallHeld = false;
    std::atomic<std::int64_t> m_heldFrame = 0; ///< The frame that the wall clock stands at while held.
    std::atomic<bool> m_hasFixedZone = false;
};

} // namespace engine
