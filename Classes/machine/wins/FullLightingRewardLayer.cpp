/*
 * Offers three boxes and writes their labels only once one is picked. A touch on a box closes the
 * choice, gives that box the decided reward and each other box a weighted decoy, and starts the
 * timeline numbered after it. When the closing timeline ends, the popup posts its message and
 * removes itself.
 */
#include "machine/wins/FullLightingRewardLayer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Label.h"
#include "machine/MachineServices.h"
#include "machine/wins/WinRow.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "util/Draw.h"

using namespace machine;

namespace {

constexpr int kGrand = -100;
// Entry i takes weight i + 1 of the content row, so eight decoys need nine numbers: 30 goes by
// `weights[1]`, the grand jackpot by the last.
constexpr std::array kDecoys = {30, 40, 50, 60, 70, 80, 100, kGrand};

// With 50 lines a value of 30 reads 1500. The product is made in 64 bits, so a large value does
// not overflow an int.
std::string rewardText(int value) {
    return value < 1 ? "GRAND"
                     : std::to_string(std::int64_t{value} * CsvUtil::sharedCsvUtil()->getLineTotalNum());
}

} // namespace

FullLightingRewardLayer* FullLightingRewardLayer::create(engine::Node* owner, int rewardValue) {
    auto* popup = engine::loadLayoutAs<FullLightingRewardLayer>("FullLightingRewardLayer",
                                                                levelKey() + "_FullLightingRewardLayer");
    if (popup) {
        popup->setOpener(owner);
        popup->m_rewardValue = rewardValue;
    }
    return popup;
}

int FullLightingRewardLayer::drawDecoy(std::vector<int> weights) {
    if (weights.size() != kDecoys.size() + 1) {
        engine::log::fault("random_fulllightingreward_prob has {} numbers, not nine", weights.size());
        return kDecoys.front();
    }
    // As a decoy the grand jackpot is as common as the smallest reward.
    weights.back() = weights[1];
    // The machine has decided the reward; a decoy is look alone, drawn from the decoration's stream, so
    // that the spins after the pick draw as they would have.
    return kDecoys[static_cast<std::size_t>(Draw::weightedAfterFirst(engine::Random::decoration(), weights))];
}

void FullLightingRewardLayer::bind(engine::LayoutBinder& layout) {
    layout.members("touch_sprite{}", m_boxes, 1);
    layout.members("rewardlabel{}", m_labels, 1);
}

void FullLightingRewardLayer::onNodeLoaded() {
    onTimelineEnd([this] { animationCompleteCallback(); });
}

bool FullLightingRewardLayer::onTouchBegan(const engine::Touch& touch) {
    if (!m_canPick) {
        return false;
    }
    // Testing `m_canPick` again ends the loop at the first hit, so overlapping boxes cannot both
    // be picked.
    for (std::size_t box = 0; box < kBoxes && m_canPick; ++box) {
        if (isContainsTouchPoint(m_boxes[box], touch)) {
            pick(box);
        }
    }
    return true;
}

void FullLightingRewardLayer::pick(std::size_t box) {
    m_canPick = false;
    const std::vector<int> weights =
        CsvUtil::sharedCsvUtil()->getCsvLevelData()->vecRandomFullLightingRewardProb;
    for (std::size_t each = 0; each < kBoxes; ++each) {
        m_labels[each]->setText(rewardText(each == box ? m_rewardValue : drawDecoy(weights)));
    }
    playTimeline(fmt::format("choice{}", box + 1));
    if (const char* opening = winRow().rewardBoxSound) {
        sound().playEffectMusic(opening);
    }
}

void FullLightingRewardLayer::animationCompleteCallback() {
    // Another timeline's end, such as that of `choice1`, leaves the popup open.
    if (lastTimeline() == "actionframeover") {
        engine::post(kMsgOver);
        removeFromParent();
    }
}
