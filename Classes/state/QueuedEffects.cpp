/*
 * Hands out the effects queue that `FeatureCalls` holds, or a constant one that answers false or 0
 * to everything, so callers need no null check.
 */
#include "state/QueuedEffects.h"

#include "util/FeatureCalls.h"

namespace {

/// What a run without the pay lines answers.
class NothingQueued final : public QueuedEffects {
public:
    bool isPlayingFreeSpinOver() const override { return false; }
    int getNextFreeTimes() const override { return 0; }
    int getFreeSpinCount() const override { return 0; }
    bool checkFreeSpinEffect() const override { return false; }
    bool checkSubFreeSpinCountEffect() const override { return false; }
};

constexpr NothingQueued kNothingQueued;

} // namespace

const QueuedEffects& QueuedEffects::current() {
    // Looked up at every call, so a queue set later is found.
    const QueuedEffects* queued = FeatureCalls::shared().queuedEffects;
    return queued != nullptr ? *queued : kNothingQueued;
}
