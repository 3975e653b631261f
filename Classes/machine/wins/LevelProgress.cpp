#include "machine/wins/LevelProgress.h"

#include "engine/scene/DrawnArea.h"
#include "lobby/NewWorldUnlockedLayer.h"
#include "machine/MachineServices.h"
#include "machine/screen/BetSelector.h"
#include "machine/screen/GameSceneBars.h"
#include "machine/screen/ScreenMeters.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/progress/ProgressBar.h"
#include "net/DownloadResourceClass.h"
#include "net/UserBehaviorAnalyze.h"
#include "quests/QuestDataManager.h"
#include "rewards/LevelUp.h"
#include "rewards/LevelUpBonusLayer.h"
#include "util/JniGameForAndroidNS.h"

#include <algorithm>
#include <optional>

using namespace machine;

namespace {

bool bringsBonusGame(int level) {
    return level % 10 == 9;
}

/// So that it is ready by the time its level is reached.
void downloadNextMachine() {
    const int tile = gameState().getBigLevelTagForCurrLevelIdx() + 1;
    if (gameState().getDownloadStatusForTag(tile) != LEVEL_DOWNLOAD_STATUS::NotDownloaded) {
        return;
    }
    gameState().setDownloadStatusForTag(LEVEL_DOWNLOAD_STATUS::Downloading, tile);
    DownloadResourceClass* download = DownloadResourceClass::create();
    gameState().pushDownVec(download);
    download->download(tile);
}

/// Over the reels, in the band along their lower edge: the banner leaves in sight the level's own bar, which
/// fills anew under it, the title and the pools above the reels, the WIN below them and the middle rows,
/// where most lines pay. On a screen without reels it stands in the top bar's right part.
engine::Rect levelCardPlace(const ScreenNodes& nodes) {
    constexpr float kBandShare = 0.25f;
    std::optional<engine::Rect> reels;
    for (const auto& reel : nodes.m_spriteReelUnit) {
        if (!reel || !reel->isShown()) {
            continue;
        }
        const engine::Rect cells = reel->worldBounds();
        if (!reels) {
            reels = cells;
            continue;
        }
        const float left = std::min(reels->minX(), cells.minX());
        const float bottom = std::min(reels->minY(), cells.minY());
        reels = engine::Rect{left, bottom, std::max(reels->maxX(), cells.maxX()) - left,
                             std::max(reels->maxY(), cells.maxY()) - bottom};
    }
    if (reels && !reels->size.isEmpty()) {
        return {reels->minX(), reels->minY(), reels->size.width, reels->size.height * kBandShare};
    }
    const engine::Rect bar = nodes.m_spriteShotTop->worldBounds();
    return {bar.center().x, bar.minY(), bar.size.width / 2, bar.size.height};
}

} // namespace

void LevelProgress::updataProgressValue() {
    constexpr double kAlmostFull = 0.999;
    // The banner of the last level-up makes way for the reels of this spin rather than stand over them.
    if (auto* banner = rootLayer().child<LevelUp>(RootTag::kLevelUp)) {
        banner->leave();
    }
    m_screen.bets().rememberTopBet();
    ProgressBar& bar = *m_screen.part<ScreenMeters>().levelBar();
    if (!DataCenter::getIsDoubleExp()) {
        bar.showDoubleProgress(false);
    }
    gameState().setLastLevel(gameState().getCurrLevelIdx());

    const bool levelRose = bar.updateProgress(betsInGems() ? BetSelector::gemBet() * DataCenter::kCoinsPerGem
                                                           : BetSelector::coinBet());
    if (levelRose) {
        lineLogic().addAnimationOrEffectType(EFFECT_LEVELUP);
    }
    const double shown = levelRose ? 1 : std::min(bar.getPercent(), kAlmostFull);
    m_screen.nodes().m_labelLevelPro->setText(fmt::format("{:.1f}%", shown * 100));
    rootLayer().topUI()->playTimeline("xing");
    rootLayer().bottomUI()->playTimeline("xing");
}

void LevelProgress::playLevelUpEffect() {
    constexpr float kLevelDelay = 1;
    constexpr int kBannerZOrder = 127;
    if (bringsBonusGame(gameState().getCurrLevelIdx())) {
        if (LevelUpBonusLayer* bonus = LevelUpBonusLayer::create(&m_screen, false)) {
            rootLayer().addChild(bonus, 0, RootTag::kLevelUp);
        } else {
            m_screen.showNewAllEffect();
        }
    } else {
        m_screen.showNewAllEffect();
        if (LevelUp* banner = LevelUp::create(&m_screen)) {
            banner->standOver(levelCardPlace(m_screen.nodes()));
            rootLayer().addChild(banner, kBannerZOrder, RootTag::kLevelUp);
        }
        UserBehaviorAnalyze::beginSession();
        gameState().getUserBehaviorAnalyze()->sendBehaviorInfo(UserBehaviorAnalyze::kLevelUpType, "", "");
    }
    m_screen.runLater(&LevelProgress::levelUpDataProc, kLevelDelay);
    levelUpAdjustNewLevelUnc();
}

void LevelProgress::levelUpDataProc() {
    auto& meters = m_screen.part<ScreenMeters>();
    meters.levelBar()->updataLeveUpProgBar();
    meters.writeLevel();
}

void LevelProgress::levelUpAdjustNewLevelUnc() {
    const DataCenter& state = gameState();
    const int level = state.getCurrLevelIdx();
    bool opensMachine = false;
    for (int page = 0; page < state.getLevelMapNum(); ++page) {
        for (int index = 0; index < state.getBigLevelNumForMap(page); ++index) {
            const int unlockLevel = state.getBigLevelIdxInfo(page, index);
            if (level == unlockLevel) {
                opensMachine = true;
                break;
            }
            if (level == unlockLevel - 1) {
                downloadNextMachine();
            }
        }
    }
    if (opensMachine) {
        announceNewMachine();
    }
}

void LevelProgress::announceNewMachine() {
    const int level = gameState().getCurrLevelIdx();
    endAutoSpin();
    JniGameForAndroidNS::sendFirebaseLevelNum("level_num_count", level);
    if (level >= DataCenter::getTotalLevelNum() || isFreeSpinning() ||
        m_screen.spinState().m_bMoveAllSymbolPending || QuestDataManager::getInstance()->getIsQuestScene()) {
        return;
    }
    if (lineLogic().checkCopyCurrSpinEffectType(EFFECT_FREE_SPIN_OVER)) {
        // The round's result comes first, and announces it as it closes.
        gameState().setNewWorldUnlock(true);
    } else {
        addNewWorldUnlockLayer();
    }
}

void LevelProgress::addNewWorldUnlockLayer() {
    rootLayer().addChild(NewWorldUnlockedLayer::create(&m_screen));
}
