/*
 * Scrolls two lobby pages as an endless ring over a shared catalogue of tiles. Entering first
 * brings the catalogue's entry tiles up to date, then settles the saved page starts against its
 * new size, and only then places and fills the pages. Dragging and coasting both end in movePage,
 * which carries a page round the ring. Between visits the places and starts live in the lobby
 * fields of the game state: onExit writes them and the entry tile methods adjust them, so a change
 * to the catalogue has to keep those marks in step.
 */
#include "lobby/map/XJScrollViewLayer.h"

#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/ScissorClip.h"
#include "lobby/LobbyEvents.h"
#include "lobby/LobbyServices.h"
#include "lobby/NormalLevelLayer.h"
#include "lobby/TrialMachine.h"
#include "lobby/list/ScrollViewCenter.h"
#include "lobby/map/MainMenuSceneScrollLayer.h"
#include "machine/wins/StarLayer.h"
#include "net/DownloadLayer.h"
#include "net/DownloadResourceClass.h"
#include "state/LevelInfoManager.h"
#include "tables/CsvUtil.h"
#include "tables/DownloadRecords.h"
#include "util/SceneManage.h"

#include <set>

namespace {

// Four to three as a float rounds it, so a 1024 by 768 screen, compared with <=, still counts as
// narrow.
constexpr float kNarrowScreen = 1.3333334f;
constexpr float kGuideShiftNarrow = -13;
constexpr float kGuideShiftWide = 100;
constexpr const char* kDefaultTimeline = "Default Timeline";
constexpr int kFirstTrialLevel = 40;

// The list itself, not a copy: an insertion or removal through it changes what ScrollViewCenter
// holds.
std::vector<engine::RefPtr<NormalLevelLayer>>& catalogue() {
    return ScrollViewCenter::getInstance()->tiles();
}

// Records the size that onEnter later compares with the current one to notice that tiles have
// gone.
void noteCatalogueSize() {
    ScrollViewCenter::getInstance()->setLastVecSize(catalogue().size());
}

} // namespace

XJScrollViewLayer* XJScrollViewLayer::createWithPages() {
    ScrollViewCenter::getInstance()->createNormalLevelLayer();
    MainMenuSceneScrollLayer* first = MainMenuSceneScrollLayer::create();
    MainMenuSceneScrollLayer* second = MainMenuSceneScrollLayer::create();
    if (!first || !second) {
        return nullptr;
    }
    auto* container = engine::create<XJScrollViewLayer>();
    container->setContainer(first, second, TAG_Direction::Horizontal);
    // movePage takes this width as the length of one page on the ring, so it has to be the pages'
    // own; otherwise they would overlap or leave a gap after a jump.
    container->setScrollLayerWidth(first->width());
    return container;
}

bool XJScrollViewLayer::init() {
    // In the layer's own coordinates. The same rectangle decides which touches start a drag and
    // where visit clips the drawing.
    m_touchArea = {0, 50, 1376, 700};
    return true;
}

// The layer's children keep the pages, while m_pages refers to them weakly, hence the tests of
// page(k) in the moving and redrawing methods. If either page is missing, the former pair stays.
void XJScrollViewLayer::setContainer(MainMenuSceneScrollLayer* first, MainMenuSceneScrollLayer* second,
                                     TAG_Direction direction) {
    if (!first || !second) {
        return;
    }
    m_direction = direction;
    removeAllChildren();
    m_pages = {first, second};
    for (MainMenuSceneScrollLayer* page : {first, second}) {
        page->setAnchor({0, 0});
        addChild(page);
    }
}

// Unlike the width, this keeps only what exceeds the screen: a height of 1500 on a screen 768 high
// gives 732.
void XJScrollViewLayer::setScrollLayerHeight(float height) {
    m_scrollSize.height = height - engine::director().visibleSize().height;
}

int XJScrollViewLayer::normalLevel(int position) {
    return MainMenuSceneScrollLayer::normalLevel(position);
}

void XJScrollViewLayer::onEnter() {
    enableTouches(lobby::kTouchPriority, false);
    MachineGate::lobby().checkAndUncompress();
    // The carousel comes first because it takes index 0 and the events go in at 1 behind it. These
    // calls may also shift or clear the saved starts, so they run before the starts are used
    // below.
    updateCarouseNode();
    updateQuestNode();
    updateSnakeLadderNode();
    updateCollectActivityNode();
    displayPromStatus();
    updateOneTimePassLevelInfo();
    updataScrollView();

    LobbyFields& saved = lobby::gameState().lobby;
    const engine::Vec2 firstPos = saved.lobbyListPos;
    const engine::Vec2 secondPos = saved.lobbyListPosAlt;
    int& first = saved.savedFirstLevel[0];
    int& second = saved.savedFirstLevel[1];
    // insertTile notes the new size and removeTile does not, so a catalogue smaller than noted has
    // lost tiles. The larger start then moves back by the number of shared tiles. With starts 15
    // and 1 and 20 tiles cut to 19, the pages would show 15 to 19 and 1, and 1 to 6; one is
    // shared, so 15 becomes 14.
    if (catalogue().size() < ScrollViewCenter::getInstance()->getLastVecSize()) {
        // Tiles left the catalogue: the pages must not show one tile twice.
        std::set<int> shown;
        for (int k = 0; k < MainMenuSceneScrollLayer::kShown; ++k) {
            shown.insert(normalLevel(first + k));
        }
        int shared = 0;
        for (int k = 0; k < MainMenuSceneScrollLayer::kShown; ++k) {
            shared += shown.contains(normalLevel(second + k)) ? 1 : 0;
        }
        (second < first ? first : second) -= shared;
    }
    noteCatalogueSize();

    if (saved.scrollToNewWorld) {
        const float middle = engine::director().visibleSize().width / 2;
        for (int k = 0; k < 2; ++k) {
            MainMenuSceneScrollLayer& shown = *page(k);
            // Brings the first page's first anchor to the middle of the screen, with the second
            // page one width further right and six tiles further on.
            shown.setX(static_cast<float>(k) * shown.width() + middle - shown.getFirstUiNodePosX());
            shown.updateUILevelCCB(calculateShowLevelIdx() + MainMenuSceneScrollLayer::kShown * k);
            shown.updataLevelScrollView();
        }
        // Run here for movePage's edge test: a second page placed beyond the right edge goes round
        // to the left at once and shows the six tiles before the first page's.
        updateScrollPos();
        saved.scrollToNewWorld = false;
    } else if (first != 0 || second != 0) {
        // Places and starts go back together, the starts as adjusted above for tiles that came or
        // went.
        page(0)->setX(firstPos.x);
        page(0)->updateUILevelCCB(first);
        page(1)->setX(secondPos.x);
        page(1)->updateUILevelCCB(second);
        updateAllLevelScrollView();
    } else {
        const engine::Size screen = engine::director().visibleSize();
        for (int k = 0; k < 2; ++k) {
            MainMenuSceneScrollLayer& shown = *page(k);
            float x = static_cast<float>(k) * shown.width();
            if (!lobby::isGuideFinished()) {
                // Both pages shift alike, so they stay exactly one width apart while the guide is
                // running.
                x += screen.width / screen.height <= kNarrowScreen ? kGuideShiftNarrow : kGuideShiftWide;
            }
            shown.setX(x);
            shown.updateUILevelCCB(1 + MainMenuSceneScrollLayer::kShown * k);
            shown.updataLevelScrollView();
            if (k == 0) {
                shown.delayInitGuideSlotInfo();
            }
        }
    }
    observe(DownloadLayer::kMsgStartDownload, &XJScrollViewLayer::startDownLoad);
    observe(DownloadResourceClass::kMsgDone, &XJScrollViewLayer::donwLoadOver);
    observe(LobbyMessage::kOpenStarLayer, &XJScrollViewLayer::openStarLayer);
    observe(LobbyMessage::kEnablePromotion, &XJScrollViewLayer::enablePromBtn);
}

void XJScrollViewLayer::onExit() {
    unschedule(&XJScrollViewLayer::scrollingBuffer);
    LobbyFields& saved = lobby::gameState().lobby;
    // A place is of use only with its start: after some jumps either page may be the left one and
    // hold any part of the catalogue.
    if (page(0) && page(1)) {
        saved.lobbyListPos = page(0)->position();
        saved.lobbyListPosAlt = page(1)->position();
        saved.savedFirstLevel = {page(0)->getFirstLevel(), page(1)->getFirstLevel()};
    }
    unobserveAll();
}

void XJScrollViewLayer::visit(engine::Renderer& renderer, const engine::DrawState& parent) {
    engine::visitClipped(*this, renderer, parent, m_touchArea);
}

bool XJScrollViewLayer::onTouchBegan(const engine::Touch& touch) {
    if (!m_touchArea.contains(toLocal(touch.location))) {
        return false;
    }
    m_lastTouch = touch.location;
    // Also ends a coast in progress, since scrollingBuffer unschedules itself on its next run when
    // it finds this set.
    m_touching = true;
    return true;
}

// Keeps a page in a band two spans long, from -(span + kEdge) to span - kEdge. Since the jump is
// also two spans, a page lands just inside the opposite edge and does not jump straight back: with
// a span of 1000, a page at 905 goes to -1095, short of the limit at -1100. Each page covers six
// tiles, so two spans match the twelve of kJump.
void XJScrollViewLayer::movePage(MainMenuSceneScrollLayer& shown, float step) {
    const bool horizontal = m_direction == TAG_Direction::Horizontal;
    engine::Vec2 place = shown.position() + (horizontal ? engine::Vec2{step, 0} : engine::Vec2{0, step});
    const float along = horizontal ? place.x : place.y;
    const float span = horizontal ? m_scrollSize.width : m_scrollSize.height;
    int first = shown.getFirstLevel();
    bool jumped = false;
    if (along > span - kEdge) {
        (horizontal ? place.x : place.y) -= 2 * span;
        first -= kJump;
        jumped = true;
    } else if (along < -(span + kEdge)) {
        (horizontal ? place.x : place.y) += 2 * span;
        first += kJump;
        jumped = true;
    }
    shown.setPosition(place);
    if (jumped) {
        // The start may have left the range: 3 - 12 is -9, which in a catalogue of 40 tiles
        // becomes 31. The tiles have to be laid out from the new start before they are redrawn.
        shown.setFirstLevel(normalLevel(first));
        shown.updateUILevelCCB(shown.getFirstLevel());
        updateAllLevelScrollView();
    }
}

void XJScrollViewLayer::onTouchMoved(const engine::Touch& touch) {
    if (!m_touching) {
        return;
    }
    const engine::Vec2 step = touch.location - m_lastTouch;
    const float along = m_direction == TAG_Direction::Horizontal ? step.x : step.y;
    for (int k = 0; k < 2; ++k) {
        if (page(k)) {
            movePage(*page(k), along * m_touchScale);
        }
    }
    m_lastTouch = touch.location;
    // Keeps the last scaled step as the speed for coasting: a finger step of 10 at the default
    // scale of 2 moves the pages 20, and the coast begins at 20.
    m_speed = step * m_touchScale;
}

void XJScrollViewLayer::onTouchEnded(const engine::Touch&) {
    if (m_touching) {
        m_touching = false;
        schedule(&XJScrollViewLayer::scrollingBuffer);
    }
}

// Each run moves the pages by the speed and then cuts it to nine tenths: 20, 18, 16.2 and so on,
// about 200 in total. Slowing down does not unschedule it; a new touch or onExit does. While a
// scene change is pending it stays scheduled but moves nothing.
void XJScrollViewLayer::scrollingBuffer() {
    if (SceneManage::GetGoSceneId() != eSceneId{}) {
        return;
    }
    if (m_touching) {
        unschedule(&XJScrollViewLayer::scrollingBuffer);
        return;
    }
    updateScrollPos();
    m_speed = m_speed * kFriction;
}

void XJScrollViewLayer::updateScrollPos() {
    const float along = m_direction == TAG_Direction::Horizontal ? m_speed.x : m_speed.y;
    for (int k = 0; k < 2; ++k) {
        if (page(k)) {
            movePage(*page(k), along);
        }
    }
}

void XJScrollViewLayer::updataScrollView() {
    // The touch states of the map's machines, before any page shows them.
    MachineGate gate = MachineGate::lobby();
    const int count = lobby::gameState().getBigLevelNumForMap(lobby::gameState().getMapLayerType());
    // The bound is inclusive and the argument is one more than the index, so a count of 5
    // refreshes 1 to 6.
    for (int index = 0; index <= count; ++index) {
        gate.refresh(index + 1);
    }
}

void XJScrollViewLayer::updateAllLevelScrollView() {
    for (int k = 0; k < 2; ++k) {
        if (page(k)) {
            page(k)->updataLevelScrollView();
        }
    }
}

void XJScrollViewLayer::reloadScrollView() {
    for (int k = 0; k < 2; ++k) {
        if (page(k)) {
            // Lays the tiles out again from the unchanged start, then redraws them, as the
            // catalogue behind that start may differ.
            page(k)->updateUILevelCCB(page(k)->getFirstLevel());
            page(k)->updataLevelScrollView();
        }
    }
}

// Counts the machines whose level the player has reached, then one for each entry flag that is
// set. At level 20, with machines at 1, 5, 15 and 30 and the carousel and quest flags set, that is
// 3 + 2 = 5.
int XJScrollViewLayer::calculateShowLevelIdx() const {
    const DataCenter& data = lobby::gameState();
    const int count = data.getBigLevelNumForMap(data.getMapLayerType());
    int reached = 0;
    for (int index = 0; index < count; ++index) {
        reached += lobby::playerLevel() >= data.getBigLevelIdxInfo(index) ? 1 : 0;
    }
    const LobbyFields& flags = data.lobby;
    for (const bool present : {flags.hasPromotionTile, flags.trialMachineShown, flags.hasCarouselTile,
                               flags.hasQuestTile, flags.hasCollectTile}) {
        reached += present ? 1 : 0;
    }
    return reached;
}

// Repairs the seam of the ring after an insertion, so call it once the catalogue has grown, as
// normalLevel has to wrap at the new size. With starts 1 and 15 in 20 tiles, one more tile makes
// the place six before the first 16; it differs from 15 by the one inserted, so the second start
// becomes 16. Starts already six apart stay, and a zero start means there is nothing to repair.
void XJScrollViewLayer::insertBeforeUpdateFirstLevel(int inserted) {
    auto& [first, second] = lobby::gameState().lobby.savedFirstLevel;
    if (first == 0 || second == 0) {
        return;
    }
    const int before = normalLevel(first - MainMenuSceneScrollLayer::kShown);
    const int after = normalLevel(first + MainMenuSceneScrollLayer::kShown);
    if (std::abs(before - second) == inserted) {
        second = before;
    } else if (std::abs(after - second) == inserted) {
        second = after;
    }
}

bool XJScrollViewLayer::hasTile(int tileId) const {
    return tileOf(tileId) != nullptr;
}

// The catalogue keeps ownership, so the pointer is good only while the tile stays in it. Null when
// no tile has the id.
NormalLevelLayer* XJScrollViewLayer::tileOf(int tileId) const {
    const auto& tiles = catalogue();
    const auto found =
        std::ranges::find_if(tiles, [tileId](const auto& tile) { return tile->getLevelIdex() == tileId; });
    return found == tiles.end() ? nullptr : found->get();
}

// A null tile is ignored, and a position past the end becomes the end, so index 1 works on an
// empty catalogue too.
void XJScrollViewLayer::insertTile(NormalLevelLayer* tile, std::size_t at) {
    if (!tile) {
        return;
    }
    auto& tiles = catalogue();
    tiles.insert(tiles.begin() + static_cast<std::ptrdiff_t>(std::min(at, tiles.size())), tile);
    noteCatalogueSize();
}

// Leaves the noted size as it was, which is how onEnter learns that the catalogue shrank.
void XJScrollViewLayer::removeTile(int tileId) {
    std::erase_if(catalogue(), [tileId](const auto& tile) { return tile->getLevelIdex() == tileId; });
}

void XJScrollViewLayer::updateCarouseNode() {
    if (!hasTile(TileId::kCarousel)) {
        insertTile(
            NormalLevelLayer::create(nullptr, "Orchard_CarouselNode_1", "CarouselNode_1", TileId::kCarousel),
            0);
        lobby::gameState().lobby.hasCarouselTile = true;
    }
}

// Acts only when the tile's presence and the event's state disagree, so repeated calls add no
// second tile. Each new entry goes in at 1, pushing earlier ones back: the collect tile ends up
// ahead of a quest tile added before it.
void XJScrollViewLayer::updateEventNode(int tileId, bool running, bool& flag, const char* layout,
                                        const char* nodeName) {
    if (!hasTile(tileId) && running) {
        const auto before = static_cast<int>(catalogue().size());
        insertTile(NormalLevelLayer::create(nullptr, layout, nodeName, tileId), 1);
        insertBeforeUpdateFirstLevel(before);
        flag = true;
    } else if (hasTile(tileId) && !running) {
        removeTile(tileId);
        flag = false;
    }
}

void XJScrollViewLayer::updateQuestNode() {
    const LobbyEvent& event = LobbyEvent::quest();
    // An event without an isRunning function counts as not running.
    updateEventNode(event.tileId, event.isRunning && event.isRunning(), lobby::gameState().lobby.hasQuestTile,
                    event.layoutFile, event.nodeName);
}

void XJScrollViewLayer::updateSnakeLadderNode() {
    // The quest and the board share one mark.
    const LobbyEvent& event = LobbyEvent::snakeLadder();
    updateEventNode(event.tileId, event.isRunning && event.isRunning(), lobby::gameState().lobby.hasQuestTile,
                    event.layoutFile, event.nodeName);
}

void XJScrollViewLayer::updateCollectActivityNode() {
    const LobbyEvent& event = LobbyEvent::collect();
    updateEventNode(event.tileId, event.isRunning && event.isRunning(),
                    lobby::gameState().lobby.hasCollectTile, event.layoutFile, event.nodeName);
}

void XJScrollViewLayer::updateOneTimePassLevelInfo() {
    LevelInfoManager& levels = *LevelInfoManager::SharedLevelInfoManager();
    if (hasTile(TileId::kTrialMachine) && levels.getDynamicLevelInfo().empty()) {
        removeTile(TileId::kTrialMachine);
        return;
    }
    const int level = lobby::playerLevel();
    // The trial is offered from level 40 up to, but not including, iOneTimePassLevel: with 60
    // there, levels 40 to 59. Outside that range a tile already present is left alone.
    if (!TrialMachine::hasPicture() || levels.getDynamicLevelInfo().empty() || level < kFirstTrialLevel ||
        level >= levels.iOneTimePassLevel) {
        return;
    }
    if (!hasTile(TileId::kTrialMachine)) {
        noteCatalogueSize();
        TrialMachine::startPasses();
        insertBeforeUpdateFirstLevel(1);
        lobby::gameState().lobby.trialMachineShown = true;
    }
}

void XJScrollViewLayer::displayPromStatus() {
    startPromotion(true);
}

void XJScrollViewLayer::enablePromBtn() {
    startPromotion(false);
}

// Starts the rotation at most once, guarded by m_promotionRotating, since entering and the enable
// message both lead here. It needs a record with flag 1 whose version equals the stored number,
// and a player who has never bought unless forceFlag is set. The first picture comes at once and
// the timer brings the later ones.
void XJScrollViewLayer::startPromotion(bool askInstalled) {
    if (askInstalled) {
        CsvUtil::sharedCsvUtil()->updateDownPromFileInfo();
    }
    if (!lobby::mayPromoteOtherGames()) {
        removePromInfo();
        return;
    }
    const DownloadCsvInfoTag& record = CsvUtil::sharedCsvUtil()->getPromotionInfo();
    const bool allowed = !lobby::hasEverBought() || record.forceFlag != 0;
    if (allowed && record.flag == 1 && !m_promotionRotating &&
        record.version == lobby::settings().getInt(kPromMd5Key, 0)) {
        m_promotionRotating = true;
        changePromPic();
        schedule(&XJScrollViewLayer::changePromPic, kPromotionInterval);
    } else if (!allowed) {
        removePromInfo();
    }
}

// Steps to the next app that is not installed and shows it, one a turn. With three apps, index 2
// and only app 0 installed, it passes over 0 and shows 1. With no apps the loop does not run, so
// the modulo never divides by zero.
void XJScrollViewLayer::changePromPic() {
    DownloadCsvInfoTag& record = CsvUtil::sharedCsvUtil()->getPromotionInfo();
    const std::size_t apps = record.ccbNames.size();
    // Each app is looked at once a turn.
    for (std::size_t tried = 0; tried < apps; ++tried) {
        record.currentIndex = static_cast<int>((static_cast<std::size_t>(record.currentIndex) + 1) % apps);
        const auto app = static_cast<std::size_t>(record.currentIndex);
        const auto installed = static_cast<std::size_t>(std::ranges::count(record.installedBits, true));
        if (installed >= apps) {
            unschedule(&XJScrollViewLayer::changePromPic);
            return;
        }
        // With a single app left there is nothing to alternate with, so the timer stops, but this
        // turn still goes on to show it.
        if (apps - installed == 1) {
            unschedule(&XJScrollViewLayer::changePromPic);
        }
        if (app < record.installedBits.size() && record.installedBits[app]) {
            continue;
        }
        const std::string& layout = record.ccbNames[app];
        // Without its layout on disk the turn ends and the present tile stays. The index has
        // already moved on, so a later turn tries the next app.
        if (!engine::Files::isFile(engine::Files::shared().writablePath() + layout)) {
            return;
        }
        const std::string nodeName = "Prom_" + record.zipNames[app];
        if (!hasTile(TileId::kPromotion)) {
            insertTile(NormalLevelLayer::create(nullptr, layout, nodeName, TileId::kPromotion), 1);
            insertBeforeUpdateFirstLevel(1);
            lobby::gameState().lobby.hasPromotionTile = true;
        } else if (apps - installed == 1) {
            // The one app left stays; its tile plays on.
            if (NormalLevelLayer* shown = tileOf(TileId::kPromotion)) {
                shown->playTimeline(kDefaultTimeline);
            }
        } else {
            // Removal has to come first, because it erases by id and would take the new tile too.
            // The catalogue ends at its former size, so the saved starts need no change and the
            // pages only reload their promotion anchors.
            removeTile(TileId::kPromotion);
            insertTile(NormalLevelLayer::create(nullptr, layout, nodeName, TileId::kPromotion), 1);
            for (int k = 0; k < 2; ++k) {
                if (page(k)) {
                    page(k)->reloadPromCCB();
                }
            }
        }
        return;
    }
}

void XJScrollViewLayer::removePromInfo() {
    // A player who has never bought keeps the tile even when a caller asks for its removal. The
    // zeros drop starts that were counted with the tile in place.
    if (hasTile(TileId::kPromotion) && lobby::hasEverBought()) {
        removeTile(TileId::kPromotion);
        lobby::gameState().lobby.savedFirstLevel = {0, 0};
    }
}

void XJScrollViewLayer::startDownLoad() {
    // Takes the machine from the last touched tag in the game state, so that tag must be set
    // before the start message is sent.
    MachineGate::lobby().startDownload(lobby::gameState().getCurrTouchLevelIdxTag());
    engine::post(LobbyMessage::kPagedDownloadStarted);
}

void XJScrollViewLayer::donwLoadOver(const engine::Payload& download) {
    engine::post(LobbyMessage::kPagedDownloadOver, download);
}

void XJScrollViewLayer::openStarLayer(const engine::Payload& machine) {
    if (StarLayer* stars = StarLayer::create(this, machine.asInt(0))) {
        // Takes the first page's height off the layer's own: 100 with the page at 30 gives 70.
        stars->setY(stars->y() - (page(0) ? page(0)->y() : 0));
        addChild(stars);
    }
}
