#pragma once

/// What the game state asks of the spin's queue of effects. The pay lines keep the queue, above the state, so
/// the rules hand it in (`FeatureCalls::queuedEffects`); a run without it has queued nothing.
class QueuedEffects {
public:
    /// The pay lines' queue, or nothing queued.
    static const QueuedEffects& current();

    /// The end of a free-spin round is playing.
    virtual bool isPlayingFreeSpinOver() const = 0;
    /// The free spins that this spin awards.
    virtual int getNextFreeTimes() const = 0;
    /// The free spins left in the round.
    virtual int getFreeSpinCount() const = 0;
    /// The next spin's effects award free spins.
    virtual bool checkFreeSpinEffect() const = 0;
    /// The next spin's effects take one from a count of free spins.
    virtual bool checkSubFreeSpinCountEffect() const = 0;

protected:
    QueuedEffects() = default;
    QueuedEffects(const QueuedEffects&) = default;
    QueuedEffects& operator=(const QueuedEffects&) = default;
    ~QueuedEffects() = default;
};
