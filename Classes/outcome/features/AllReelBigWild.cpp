/*
 * Builds a long strip for each reel and copies the window at the reel's stopping place onto the
 * grid, so strip and result always come from the same symbols. A crossed spin forces one kind of
 * block on each of the first three reels, while other strips are drawn by weight. Carried parts
 * lead each new strip, and they and the list of crossed spins last until reset, which has to come
 * between rounds.
 */
#include "outcome/features/AllReelBigWild.h"

#include "engine/core/Log.h"
#include "outcome/Placement.h"
#include "state/Config.h"
#include "tables/CsvUtil.h"

namespace {

enum Kind : int { SingleWild = 0, TopBlock = 1, SecondBlock = 2 };

constexpr int kBlockHeight = 3;
constexpr std::size_t kStripLength = 700;
// Each entry gives the kinds for reels 0, 1 and 2 and mixes both blocks, so the three reels are
// never all filled with the same one.
constexpr std::array<int, 3> kCrossings[] = {{TopBlock, TopBlock, SecondBlock},
                                             {SecondBlock, SecondBlock, TopBlock},
                                             {TopBlock, SecondBlock, TopBlock}};

} // namespace

void AllReelBigWild::randomFreeSpinBigWildAllReelSymbolData() {
    m_hasStrips = true;
    m_shared.m_iCurrFreeSpinNum = lines().getCurrFreeSpinEffectTimes();
    const bool crossed = isCrossedSpin();
    // Drawn on uncrossed spins too, where it goes unused, so making it conditional would shift the
    // random draws that follow.
    const std::array<int, 3> crossing = Draw::pick(kCrossings);
    for (const int reel : grid::reelList()) {
        lines().changeReelActionInfo(reel, REEL_NORMAL);
        lines().setReelLenght();
        buildStrip(reel,
                   crossed && reel < lists::count(crossing) ? std::optional(crossing[reel]) : std::nullopt);
        writeWindow(reel);
    }
}

bool AllReelBigWild::isCrossedSpin() {
    // The list is kept for the round once it is filled. A share that truncates to 0 leaves it
    // empty, so the next spin works it out again: 3 spins at 30 % give 0.9, hence none.
    if (m_VecCrossCtrlNum.empty()) {
        const auto level = CsvUtil::sharedCsvUtil()->getCsvLevelData();
        const int percent =
            level->vecFreeSpinCrossProb.empty() ? 0 : std::clamp(level->vecFreeSpinCrossProb[0], 0, 100);
        const int spins = lines().getCurrFreeSpinEffectTimes();
        // The share is taken in floating point and truncated, so that 29 % of 100 spins is 28 of them. Each
        // free spin is drawn again while it is listed already.
        const auto crossed = static_cast<int>(spins * (percent / 100.0));
        for (const int drawn : placement::distinctRedrawn(crossed, spins)) {
            m_VecCrossCtrlNum.push_back(drawn + 1);
        }
    }
    return lists::contains(m_VecCrossCtrlNum, lines().getFreeSpinCount());
}

void AllReelBigWild::buildStrip(int reel, std::optional<int> onlyKind) {
    Strip& strip = m_strips[reel];
    // This is a copy, so the same parts lead later strips as well. The length comes on top of
    // them, and whole blocks may overshoot it: with nothing carried, 234 blocks make 702 places.
    strip = m_carried[reel];
    const std::size_t length = strip.size() + kStripLength;
    // The weights are looked up once a strip rather than at each of its hundreds of draws.
    const std::shared_ptr<const CsvLevelsInfo> level =
        onlyKind ? nullptr : CsvUtil::sharedCsvUtil()->getCsvLevelData();
    const auto drawKind = [&] { return ProbabilityCtrl::getRandomInfo(level->vecFreeBigWildProb); };
    while (strip.size() < length) {
        int kind =
            onlyKind ? *onlyKind : Draw::until(drawKind, [](int drawn) { return drawn <= SecondBlock; });
        if (kind > SecondBlock) { // The weights name no kind at all.
            // Setting onlyKind as well stops the weighted draws for the rest of this strip.
            onlyKind = kind = SingleWild;
        }
        if (kind == SingleWild) {
            strip.push_back({0, SYMBOL_WILD});
            continue;
        }
        for (int part = 0; part < kBlockHeight; ++part) {
            strip.push_back({part, kind == TopBlock ? SYMBOL_SCORE_9 : SYMBOL_SCORE_8});
        }
    }
}

void AllReelBigWild::writeWindow(int reel) const {
    // With 3 rows and an action length of 10, places 30 to 32 become rows 0 to 2. Cells whose
    // place lies beyond the end keep what they hold.
    const int first = grid::rows() * lines().getReelActionLength(reel);
    const int end = std::min(Config::SharedConfig()->getSliderSymbolNum(), lists::count(m_strips[reel]));
    for (int place = std::max(first, 0); place < std::min(first + grid::rows(), end); ++place) {
        grid::put({place - first, reel}, m_strips[reel][place].type);
    }
}

void AllReelBigWild::carry(Strip parts, int reel) {
    for (const FreeSpinBigWildIndex& part : parts) {
        engine::log::debug("================= ibody = {} , type = {}", part.ibody, part.type);
    }
    if (reel >= 0 && reel < kMaxReels) {
        m_carried[reel] = std::move(parts);
    }
}

void AllReelBigWild::reset() {
    m_hasStrips = false;
    for (Strip& carried : m_carried) {
        if (!carried.empty()) {
            carried = {};
        }
    }
    m_VecCrossCtrlNum.clear();
}
