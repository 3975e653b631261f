/*
 * Counts up a paid round one coin at a time, on two named timers of the owner. `pair` builds the
 * list, `start` sets it going, and then `next` lifts a coin and schedules `land`, which adds its
 * amount and schedules `next` again. The step handler may pause the walk or change the current
 * flight, so both methods read that state only after calling it.
 */
#include "themes/link/LinkCollectWalk.h"

#include "engine/core/Random.h"

#include "util/Draw.h"

#include "util/SoundEffectControl.h"

#include <algorithm>

namespace {

constexpr const char* kNextKey = "link_walk_next";
constexpr const char* kLandKey = "link_walk_land";

} // namespace

// The middle reel counts as left. With 3 rows and 5 reels the left half is 3 wide: cell x 2, y 4
// mirrors to reel 0 and gives chip 1, while x 0, y 2 gives chip 9 unmirrored.
std::pair<int, bool> LinkCollectWalk::chipFor(MatrixPos cell, int rows, int reels) {
    const int leftHalf = (reels + 1) / 2;
    const bool mirrored = cell.y >= leftHalf;
    const int reel = mirrored ? reels - 1 - cell.y : cell.y;
    return {((rows - 1 - cell.x) * leftHalf) + reel + 1, mirrored};
}

std::vector<LinkCollectWalk::Coin>
LinkCollectWalk::pair(const std::vector<engine::RefPtr<SymbolSpriteUnit>>& sprites,
                      const std::vector<specialSymbolRaseInfo>& lockedOrder,
                      const std::vector<specialSymbolRaseInfo>& paidSpecials, const LinkPayout& paid,
                      LinkWalk walk) {
    std::vector<Coin> coins;
    // Amounts are matched by index, so they must follow this same walk order; sprites are matched
    // by cell.
    const std::vector<specialSymbolRaseInfo> ordered = linkWalkOrder(paidSpecials, walk);
    for (std::size_t index = 0; index < ordered.size(); ++index) {
        Coin coin{.special = ordered[index], .amount = index < paid.amounts.size() ? paid.amounts[index] : 0};
        // The sprite locked on the same cell; a cell is locked once in a round.
        const auto locked = std::ranges::find_if(lockedOrder, [&](const specialSymbolRaseInfo& special) {
            return special.pos == ordered[index].pos;
        });
        // A cell not found gives the size of `lockedOrder`, which the check below turns away when
        // there are no more sprites than locked cells. The coin then has no sprite but keeps its
        // amount.
        const auto at = static_cast<std::size_t>(locked - lockedOrder.begin());
        if (at < sprites.size()) {
            coin.sprite = sprites[at].get();
        }
        coins.push_back(std::move(coin));
    }
    return coins;
}

void LinkCollectWalk::start(std::vector<Coin> coins, StepHandler step, std::function<void()> done) {
    // Old timers are dropped first, or they would advance the new list.
    stop();
    m_coins = std::move(coins);
    m_step = std::move(step);
    m_done = std::move(done);
    m_next = 0;
    m_collected = 0;
    m_running = true;
    m_paused = false;
    if (m_look.liftsOnFirstTick) {
        m_owner.scheduleOnce(kNextKey, m_look.period, [this] { next(); });
        return;
    }
    next();
}

void LinkCollectWalk::resume() {
    // A resume without a pause does nothing.
    if (!std::exchange(m_paused, false) || !m_running) {
        return;
    }
    // With a coin still in flight, `land` schedules the next one itself. If it landed during the
    // pause no timer is left, so one is set here.
    if (m_inFlight == 0) {
        m_owner.scheduleOnce(kNextKey, m_look.resumesAtOnce ? 0 : m_look.period, [this] { next(); });
    }
}

// `done` is not called, and the collected amount stays readable until the next start.
void LinkCollectWalk::stop() {
    m_owner.unschedule(kNextKey);
    m_owner.unschedule(kLandKey);
    m_running = false;
    m_inFlight = 0;
}

void LinkCollectWalk::next() {
    if (!m_running || m_paused) {
        return;
    }
    // Reached one rest after the last landing, or on the first call with an empty list. The walk
    // is marked ended and `done` moved out before the call, so it may start another walk.
    if (m_next >= m_coins.size()) {
        m_running = false;
        if (const auto done = std::move(m_done)) {
            done();
        }
        return;
    }
    const int index = static_cast<int>(m_next++);
    const Coin& coin = m_coins[static_cast<std::size_t>(index)];
    if (SymbolSpriteUnit* sprite = coin.sprite.get();
        sprite && m_look.lift && (!coin.big || m_look.liftsBigCoin)) {
        sprite->runAnimationByName(m_look.lift);
    }
    if (m_look.jackpotLiftSound && coin.special.isJackpot) {
        sound().playEffectMusic(linkName(m_look.jackpotLiftSound));
    } else if (m_look.otherLiftSound && !coin.special.isJackpot &&
               (Draw::raw(engine::Random::decoration()) & 1U) != 0) {
        // Which strike sounds is look alone, drawn from the decoration's stream: how far the player lets the
        // walk run leaves the spins after it as they would have been.
        sound().playEffectMusic(linkName(m_look.otherLiftSound));
    } else if (m_look.liftSound) {
        sound().playEffectMusic(linkName(m_look.liftSound));
    }
    ++m_inFlight;
    // Reset before the step, so `flyFor` called there changes this coin's flight alone.
    m_flightSeconds = m_look.flightSeconds;
    if (m_step) {
        m_step({.coin = coin, .index = index, .landed = false});
    }
    m_owner.scheduleOnce(kLandKey, m_flightSeconds, [this, index] { land(index); });
}

void LinkCollectWalk::land(int index) {
    --m_inFlight;
    const Coin& coin = m_coins[static_cast<std::size_t>(index)];
    // Added before the step, so the handler reads a total that includes this coin.
    m_collected += coin.amount;
    if (m_look.landSound) {
        sound().playEffectMusic(linkName(m_look.landSound));
    }
    if (m_step) {
        m_step({.coin = coin, .index = index, .landed = true});
    }
    if (!m_paused) {
        // The next coin lifts one period after this one did.
        const float rest = std::max(0.0f, m_look.period - m_flightSeconds);
        // A period of 2.2 s with a flight of 1.5 s leaves 0.7 s; a flight longer than the period
        // leaves 0.
        m_owner.scheduleOnce(kNextKey, rest, [this] { next(); });
    }
}
