/*
 * Shows a run of the tile catalogue on the fixed anchors of one map page and answers the taps on
 * them. `updateUILevelCCB` wraps each position into the catalogue and puts that tile on an anchor;
 * `updataLevelScrollView` then gives the machine tiles among them to the board, which redraws them
 * and judges taps. The tiles belong to `ScrollViewCenter` and have one parent at a time, so
 * filling an anchor may move a tile or leave it where it is. The catalogue has to be built before
 * the page is filled, and the map type set before `create`, which picks the layout by it.
 */
#include "lobby/map/MainMenuSceneScrollLayer.h"

#include "dialogs/CoverLayer.h"
#include "dialogs/NewVersionLayer.h"
#include "jackpots/JackPotCenter.h"
#include "lobby/CarouselManager.h"
#include "lobby/CarouselNode.h"
#include "lobby/LobbyEvents.h"
#include "lobby/LobbyServices.h"
#include "lobby/NormalLevelLayer.h"
#include "lobby/OneTimesLevelLayer.h"
#include "lobby/list/ScrollViewCenter.h"
#include "machine/wins/StarLayer.h"
#include "net/DownloadLayer.h"
#include "rewards/NewAdsControl.h"
#include "state/LevelInfoManager.h"
#include "tables/CsvUtil.h"
#include "tables/DownloadRecords.h"
#include "util/JniGameForAndroidNS.h"
#include "util/SceneManage.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using enum LEVEL_DOWNLOAD_STATUS;

constexpr float kTrialScale = 0.7f;
constexpr float kRateScale = 0.9f;
constexpr int kLobby = static_cast<int>(eSceneId::Lobby);
// The spelling is part of the stored key: with another one, devices that already had the reset
// would go through it again.
constexpr const char* kRecoverKey = "update_level_resource_falg";
/// Machines whose archives were renewed, and those that now come with the game.
constexpr int kRenewedTags[] = {4, 5, 6, 11};
constexpr int kFirstBuiltInTag = 22;
constexpr int kLastBuiltInTag = 28;
/// The page's x when its first anchor is this far from the left.
constexpr float kPageOrigin = 700;

const std::vector<engine::RefPtr<NormalLevelLayer>>& catalogue() {
    return ScrollViewCenter::getInstance()->tiles();
}

// `kComingSoon` is not among these, so callers that want machines only have to test for it as
// well.
bool isSpecialEntry(int levelIndex) {
    return levelIndex == TileId::kPromotion || levelIndex == TileId::kTrialMachine ||
           levelIndex == TileId::kRateUs || levelIndex == TileId::kCarousel || LobbyEvent::ofTile(levelIndex);
}

} // namespace

// Layout numbers run one ahead of the map type: type 1 loads "MainMenuSceneScrollLayer2", while 0
// and below load the Orchard layout.
std::string MainMenuSceneScrollLayer::layoutFor(int mapType) {
    return mapType <= 0 ? "Orchard_MainMenuSceneScrollLayer1"
                        : fmt::format("MainMenuSceneScrollLayer{}", mapType + 1);
}

std::string MainMenuSceneScrollLayer::backgroundFor(int mapType) {
    return mapType <= 0 ? "Orchard_MainMenuSceneBg1" : fmt::format("MainMenuSceneBg{}", mapType + 1);
}

MainMenuSceneScrollLayer* MainMenuSceneScrollLayer::create() {
    return engine::loadLayoutAs<MainMenuSceneScrollLayer>(kClassName,
                                                          layoutFor(lobby::gameState().getMapLayerType()));
}

// Wraps any position into 1 to count, so the page can run endlessly both ways. With 10 tiles, 11
// gives 1, 20 gives 10, 0 gives 10 and -1 gives 9. An empty catalogue gives 1, which
// `initLayerLevelCCB` then turns down as out of range.
int MainMenuSceneScrollLayer::normalLevel(int position) {
    const int count = static_cast<int>(catalogue().size());
    if (count == 0) {
        return 1;
    }
    if (position <= 0) {
        // However far back it runs.
        return ((position - 1) % count + count) % count + 1;
    }
    const int wrapped = position % count;
    return wrapped == 0 ? count : wrapped;
}

MainMenuSceneScrollLayer::MainMenuSceneScrollLayer() : m_board(*this, MachineGate::lobby()) {}

void MainMenuSceneScrollLayer::bind(engine::LayoutBinder& layout) {
    for (int index = 0; index < kAnchors; ++index) {
        // The layout counts its anchors from 1 and the array from 0. A map may lack some of them,
        // so whoever uses an anchor has to test it for null.
        layout.optionalMember(fmt::format("node_level_ui{}", index + 1), m_anchors[index]);
    }
    layout.callback("level_btn", this, &MainMenuSceneScrollLayer::levelButton);
    layout.callback("transfer_next_btn", this, &MainMenuSceneScrollLayer::transferNextLayerButton);
    layout.callback("transfer_before_btn", this, &MainMenuSceneScrollLayer::transferBeforeLayerButton);
}

void MainMenuSceneScrollLayer::onNodeLoaded() {
    JackPotCenter::getInstance();
}

void MainMenuSceneScrollLayer::onEnter() {
    enableTouches(lobby::kTouchPriority, false);
    observe(LobbyMessage::kPagedDownloadStarted, &MainMenuSceneScrollLayer::starDownload);
    observe(CoverLayer::kMsgTileTapped, &MainMenuSceneScrollLayer::reciveCoverLayerClick);
    lobby::gameState().setLevelInitOk();
}

void MainMenuSceneScrollLayer::onExit() {
    unobserveAll();
}

NormalLevelLayer* MainMenuSceneScrollLayer::tileAt(int slot) const {
    return slot >= 0 && slot < kSlots ? m_tiles[slot].get() : nullptr;
}

// Climbs that many parents, 0 being the page itself, and gives null when the chain ends sooner.
// Dialogs are hung on such an ancestor instead of on the page.
engine::Node* MainMenuSceneScrollLayer::holder(int generations) const {
    engine::Node* node = const_cast<MainMenuSceneScrollLayer*>(this);
    for (int step = 0; step < generations && node; ++step) {
        node = node->parent();
    }
    return node;
}

// `start` may lie outside the catalogue, since each slot's position is wrapped by itself: with 10
// tiles and a start of 9, the slots get 9, 10, 1 and so on.
void MainMenuSceneScrollLayer::updateUILevelCCB(int start) {
    m_firstLevel = start;
    for (int slot = 0; slot < kShown; ++slot) {
        initLayerLevelCCB(slot, normalLevel(start + slot));
    }
}

// `position` is a place in the catalogue, from 1, while `index` is the tile's own level index,
// which also names the special entries. The two need not agree.
void MainMenuSceneScrollLayer::initLayerLevelCCB(int slot, int position) {
    engine::Node* anchor = m_anchors[slot];
    const auto& tiles = catalogue();
    if (!anchor || position < 1 || position > std::ssize(tiles)) {
        return;
    }
    NormalLevelLayer* tile = tiles[static_cast<std::size_t>(position - 1)];
    const int index = tile->getLevelIdex();
    const std::string key = lobby::gameState().getCsvNameByTag(index, true);
    // The catalogue holds its own reference, so a tile that stood here outlives being taken off
    // and can be added again below.
    anchor->removeAllChildren();
    m_tiles[slot] = nullptr;
    switch (index) {
    case TileId::kComingSoon:
        // The slot stays null, so the touch handler passes this tile over.
        anchor->addChild(tile, 1, index);
        return;
    case TileId::kCarousel:
        // The tile only marks the slot as the carousel's; the banner is what stands on the anchor.
        m_tiles[slot] = tile;
        CarouselManager::getInstance()->initCarouse();
        if (CarouselNode* banner = CarouselNode::create(this)) {
            anchor->addChild(banner, 1, TileId::kCarousel);
        }
        return;
    case TileId::kTrialMachine:
        tile->setScale(kTrialScale);
        break;
    case TileId::kRateUs:
        tile->setScale(kRateScale);
        break;
    default:
        break;
    }
    m_tiles[slot] = tile;
    if (LobbyEvent::ofTile(index)) {
        tile->showQuestTime();
    }
    if (tile->parent() && tile->parent() != anchor) {
        // A tile stays where it is shown until that anchor is filled anew.
        if (!isSpecialEntry(index)) {
            return;
        }
        tile->removeFromParent(engine::Cleanup::No);
    }
    if (!tile->parent()) {
        anchor->addChild(tile, 1, index);
    }
    if (JackPotCenter::getInstance()->isLevelJackpot(key)) {
        lobby::gameState().machine.jackpotTileIndex = index;
    }
}

void MainMenuSceneScrollLayer::updataLevelScrollView() {
    // The slots may hold other tiles since the last call, so the board is filled anew before it
    // redraws. Only machines go in, because the board works by machine tag.
    m_board.clear();
    const int count = lobby::gameState().getBigLevelNumForMap(lobby::gameState().getMapLayerType());
    for (int slot = 0; slot <= count && slot < kSlots; ++slot) {
        NormalLevelLayer* tile = m_tiles[slot];
        if (tile && !isSpecialEntry(tile->getLevelIdex()) && tile->getLevelIdex() != TileId::kComingSoon) {
            m_board.add(tile->getLevelIdex(), tile);
        }
    }
    m_board.updataLevelScrollView();
}

bool MainMenuSceneScrollLayer::onTouchBegan(const engine::Touch&) {
    m_touchActive = true;
    return true;
}

void MainMenuSceneScrollLayer::onTouchEnded(const engine::Touch& touch) {
    // A drag that scrolls the page ends here too, and must not open a machine.
    if (lobby::isTap(touch)) {
        for (int slot = 0; slot < kShown; ++slot) {
            NormalLevelLayer* tile = m_tiles[slot];
            if (!m_anchors[slot] || !tile || tile->getLevelIdex() == TileId::kCarousel ||
                !lobby::isTouched(tile, touch)) {
                continue;
            }
            const int index = tile->getLevelIdex();
            if (index == TileId::kPromotion) {
                touchPromLevel();
            } else if (index == TileId::kTrialMachine) {
                touchOneTimesPassLevel(lobby::gameState().lobby.trialMachineName);
            } else if (index == TileId::kRateUs) {
                touchReviewProm();
            } else if (const LobbyEvent* event = LobbyEvent::ofTile(index)) {
                // An index that is neither one of the fixed entries nor an event is a machine's
                // tag, so the order of these tests leaves machines for last.
                event->click();
            } else {
                levelSprClick(index);
            }
        }
    }
    m_touchActive = false;
}

void MainMenuSceneScrollLayer::levelSprClick(int tag) {
    // The board decides whether the tap may open the machine; on false nothing more happens here.
    if (m_board.answerLobbyTap(tag)) {
        m_board.gate().enterPastJackpots(tag, holder(2));
    }
}

void MainMenuSceneScrollLayer::touchPromLevel() {
    playClickSound();
    const DownloadCsvInfoTag& record = CsvUtil::sharedCsvUtil()->getPromotionInfo();
    const auto app = static_cast<std::size_t>(record.currentIndex);
    // The cast makes a negative index huge, so this one test covers it and an empty list alike.
    if (app < record.urlSchemes.size()) {
        JniGameForAndroidNS::promAction(record.urlSchemes[app]);
    }
}

void MainMenuSceneScrollLayer::levelButton(engine::Node* sender) {
    // Tag 99 marks the promotion's button, as `PromotionSlot::kButtonTag` does in the list.
    // `touchPromLevel` plays the click itself, so the sound is played here only for other buttons.
    if (sender && sender->tag() == 99) {
        touchPromLevel();
    } else {
        playClickSound();
    }
}

// A machine that this build does not know leads to the new version dialog instead of the pass. The
// pass gets its machine's name before it joins the scene, and is dropped when there is no ancestor
// to hold it.
void MainMenuSceneScrollLayer::touchOneTimesPassLevel(const std::string& levelKey) {
    engine::Node* target = holder(3);
    if (!LevelInfoManager::SharedLevelInfoManager()->getHaveLevelByName(levelKey)) {
        NewVersionLayer::open(target);
        return;
    }
    playClickSound();
    if (auto* pass = OneTimesLevelLayer::create(this); pass && target) {
        pass->setLevelName(levelKey);
        target->addChild(pass);
    }
}

void MainMenuSceneScrollLayer::touchReviewProm() {
    playClickSound();
    lobby::openRatingPage();
}

void MainMenuSceneScrollLayer::transferNextLayerButton() {
    switchMap(1);
}

void MainMenuSceneScrollLayer::transferBeforeLayerButton() {
    switchMap(-1);
}

void MainMenuSceneScrollLayer::switchMap(int step) {
    // The maps are the lobby's worlds, as far as they hold machines. Unlike the list's world buttons, an
    // arrow at the first or the last of them still rebuilds the lobby, on the same map.
    playClickSound();
    DataCenter& data = lobby::gameState();
    const int last = std::min(lobby::worldCount(), kMapTypes) - 1;
    // Set before the scene changes, because the new page picks its layout by it. With 3 worlds, a
    // step of 1 from map 2 is clamped from 3 back to 2. At least one world has to exist, as
    // `std::clamp` needs an upper bound no lower than 0.
    data.setMapLayerType(std::clamp(data.getMapLayerType() + step, 0, last));
    NewAdsControl::atBreak(ADS_TYPE::ADS_EVENT_AD);
    SceneManage::switchThroughTransition(eSceneId::Lobby);
}

void MainMenuSceneScrollLayer::starDownload() {
    m_board.starDownload();
}

// Marks the renewed machines as not downloaded, once for each set of stored settings. The flag is
// written after the statuses, so a run cut short before it is repeated.
void MainMenuSceneScrollLayer::updateNewLevelRecoverStatus() {
    if (lobby::settings().getInt(kRecoverKey) > 0) {
        return;
    }
    for (const int tag : kRenewedTags) {
        lobby::gameState().setDownloadStatusForTag(NotDownloaded, tag, kLobby);
    }
    lobby::settings().setInt(kRecoverKey, 1);
    lobby::settings().flush();
}

// Keeps no flag, so every call sets these machines ready again. `setBigLevelIdxInfo` is given the
// tag less one, here 21 to 27, while the status takes the tag itself.
void MainMenuSceneScrollLayer::updateNewLevelIdxStatus() {
    for (int tag = kFirstBuiltInTag; tag <= kLastBuiltInTag; ++tag) {
        lobby::gameState().setBigLevelIdxInfo(tag - 1);
        lobby::gameState().setDownloadStatusForTag(Ready, tag, kLobby);
    }
}

float MainMenuSceneScrollLayer::getFirstUiNodePosX() const {
    return m_anchors[0] ? m_anchors[0]->x() : 0;
}

void MainMenuSceneScrollLayer::setLayerPosition(engine::Vec2 point) {
    // The page moves against the point: an x of 700 leaves it at 0 and an x of 1000 puts it at
    // -300. The point's y is not used.
    setPosition(-(point.x - kPageOrigin), 0);
}

void MainMenuSceneScrollLayer::playMapLevelDownSound() {
    sound().playEffectMusic("sound_map_point.mp3");
}

// Puts the catalogue's present promotion tile in place of the one shown, which may be an older
// object. The old one is found by its tag, the level index it was added with. When the catalogue
// has none, the slot and its anchor are left empty.
void MainMenuSceneScrollLayer::reloadPromCCB() {
    NormalLevelLayer* promotion = nullptr;
    for (const auto& tile : catalogue()) {
        if (tile->getLevelIdex() == TileId::kPromotion) {
            promotion = tile;
            break;
        }
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!m_anchors[slot] || !m_tiles[slot] || m_tiles[slot]->getLevelIdex() != TileId::kPromotion) {
            continue;
        }
        m_tiles[slot] = promotion;
        m_anchors[slot]->removeChildByTag(TileId::kPromotion);
        if (promotion) {
            promotion->removeFromParent(engine::Cleanup::No);
            m_anchors[slot]->addChild(promotion, 1, TileId::kPromotion);
        }
    }
}

void MainMenuSceneScrollLayer::openStarLayer(const engine::Payload& machine) {
    if (StarLayer* stars = StarLayer::create(this, machine.asInt(0)); stars && parent()) {
        // Takes off the parent's own height, so a parent standing at 40 does not lift the layer by
        // 40.
        stars->setY(stars->y() - parent()->y());
        parent()->addChild(stars);
    }
}

void MainMenuSceneScrollLayer::delayInitGuideSlotInfo() {
    if (!lobby::isGuideFinished()) {
        // Put off through the scheduler instead of run here, as it reads world positions and
        // scales that have to be settled first.
        scheduleOnce(&MainMenuSceneScrollLayer::initGuideSlotPosAndScale, 0);
    }
}

// Reads tag n from slot n - 1, which fits a page filled from position 1. Only machines that need
// no download are recorded.
void MainMenuSceneScrollLayer::initGuideSlotPosAndScale() {
    DataCenter& data = lobby::gameState();
    const int count = data.getBigLevelNumForMap(data.getMapLayerType());
    for (int tag = 1; tag <= count && tag <= kAnchors; ++tag) {
        engine::Node* anchor = m_anchors[tag - 1];
        if (!anchor) {
            continue;
        }
        const std::string key = data.getCsvNameByTag(tag, true);
        if (LevelInfoManager::SharedLevelInfoManager()->getNotNeedDownLoadLevel(key)) {
            // An anchor without a tile guides at its own scale.
            const NormalLevelLayer* tile = m_tiles[tag - 1];
            data.setGuidePos(key, anchor->worldPosition());
            // The tile hangs on the anchor, so its size on the page is the product of both scales:
            // 0.8 and 0.5 give 0.4.
            data.setGuideScale(key, anchor->scale() * (tile ? tile->scale() : 1.0f));
        }
    }
}

void MainMenuSceneScrollLayer::reciveCoverLayerClick(const engine::Payload& machine) {
    // `std::exchange` sets the flag and returns its old value, so only the first tap on the cover
    // gets through. The flag lives in the lobby's state, not in the page, and so outlasts a
    // rebuilt page.
    if (!std::exchange(lobby::gameState().lobby.guideCoverTouched, true)) {
        levelSprClick(machine.asInt(0));
    }
}
