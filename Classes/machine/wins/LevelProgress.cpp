#include "machine/wins/LevelProgress.h"

#include "engine/scene/DrawnArea.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "lines/GameLineLogic.h"
#include "lobby/NewWorldUnlockedLayer.h"
#include "machine/MachineServices.h"
#include "machine/screen/BetSelector.h"
#include "machine/screen/GameSceneBars.h"
#include "machine/screen/ReelGeometry.h"
#include "machine/screen/ScreenMeters.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/progress/ProgressBar.h"
#include "machine/wins/LineDisplay.h"
#include "net/DownloadResourceClass.h"
#include "net/UserBehaviorAnalyze.h"
#include "quests/QuestDataManager.h"
#include "rewards/LevelUp.h"
#include "rewards/LevelUpBonusLayer.h"
#include "rewards/LevelUpDataManager.h"
#include "util/JniGameForAndroidNS.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

using namespace machine;

namespace {

/// So that it is ready by the time its level is reached.
void downloadNextMachine() {
    // A tile of the lobby, also on a machine entered from the VIP room.
    constexpr int kLobby = static_cast<int>(eSceneId::Lobby);
    const int tile = gameState().getBigLevelTagForCurrLevelIdx() + 1;
    if (gameState().getDownloadStatusForTag(tile, kLobby) != LEVEL_DOWNLOAD_STATUS::NotDownloaded) {
        return;
    }
    gameState().setDownloadStatusForTag(LEVEL_DOWNLOAD_STATUS::Downloading, tile, kLobby);
    DownloadResourceClass* download = DownloadResourceClass::create();
    gameState().pushDownVec(download);
    download->download(tile);
}

/// The cells that the spin's wins show, as points of the world: those that pay, and on a pay line every cell
/// that its drawn line runs through, to the last reel.
std::vector<engine::Vec2> cellsOnShow(GameMainLayer& screen) {
    std::vector<engine::Vec2> cells;
    const auto centre = [&screen](int row, int reel) {
        return screen.geometry().cellCenterIn(&rootLayer(), row, reel);
    };
    const std::vector<LineTypeTag>& payLines = lineLogic().getLineType();
    for (const LineInfoTag& win : screen.lines().m_vecSavedValidLine) {
        for (const MatrixPos& cell : win.winCells) {
            cells.push_back(rootLayer().toWorld(centre(cell.x, cell.y)));
        }
        if (win.linePoints.empty() || win.lineIndex < 0 ||
            win.lineIndex >= static_cast<int>(payLines.size())) {
            continue;
        }
        const LineTypeTag& line = payLines[static_cast<std::size_t>(win.lineIndex)];
        const std::size_t reels = std::min(win.linePoints.size(), line.rowOnReel.size());
        for (std::size_t reel = 0; reel < reels; ++reel) {
            cells.push_back(rootLayer().toWorld(centre(line.rowOnReel[reel], static_cast<int>(reel))));
        }
    }
    return cells;
}

/// What a popup beside the banner shows that the banner had best leave in sight: its buttons first, then its
/// words (the title on its ribbon, its message), then its framed panel, in world points.
struct PopupArea {
    std::vector<engine::Rect> buttons;
    std::vector<engine::Rect> words;
    std::optional<engine::Rect> panel;
};

void collectPopupArea(const engine::Node& node, PopupArea& area) {
    for (const auto& child : node.children()) {
        if (!child->isVisible()) {
            continue;
        }
        if (dynamic_cast<const engine::MenuItem*>(child.get())) {
            area.buttons.push_back(child->worldBounds());
        } else if (dynamic_cast<const engine::Label*>(child.get())) {
            area.words.push_back(child->worldBounds());
            continue;
        } else if (child->name() == "panel" && !area.panel) {
            area.panel = child->worldBounds();
        }
        collectPopupArea(*child, area);
    }
}

/// Where `popup` shows its panel and buttons once it has popped in: as it comes, its body still grows from
/// its middle.
PopupArea restingArea(engine::Node& popup) {
    engine::Node* body = nullptr;
    std::vector<engine::Node*> pending{&popup};
    while (!pending.empty() && !body) {
        engine::Node* node = pending.back();
        pending.pop_back();
        if (node->name() == "body") {
            body = node;
        }
        for (const auto& child : node->children()) {
            pending.push_back(child.get());
        }
    }
    const engine::Vec2 scale = body ? engine::Vec2{body->scaleX(), body->scaleY()} : engine::Vec2{1, 1};
    if (body) {
        body->setScale(1, 1);
    }
    PopupArea area;
    collectPopupArea(popup, area);
    if (body) {
        body->setScale(scale.x, scale.y);
    }
    return area;
}

float areaOver(const engine::Rect& band, const engine::Rect& other) {
    const engine::Rect overlap = band.intersection(other);
    return std::max(0.0f, overlap.size.width) * std::max(0.0f, overlap.size.height);
}

float areaOver(const engine::Rect& band, const std::vector<engine::Rect>& others) {
    float area = 0;
    for (const engine::Rect& other : others) {
        area += areaOver(band, other);
    }
    return area;
}

/// Over the reels, in a band along their lower edge: the banner leaves in sight the level's own bar, which
/// fills anew under it, the title and the pools above the reels, the WIN below them and the middle rows,
/// where most lines pay. When the spin's wins show in the lowest row it takes the band along the reels' top
/// edge instead, then one across their middle; when wins show in all three, the one over the fewest of
/// them. Beside a popup it takes first the band that covers the least of the popup's buttons, then of its
/// words, then of its panel. It stays over the reels, off the top bar's buttons; only a screen without reels
/// puts it over the bar's right part.
engine::Rect levelCardPlace(GameMainLayer& screen, const PopupArea& beside = {}) {
    constexpr float kBandShare = 0.25f;
    const ScreenNodes& nodes = screen.nodes();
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
        const float height = reels->size.height * kBandShare;
        const std::vector<engine::Vec2> wins = cellsOnShow(screen);
        std::optional<engine::Rect> least;
        std::tuple<float, float, float, std::ptrdiff_t> fewest;
        std::vector<float> bottoms{reels->minY(), reels->maxY() - height, reels->center().y - height / 2};
        // A popup's panel leaves its words and buttons few gaps, so beside one the band may also stand
        // between the three, where the popup shows only its picture.
        if (!beside.buttons.empty() || !beside.words.empty()) {
            constexpr int kSteps = 12;
            for (int step = 1; step < kSteps; ++step) {
                bottoms.push_back(reels->minY() +
                                  (reels->size.height - height) * static_cast<float>(step) / kSteps);
            }
        }
        for (const float bottom : bottoms) {
            const engine::Rect band{reels->minX(), bottom, reels->size.width, height};
            const std::tuple<float, float, float, std::ptrdiff_t> covered{
                areaOver(band, beside.buttons), areaOver(band, beside.words),
                beside.panel ? areaOver(band, *beside.panel) : 0.0f,
                std::ranges::count_if(wins, [&band](engine::Vec2 cell) { return band.contains(cell); })};
            if (!least || covered < fewest) {
                least = band;
                fewest = covered;
            }
        }
        return *least;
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
    if (LevelUpDataManager::bringsBonusGame(gameState().getCurrLevelIdx())) {
        if (LevelUpBonusLayer* bonus = LevelUpBonusLayer::create(&m_screen, false)) {
            rootLayer().addChild(bonus, 0, RootTag::kLevelUp);
        } else {
            m_screen.showNewAllEffect();
        }
    } else {
        m_screen.showNewAllEffect();
        if (LevelUp* banner = LevelUp::create(&m_screen)) {
            banner->standOver(levelCardPlace(m_screen));
            banner->makeWayForPopups(
                [this](engine::Node& popup) { return levelCardPlace(m_screen, restingArea(popup)); });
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
    NewWorldUnlockedLayer* notice = NewWorldUnlockedLayer::create(&m_screen);
    if (!notice) {
        return;
    }
    rootLayer().addChild(notice);
    // The level-up that opened the group shows its banner over the notice for its while, in the band that
    // keeps clearest of the notice's buttons and panel.
    if (auto* banner = rootLayer().child<LevelUp>(RootTag::kLevelUp)) {
        banner->standOver(levelCardPlace(m_screen, restingArea(*notice)));
        banner->standOverPopups();
    }
}
