/*
 * Draws a segment by weight, stores the day's first draw and turns the wheel to it.
 * setRollingResult() must come before rollingStart(), which spins to m_resultIndex. When the
 * motion ends, resetRoulette() publishes the result before it calls showChoice() and
 * rollingActionEnd(), so both can read it.
 */
#include "rewards/SegmentRoulette.h"

#include "rewards/RewardServices.h"
#include "util/Draw.h"
#include "util/StringUtil.h"

using namespace rewards;

namespace {

constexpr int kSpinButtonTag = 1;

} // namespace

BonusRouletteChooseAni* BonusRouletteChooseAni::create(Kind kind) {
    const PopupLayout layout = kind == Kind::Plain
                                   ? PopupLayout{"roulette_choose_layer", "Orchard_BonusRouletteChoose"}
                                   : PopupLayout{"roulette_choose_jackpot_layer", "BonusRouletteJackpot"};
    return engine::loadLayoutAs<BonusRouletteChooseAni>(layout.className, layout.file);
}

// The segments are held by reference, so the table must outlive the wheel.
SegmentRoulette::SegmentRoulette(const Segments& segments, Kind kind, const WheelTuning& tuning)
    : m_segments(segments), m_kind(kind), m_motion(*this, tuning) {}

int SegmentRoulette::todaysIndex(std::int64_t now) {
    if (DataCenter::GetDiffDays(settings().getInt64(kSpinTimeKey), now) != 0) {
        return kDrawAfresh;
    }
    const int stored = settings().getInt(kSpinIndexKey, kDrawAfresh);
    return stored >= 0 && stored < kSegments ? stored : kDrawAfresh;
}

int SegmentRoulette::getReultNum() const {
    return StringUtil::toInt(m_segments[m_resultIndex].iNum);
}

void SegmentRoulette::bind(engine::LayoutBinder& layout) {
    layout.member("node_roulette", m_wheel);
    layout.member("spr_point", m_pointer);
    bindControl(layout, "menu", m_menu);
    layout.callback("spinMenuCall", this, &SegmentRoulette::onSpinMenuCall);
}

bool SegmentRoulette::setRollingResult(int pinned, engine::Random& from) {
    std::array<int, kSegments> weights{};
    std::ranges::transform(m_segments, weights.begin(), &RouletteSegment::weight);
    // A pinned index from 0 to 19 skips the draw; any other, such as kDrawAfresh, leads to one.
    // The choice holds for this spin even if the day already has a stored result, which then stays
    // as it is.
    m_resultIndex = pinned >= 0 && pinned < kSegments ? pinned : Draw::weighted(from, weights);

    if (todaysIndex(now()) != kDrawAfresh) {
        return false;
    }
    settings().setInt64(kSpinTimeKey, now());
    storeInt(kSpinIndexKey, m_resultIndex);
    return true;
}

void SegmentRoulette::rollingStart() {
    m_isBusy = true;
    setEnabled(m_menu, false);
    m_motion.spin(m_wheel, m_resultIndex, kSegments, [this] { resetRoulette(); });
    playTimeline("roll");
}

void SegmentRoulette::resetRoulette() {
    BonusRouletteChooseAni* light = BonusRouletteChooseAni::create(BonusRouletteChooseAni::Kind::Plain);
    // The published segment counts from one: index 0 becomes 1.
    gameState().wheels.rouletteResult = {m_resultIndex + 1, static_cast<int>(m_kind),
                                         m_segments[m_resultIndex].iNum};
    showChoice(light);
    playTimeline("choose");
    playEffect(kCelebrationSound);
    rollingActionEnd();
    // Turns off the spin item itself, so enabling the whole menu again need not allow a second
    // spin.
    setItemEnabled(m_menu, kSpinButtonTag, false);
}
