/*
 * Lays out the lobby's machines in a row after the carousel and the running events, fills the row
 * with tiles and turns taps into entering a machine. `initNodeLevelUi` first makes empty
 * containers, one for each node index in use, and `initLayerLevelCCB` then hangs a
 * `LevelNodeEnter` in each. Loading does both; entering repeats only the filling, which skips
 * tiles that exist. A tapped tag passes through `levelSprClick`, where the board may stop it
 * before the gate enters the machine.
 */
#include "lobby/list/MainMenuLabelScrollLayer.h"

#include "dialogs/CoverLayer.h"
#include "jackpots/JackPotCenter.h"
#include "lobby/CarouselManager.h"
#include "lobby/CarouselNode.h"
#include "lobby/LobbyEvents.h"
#include "lobby/LobbyMessages.h"
#include "lobby/LobbyServices.h"
#include "lobby/NormalLevelLayer.h"
#include "lobby/TrialMachine.h"
#include "lobby/list/LevelNodeEnter.h"
#include "minigames/LobbyMiniGames.h"
#include "net/DownloadLayer.h"
#include "net/UserBehaviorAnalyze.h"
#include "state/LevelInfoManager.h"
#include "tables/CsvUtil.h"
#include "util/BaseUtil.h"

#include <climits>

#include <fmt/format.h>

namespace {

/// A touch that travels this far scrolls the list instead.
constexpr float kTapDistance = 20;
/// Room before the first column: a half of a wide machine's, or of any other.
constexpr float kLeadWide = 308;
constexpr float kLead = 180;
/// The room that each column takes, and the offset of a wide column's middle.
constexpr float kColumn = 308;
constexpr float kWideColumn = 512;
constexpr float kWideStep = 436;
constexpr float kWideShift = 128;
/// Between an entrance and the one before it.
constexpr float kEntranceGap = 52;
constexpr int kWide = 2;

constexpr const char* kMapPointSound = "sound_map_point.mp3";
constexpr float kLayerOffset = 700;

/// A layout's root that has no size of its own is as wide as its widest part.
float widthOf(const engine::Node& node) {
    // Children count by the width of their bounds alone, wherever they stand; a root with a width
    // of its own keeps at least that.
    float widest = node.width();
    for (const auto& child : node.children()) {
        widest = std::max(widest, child->bounds().size.width);
    }
    return widest;
}

} // namespace

MainMenuLabelScrollLayer* MainMenuLabelScrollLayer::create(engine::Node* owner) {
    engine::registerLoader<MainMenuLabelScrollLayer>("main_menu_label_scroll_layer");
    return engine::loadLayout<MainMenuLabelScrollLayer>("Orchard_MainMenuLabelScrollLayer",
                                                        dynamic_cast<engine::LayoutOwner*>(owner));
}

MainMenuLabelScrollLayer::MainMenuLabelScrollLayer() : m_board(*this, MachineGate::lobby()) {}

void MainMenuLabelScrollLayer::bind(engine::LayoutBinder& layout) {
    layout.member("node_level_ui", m_start);
    layout.member("node_carousel", m_carouselHolder);
    // The promotion and its button are bound in the first world only.
    if (lobby::gameState().getMapLayerType() == 0) {
        m_promotion.bind(layout);
        layout.callback("level_btn", &m_promotion, &PromotionSlot::levelButton);
    }
    // Holders and tiles are kept in the order of `LobbyEvent::all()`, so one index serves an
    // event, its holder and its tile. `addEntrance` and `onTouchEnded` rely on it.
    for (std::size_t index = 0; index < LobbyEvent::all().size(); ++index) {
        layout.member(LobbyEvent::all()[index].holder, m_eventHolders[index]);
    }
    layout.optionalMember("btn_scratch", m_scratchButton);
    layout.optionalMember("World_Node", m_worldColumn);
    layout.optionalMember("world_name", m_worldName);
    layout.optionalMember("btn_next_world", m_nextWorld);
    layout.optionalMember("btn_before_world", m_previousWorld);
    layout.callback("transfer_next_btn", this, &MainMenuLabelScrollLayer::transferNextLayerButton);
    layout.callback("transfer_before_btn", this, &MainMenuLabelScrollLayer::transferBeforeLayerButton);
    layout.callback("scratch_card", [this] {
        LobbyMiniGames::retireScratchCardHint(this);
        engine::post(LobbyMessage::kOpenScratchCards);
    });
}

/// The tiles are made with the strip, in their looks of the moment, since the scene change fades the lobby in
/// before it enters; entering takes its steps as ever, and finds them made.
void MainMenuLabelScrollLayer::onNodeLoaded() {
    JackPotCenter::getInstance();
    initNodeLevelUi();
    // `m_firstColumnX` is known only once the carousel and the entrances have been laid out, so
    // this has to follow `initNodeLevelUi`.
    m_promotion.setPlace(m_firstColumnX, m_carouselHolder ? m_carouselHolder->y() : 0);
    initLayerLevelCCB();
    m_board.redrawAll();
}

void MainMenuLabelScrollLayer::onEnter() {
    enableTouches(lobby::kTouchPriority, false);
    observe(DownloadLayer::kMsgStartDownload, [this] { m_board.starDownload(); });
    observe(LobbyMessage::kEnablePromotion, [this] { m_promotion.enablePromBtn(); });
    observe(CoverLayer::kMsgTileTapped, &MainMenuLabelScrollLayer::reciveCoverLayerClick);
    lobby::gameState().setLevelInitOk();
    // Adds only what loading did not make: a machine whose tag its column already knows is passed
    // over.
    initLayerLevelCCB();
    m_promotion.displayPromStatus();
    m_board.gate().checkAndUncompress();
    updataLevelScrollView();
    LobbyMiniGames::addScratchCardHint(this, m_scratchButton);
    if (!lobby::isGuideFinished()) {
        // A delay of 0 leaves the measuring to the scheduler, after this method has finished its
        // steps, the scroll view's update among them.
        scheduleOnce(&MainMenuLabelScrollLayer::initGuideSlotPosAndScale, 0);
    }
}

void MainMenuLabelScrollLayer::initGuideSlotPosAndScale() {
    DataCenter& data = lobby::gameState();
    const LevelInfoManager& catalogue = *LevelInfoManager::SharedLevelInfoManager();
    for (int tag = firstTag(); tag <= lastTag(); ++tag) {
        const std::string key = data.getCsvNameByTag(tag, true);
        const NormalLevelLayer* tile = m_board.tile(tag);
        // The guide gets a place and a scale only for machines that have a tile on the board and
        // that the catalogue lists as needing no download.
        if (tile && catalogue.getNotNeedDownLoadLevel(key)) {
            data.setGuidePos(key, tile->worldPosition());
            data.setGuideScale(key, tile->scale());
        }
    }
}

void MainMenuLabelScrollLayer::reciveCoverLayerClick(const engine::Payload& place) {
    // The guide leads into one machine a run; later taps on its cover are the player's own.
    LobbyFields& lobby = lobby::gameState().lobby;
    // Sets the flag and gives its old value in one step: the first tap finds false and goes on,
    // and each later one returns here.
    if (std::exchange(lobby.guideCoverTouched, true)) {
        return;
    }
    lobby.guideStep = 1;
    levelSprClick(place.asInt());
}

void MainMenuLabelScrollLayer::displayOneTimesPassLevel() {
    if (lobby::gameState().lobby.trialMachineShown &&
        !LevelInfoManager::SharedLevelInfoManager()->getDynamicLevelInfo().empty()) {
        TrialMachine::startPasses();
    }
}

void MainMenuLabelScrollLayer::setLayerPosition(engine::Vec2 point) {
    // Only x counts: a point at x 200 puts the strip at 700 - 200 = 500, and its y is always 0.
    setPosition(kLayerOffset - point.x, 0);
}

void MainMenuLabelScrollLayer::playMapLevelDownSound() {
    sound().playEffectMusic(kMapPointSound);
}

void MainMenuLabelScrollLayer::transferNextLayerButton() {
    lobby::turnWorld(1);
}

void MainMenuLabelScrollLayer::transferBeforeLayerButton() {
    lobby::turnWorld(-1);
}

int MainMenuLabelScrollLayer::firstTag() {
    return LevelMap::getFirstTagOfMap(lobby::gameState().getMapLayerType());
}

void MainMenuLabelScrollLayer::initNodeLevelUi() {
    // From here on `running.x` is the right end of what has been laid out, and each part that is
    // added moves it on.
    engine::Vec2 running = m_start ? m_start->position() : engine::Vec2{};
    CarouselManager::getInstance()->initCarouse();
    if (auto* carousel = m_carouselHolder ? CarouselNode::create(this) : nullptr) {
        m_carouselHolder->addChild(carousel, 1, TileId::kCarousel);
        // Half the width is enough, as the carousel is taken to stand with its middle at the
        // start.
        running.x += widthOf(*carousel) / 2;
    }
    for (const LobbyEvent& event : LobbyEvent::all()) {
        // An event without a test of its own counts as not running.
        if (event.isRunning && event.isRunning()) {
            addEntrance(event, running);
        }
    }
    // Kept before the machines move `running.x` further; the promotion is placed by it.
    m_firstColumnX = running.x;

    DataCenter& data = lobby::gameState();
    CsvUtil& tables = *CsvUtil::sharedCsvUtil();
    // Two positions run side by side: `column` is where the next container goes, while `running.x`
    // adds up the width of the strip.
    float column = 0;
    for (int pass = 0; pass <= lastTag() - firstTag(); ++pass) {
        const std::string name = data.getCsvNameByTag(firstTag() + pass, true);
        const LevelInfoConfig& record = tables.getLevelInfoConfig(name);
        // The lead depends on the first row's size and is added even if that row is then skipped,
        // because the later columns start from it.
        if (pass == 0) {
            running.x += record.size == kWide ? kLeadWide : kLead;
            column = running.x;
        }
        tables.setCurrLevelAddlinkTopStatus(record.linkStartLevel, false);
        const int slot = record.nodeIndex;
        // A slot that is taken means a second small machine in the same column: it gets no
        // container and adds no width, and `initLayerLevelCCB` puts its tile into the first one's.
        // Rows that are not valid, or whose index is out of range, take no room either.
        if (!record.isValid || slot < 0 || slot >= std::ssize(m_containers) || m_containers[slot]) {
            continue;
        }
        auto* container = engine::create<engine::Node>();
        // A wide column needs 128 more before its middle, which the first one already has in its
        // lead (308 against 180). With the start at 0, a normal column stands at 180, a wide one
        // after it at 180 + 308 + 128 = 616, and the next at 616 + 436 = 1052.
        if (pass != 0 && record.size == kWide) {
            column += kWideShift;
        }
        container->setPosition(column, running.y);
        if (record.size == kWide) {
            running.x += kWideColumn;
            column += kWideStep;
        } else if (record.size == 0 || record.size == 1) {
            running.x += kColumn;
            column += kColumn;
        }
        // Earlier columns draw above later ones.
        addChild(container, INT_MAX - pass,
                 name == NormalLevelLayer::kComingSoonName ? TileId::kComingSoon : slot);
        // The coming-soon container is stored like the others; its special tag is what keeps
        // `entry` from giving its column to taps and searches.
        m_containers[slot] = container;
    }
    if (lobby::worldCount() > 1 && m_worldColumn) {
        // The world switch stands where the next normal column would, and takes the room of one.
        addWorldColumn(column);
        running.x += kColumn;
    } else if (m_worldColumn) {
        m_worldColumn->setVisible(false);
    }
    // Never narrower than the screen, even with few machines.
    setSize({std::max(running.x, BaseUtil::screenW()), height()});
}

void MainMenuLabelScrollLayer::addWorldColumn(float x) {
    const int world = lobby::gameState().getMapLayerType();
    const int worlds = lobby::worldCount();
    m_worldColumn->setX(x);
    if (m_worldName) {
        // Worlds count from 0 and the player reads them from 1: world 0 of 3 shows "WORLD 1 OF 3",
        // with the next button and without the previous one.
        m_worldName->setText(fmt::format("WORLD {} OF {}", world + 1, worlds));
    }
    if (m_nextWorld) {
        m_nextWorld->setVisible(world + 1 < worlds);
    }
    if (m_previousWorld) {
        m_previousWorld->setVisible(world > 0);
    }
}

void MainMenuLabelScrollLayer::addEntrance(const LobbyEvent& event, engine::Vec2& running) {
    // The index comes from the event's address, so `event` must be the element of
    // `LobbyEvent::all()` itself; a copy would give a meaningless index.
    const auto index = static_cast<std::size_t>(&event - LobbyEvent::all().data());
    engine::Node* holder = m_eventHolders[index];
    NormalLevelLayer* tile = holder ? event.createTile() : nullptr;
    // An event without a holder or a tile leaves `running` untouched, so no gap opens for it.
    if (!tile) {
        return;
    }
    tile->showQuestTime();
    holder->addChild(tile, 0, event.tileId);
    m_eventTiles[index] = tile;
    const float half = tile->width() / 2;
    // The holder marks the tile's middle. With the right end at 500 and a tile 200 wide, it goes
    // to 500 + 52 + 100 = 652, and the new right end is 752.
    holder->setX(running.x + kEntranceGap + half);
    running.x = holder->x() + half;
}

void MainMenuLabelScrollLayer::initLayerLevelCCB() {
    DataCenter& data = lobby::gameState();
    CsvUtil& tables = *CsvUtil::sharedCsvUtil();
    for (int tag = firstTag(); tag <= lastTag(); ++tag) {
        const std::string name = data.getCsvNameByTag(tag, true);
        const LevelInfoConfig& record = tables.getLevelInfoConfig(name);
        const int slot = record.nodeIndex;
        // The same conditions as in `initNodeLevelUi`, except that the container has to be there
        // already.
        if (!record.isValid || slot < 0 || slot >= std::ssize(m_containers) || !m_containers[slot]) {
            continue;
        }
        engine::Node& container = *m_containers[slot];
        NormalLevelLayer* tile = nullptr;
        // A column carries its slot as its tag, so a second machine of the same slot, or a
        // repeated call, finds it here.
        if (auto* column = container.child<LevelNodeEnter>(slot)) {
            // Rows of one name share their record, and so their tile.
            if (!column->currLevelIndexNode(record.levelIndex)) {
                tile = column->addNewLevelCCB(record);
            }
        } else if (auto* created = LevelNodeEnter::create(record)) {
            container.addChild(created, 0, slot);
            ++m_entryCount;
            // Null if the column could not make its tile; the board is then given nothing.
            tile = created->getNormalLevel(0);
        }
        // The coming-soon tile is shown but stays off the board.
        if (tile && container.tag() != TileId::kComingSoon) {
            m_board.add(record.levelIndex, tile);
        }
    }
}

LevelNodeEnter* MainMenuLabelScrollLayer::entry(int index) const {
    // An index out of range, an empty slot and the coming-soon container all give null, so callers
    // can run over the slots without checks of their own.
    const engine::Node* container =
        index >= 0 && index < std::ssize(m_containers) ? m_containers[index].get() : nullptr;
    return container && container->tag() != TileId::kComingSoon ? container->child<LevelNodeEnter>(index)
                                                                : nullptr;
}

LevelNodeEnter* MainMenuLabelScrollLayer::columnOf(int tag) const {
    for (int index = 0; index < std::ssize(m_containers); ++index) {
        // Searches slot by slot; a tag that only the coming-soon column holds is not found.
        if (LevelNodeEnter* column = entry(index); column && column->currLevelIndexNode(tag)) {
            return column;
        }
    }
    return nullptr;
}

void MainMenuLabelScrollLayer::onTouchEnded(const engine::Touch& touch) {
    // The strip can reach beyond the visible list, so a touch outside the list's rectangle is
    // ignored, as is one that travelled far enough to be a scroll.
    if (!lobby::gameState().lobby.lobbyScrollRect.contains(touch.location) ||
        !lobby::isTap(touch, kTapDistance)) {
        return;
    }
    for (int index = 0; index < std::ssize(m_containers); ++index) {
        const LevelNodeEnter* column = entry(index);
        // Machines are asked before events, and the first hit ends the search, so one tap never
        // starts two things.
        if (const int tag = column ? column->getClickLevelNodeIndex(touch) : -1; tag != -1) {
            levelSprClick(tag);
            return;
        }
    }
    for (std::size_t index = 0; index < m_eventTiles.size(); ++index) {
        if (lobby::isTouched(m_eventTiles[index].get(), touch)) {
            LobbyEvent::all()[index].click();
            return;
        }
    }
}

void MainMenuLabelScrollLayer::levelSprClick(int tag) {
    // The board has the first word: when it gives false, the tap ends here, and neither the report
    // nor the entering follows.
    if (!m_board.answerLobbyTap(tag)) {
        return;
    }
    // The second label of the list is the favourites'.
    if (lobby::gameState().lobby.lobbyListMode == 1) {
        lobby::gameState().getUserBehaviorAnalyze()->sendFavoriteInfo("Enter", m_board.gate().levelKey(tag));
    }
    m_board.gate().enter(tag);
}

// Moves the machine columns and the world switch together; the carousel and the entrances stay.
// The strip grows by the same x, so a shift of 100 turns a width of 3000 into 3100, and the scroll
// view around it is told. The y of the shift moves the columns but leaves the height.
void MainMenuLabelScrollLayer::reloadLevelNodePos(engine::Vec2 shift) {
    for (const auto& container : m_containers) {
        if (container) {
            container->setPosition(container->position() + shift);
        }
    }
    if (m_worldColumn) {
        m_worldColumn->setPosition(m_worldColumn->position() + shift);
    }
    setSize({width() + shift.x, height()});
    if (auto* view = dynamic_cast<CustomScrollViewLayer*>(parent())) {
        view->setScrollLayerWidth(width());
    }
}

engine::Vec2 MainMenuLabelScrollLayer::getNodeUIPosByID(int index) {
    // An index out of range, or a slot without a container, gives {0, 0}.
    return index >= 0 && index < std::ssize(m_containers) && m_containers[index]
               ? m_containers[index]->position()
               : engine::Vec2{};
}
