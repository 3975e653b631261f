/*
 * Runs the tournament panel on a machine's screen: it draws the pool, the rows around the player
 * and the prizes, and moves the player to another machine of the same tournament. Loading the
 * layout fixes the tournament's id and the list of rooms, on which the later refreshes rely. While
 * the node is entered, notifications redraw the figures and the room icons. A touch on a room
 * leads through levelSprClick either to a download, whose tile is passed on through the game
 * state, or to enterRoom, which leaves the present machine before it loads the next.
 */
#include "tournaments/TournamentGameNode.h"
#include "machine/screen/ScreenRow.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MessageBox.h"
#include "jackpots/JackPotCenter.h"
#include "jackpots/JackpotTable.h"
#include "lobby/MachineGate.h"
#include "machine/MachineServices.h"
#include "machine/screen/MachineExit.h"
#include "net/DownloadLayer.h"
#include "net/DownloadResourceClass.h"
#include "quests/QuestDataManager.h"
#include "state/LevelInfoManager.h"
#include "tables/CsvUtil.h"
#include "tournaments/NewTournamentLayer.h"
#include "tournaments/TournamentLabels.h"
#include "tournaments/TournamentManager.h"
#include "util/BaseUtil.h"
#include "util/GlobalSchedule.h"

using namespace machine;
using TournamentLabels::ScaleStep;
using TournamentLabels::showAmount;

namespace {

// The values are the tags that onPress reads from the pressed buttons, so they have to agree with
// the layout.
enum class Button { Open = 0, List = 1, Close = 3, Bell = 4 };

constexpr int kTouchPriority = 2;
// Tags by which showMark replaces its marks on an icon. levelSprClick also looks for the lock by
// its tag.
constexpr int kCoverTag = 999;
constexpr int kLockTag = 1999;
// The rooms are the lobby's tiles, also on a machine entered from the VIP room, whose list holds other
// machines at the same places: a room is fetched, marked and entered by the lobby's list, as it is shown.
constexpr int kLobby = static_cast<int>(eSceneId::Lobby);

// No step starts at zero: a pool under 1,000,000 keeps the scale that the label already has.
constexpr ScaleStep kPoolScales[] = {{100'000'000'000, 0.55f},
                                     {1'000'000'000, 0.6f},
                                     {100'000'000, 0.7f},
                                     {10'000'000, 0.8f},
                                     {1'000'000, 0.9f}};
// The steps run from the largest down, as showAmount takes the first that fits: 250,000 gets 0.7.
// The zero step brings a label back to full size when a small score follows a large one.
constexpr ScaleStep kScoreScales[] = {{100'000'000'000, 0.3f}, {10'000'000'000, 0.35f}, {1'000'000'000, 0.4f},
                                      {100'000'000, 0.45f},    {10'000'000, 0.5f},      {1'000'000, 0.55f},
                                      {100'000, 0.7f},         {10'000, 0.8f},          {0, 1}};
constexpr ScaleStep kPrizeScales[] = {{1'000'000'000, 0.45f},
                                      {100'000'000, 0.5f},
                                      {10'000'000, 0.55f},
                                      {1'000'000, 0.6f},
                                      {100'000, 0.7f},
                                      {10'000, 0.8f},
                                      {0, 1}};
// Between a prize's coin and its amount, whose outlined digits reach past their box.
constexpr float kCoinGap = 6;

TournamentManager& tournaments() {
    return *TournamentManager::instance();
}

bool isInQuest() {
    return QuestDataManager::getInstance()->getIsQuestScene();
}

/// A machine that was opened without the lobby finds the tiles' states unset.
/// Nor does anything but the lobby's tiles mark a machine playable once the panel has downloaded it.
TagTouchLevelBtnStatus statusOf(int tile) {
    using enum TagTouchLevelBtnStatus;
    const TagTouchLevelBtnStatus status = gameState().getTouchLevelBtnStatus(tile, kLobby);
    const LEVEL_DOWNLOAD_STATUS download = gameState().getDownloadStatusForTag(tile, kLobby);
    const bool isMissing = download == LEVEL_DOWNLOAD_STATUS::NotDownloaded;
    // A tile marked Downloading is settled once the download's own status says otherwise: Ready
    // makes it Playable, NotDownloaded makes it NeedsDownload, so that it can be pressed again.
    // The result is written back for the next reader.
    if (status == Downloading && (isMissing || download == LEVEL_DOWNLOAD_STATUS::Ready)) {
        const TagTouchLevelBtnStatus settled = isMissing ? NeedsDownload : Playable;
        gameState().setTouchLevelBtnStatusForTag(settled, tile, kLobby);
        return settled;
    }
    // Here the stored mark stays as it is: a Playable tile without its files is only reported as
    // NeedsDownload.
    return status == Playable && isMissing ? NeedsDownload : status;
}

void showMark(engine::Node& icon, int tag, std::string_view picture, bool shown) {
    constexpr int kMarkZOrder = 5;
    // Removing first keeps repeated refreshes from stacking marks, and is also how a mark goes
    // away when shown is false.
    icon.removeChildByTag(tag);
    if (shown) {
        auto* mark = engine::create<engine::Sprite>(picture);
        mark->setPosition(icon.size().center());
        icon.addChild(mark, kMarkZOrder, tag);
    }
}

} // namespace

// Returns null when the layout does not load. The screen is set after loading, so whatever runs
// during the load must not use m_screen.
TournamentGameNode* TournamentGameNode::create(GameMainLayer& screen) {
    auto* panel =
        engine::loadLayoutAs<TournamentGameNode>("TournamentGameNode", "Orchard_TournamentGameNode");
    if (panel) {
        panel->m_screen = &screen;
    }
    return panel;
}

void TournamentGameNode::bind(engine::LayoutBinder& layout) {
    layout.member("menu_notification", m_bellMenu);
    layout.member("lab_prizepool", m_pool);
    layout.member("spr_prize", m_prizeButton);
    layout.member("spr_change", m_roomButton);
    // Each pattern with braces fills a whole array, and one index stands for the same row in all
    // the arrays of a table.
    layout.members("spr_player{}", m_rows);
    layout.members("lab_name{}", m_names);
    layout.members("lab_playwin{}", m_scores);
    layout.members("lab_rank{}", m_places);
    layout.members("lab_th{}", m_suffixes);
    layout.members("lab_list{}", m_prizes);
    layout.members("spr_coin{}", m_prizeCoins);
    layout.members("spr_icon{}", m_roomIcons);
    layout.member("node_room_note", m_roomNote);
    layout.callback("onPress", this, &TournamentGameNode::onPress);
}

void TournamentGameNode::onNodeLoaded() {
    // The id comes first, because both the figures and the search for rooms ask the manager with
    // it.
    m_tournamentId = tournaments().getTournamentId(levelKey());
    // Read before any figure is drawn: showRank shifts a zero score, and a position taken later
    // could include that shift.
    m_scoreX = m_scores.front()->x();
    initAllTournamentData();
    findRooms();
    // Also stores the value it has just read, so a missing setting becomes an explicit true.
    setAnnouncements(settings().getBool(Tournament::kNotificationKey, true));
    if (isInQuest()) {
        m_roomButton->setPicture("Orchard_tournament_menu_disabled.png");
    }
}

void TournamentGameNode::onEnter() {
    enableTouches(kTouchPriority);
    // levelSprClick posts this same message, so a room pressed here starts its download through
    // the observer.
    observe(DownloadLayer::kMsgStartDownload, &TournamentGameNode::starDownload);
    observe(DownloadResourceClass::kMsgDone, &TournamentGameNode::initChangeRoomData);
    observe(DownloadResourceClass::kMsgFailed, &TournamentGameNode::initChangeRoomData);
    observe(GlobalSchedule::kMsgTournamentNodeUi, &TournamentGameNode::initAllTournamentData);
}

void TournamentGameNode::onExit() {
    engine::post("tournament_change_room");
    unobserveAll();
}

// ---- Buttons and tabs.

void TournamentGameNode::btnClickeGameLayerNode() {
    setOpen(!m_isOpen);
}

void TournamentGameNode::setOpen(bool open) {
    m_isOpen = open;
    // Forgetting the tab both ways makes the first press after reopening push a tab out instead of
    // pulling one in.
    m_tab = Tab::None;
    playTimeline(open ? "pull" : "idle");
}

void TournamentGameNode::onPress(engine::Node* button) {
    playClickSound();
    switch (static_cast<Button>(button->tag())) {
    case Button::Open:
        return setOpen(true);
    case Button::Close:
        return setOpen(false);
    case Button::List:
        // The list is added to the panel's parent, without its results button.
        NewTournamentLayer::open(parent())->hideResults();
        return;
    case Button::Bell:
        // Turns the stored value round, not a copy in the panel. Only a press flushes the
        // settings; the call at loading does not.
        setAnnouncements(!settings().getBool(Tournament::kNotificationKey, true));
        settings().flush();
    }
}

void TournamentGameNode::setAnnouncements(bool on) {
    settings().setBool(Tournament::kNotificationKey, on);
    engine::MenuItem* bell = m_bellMenu->item(Button::Bell);
    bell->setPicture(on ? "notification1_up.png" : "notification2_up.png");
    bell->setPressedPicture(on ? "notification1_down.png" : "notification2_down.png");
}

void TournamentGameNode::toggleTab(Tab tab) {
    playClickSound();
    // With no tab out, a press on the prizes sets Prizes and plays "prizepush"; a second press
    // sets None and plays "prizepull". A press on the rooms while the prizes are out plays just
    // "roompush".
    m_tab = m_tab == tab ? Tab::None : tab;
    playTimeline(fmt::format("{}{}", tab == Tab::Prizes ? "prize" : "room", m_tab == tab ? "push" : "pull"));
}

bool TournamentGameNode::onTouchBegan(const engine::Touch& touch) {
    constexpr float kPressedScale = 0.9f;
    // While the panel is put away, the machine's row decides the answer. Once it is out, every
    // touch is answered with true, wherever it lands.
    if (!m_isOpen) {
        return !screenRow().touchesBehindTournamentPanel;
    }
    for (const Room& room : m_rooms) {
        room.icon->setScale(room.icon->containsWorldPoint(touch.location) ? kPressedScale : 1);
    }
    return true;
}

void TournamentGameNode::onTouchEnded(const engine::Touch& touch) {
    if (!m_isOpen) {
        return;
    }
    // All icons go back to full size, since the finger may have left the one that it shrank.
    for (const Room& room : m_rooms) {
        room.icon->setScale(1);
    }
    if (m_prizeButton->containsWorldPoint(touch.location)) {
        // The amounts are refreshed before the tab moves, so that it slides out with current
        // prizes.
        initPrizeListData();
        toggleTab(Tab::Prizes);
    } else if (m_roomButton->containsWorldPoint(touch.location)) {
        // In a quest the button does nothing, which matches the disabled picture from
        // onNodeLoaded.
        if (!isInQuest()) {
            toggleTab(Tab::Rooms);
            initChangeRoomData();
        }
    } else if (m_tab == Tab::Rooms) {
        // Icons react only while their tab is out. The first hit ends the search, so one touch
        // enters one room at most.
        for (const Room& room : m_rooms) {
            if (room.icon->containsWorldPoint(touch.location)) {
                return levelSprClick(room);
            }
        }
    }
}

// ---- The figures.

void TournamentGameNode::initAllTournamentData() {
    initPrizeListData();
    showAmount(*m_pool, tournaments().getPrizePool(m_tournamentId), kPoolScales);
    // getRankUi sorts the robots before it picks the rows, so each refresh shows the present
    // order.
    const Tournament::Window window = tournaments().getRankUi(m_tournamentId);
    for (std::size_t row = 0; row < window.size(); ++row) {
        showRank(row, window[row]);
    }
}

void TournamentGameNode::showRank(std::size_t row, const Rank& rank) {
    constexpr float kZeroScoreShift = 50;
    showAmount(*m_scores[row], rank.score, kScoreScales);
    // Set from the stored position, not moved from the current one, so repeated refreshes do not
    // add up. All rows share the x of the first.
    m_scores[row]->setX(m_scoreX + (rank.score == 0 ? kZeroScoreShift : 0));
    m_names[row]->setText(rank.name);
    m_rows[row]->setPicture(rank.isRobot ? "Orchard_tournament_rank_bg1.png"
                                         : "Orchard_tournament_rank_bg2.png");
    // Places count from zero: place 0 reads "1". The suffix is given the uncounted-up place.
    m_places[row]->setText(std::to_string(rank.place + 1));
    m_suffixes[row]->setText(BaseUtil::GetRankstrEnd(rank.place, false));
    // Placed after the number has its new text, because the right edge moves when "9" becomes
    // "10".
    m_suffixes[row]->setX(m_places[row]->bounds().maxX());
}

void TournamentGameNode::initPrizeListData() {
    // Without a network the prizes stay as they were last drawn.
    if (!gameState().tournament.networkReachable) {
        return;
    }
    const PrizeList::Amounts prizes = tournaments().getPrizeList(m_tournamentId);
    for (std::size_t bracket = 0; bracket < prizes.size(); ++bracket) {
        showAmount(*m_prizes[bracket], prizes[bracket], kPrizeScales);
        engine::Sprite& coin = *m_prizeCoins[bracket];
        // Moves the coin so that its right edge ends kCoinGap left of the amount. With the coin at
        // x 80, its right edge at 110 and the amount starting at 100, x becomes 80 + 100 - 110 - 6
        // = 64 and the edge 94. A second call then moves it by zero.
        coin.setX(coin.x() + m_prizes[bracket]->bounds().minX() - coin.bounds().maxX() - kCoinGap);
    }
}

// ---- The rooms.

void TournamentGameNode::findRooms() {
    // Tiles count from 1. The limit on rooms also keeps the index into m_roomIcons within its
    // array.
    for (int tile = 1; tile <= gameState().getBigLevelNumForMap(0) && m_rooms.size() < kMostRooms; ++tile) {
        std::string key = gameState().getCsvNameByTag(tile, true, kLobby);
        if (tournaments().getLevelIsExitsTour(key, levelKey(), m_tournamentId)) {
            // The icon is picked before the room is added, so the size is still the new room's own
            // index: the first room gets icon 0.
            m_rooms.push_back({std::move(key), tile, m_roomIcons[m_rooms.size()]});
        }
    }
}

void TournamentGameNode::initChangeRoomData() {
    // Hides every icon first, as a tournament may have fewer rooms than there are icons.
    for (engine::Sprite* icon : m_roomIcons) {
        icon->setVisible(false);
    }
    // The grid fills in reading order, two rooms a row: up to half of it leaves its lower rows empty.
    m_roomNote->setVisible(!m_rooms.empty() && m_rooms.size() <= m_roomIcons.size() / 2);
    for (const Room& room : m_rooms) {
        room.icon->setVisible(true);
        room.icon->setPicture(fmt::format("Orchard_tournament_icon_{}.png", room.levelKey));
        room.icon->setTag(room.tile);
        // statusOf may settle a finished download here, so this repaint both updates the status
        // and takes the cover off.
        showMark(*room.icon, kCoverTag, "Orchard_tournament_icon_zhezhao.png",
                 statusOf(room.tile) == TagTouchLevelBtnStatus::Downloading);
        // The level table counts from zero and the tiles from one: tile 1 is checked against entry
        // 0.
        showMark(*room.icon, kLockTag, "Orchard_tournament_icon_lock.png",
                 gameState().getCurrLevelIdx() < gameState().getBigLevelIdxInfo(room.tile - 1));
    }
}

void TournamentGameNode::levelSprClick(const Room& room) {
    // A room cannot be left while a spin or free spins are under way.
    if (gameState().freeSpin.isInFreeSpin || isFreeSpinning() || gameState().spin.running) {
        return;
    }
    playClickSound();
    // The lock mark stands for the level check made in initChangeRoomData, so the icons must have
    // been drawn before a press counts.
    if (room.icon->child(kLockTag)) {
        return;
    }
    // Recorded before the switch, because starDownload takes its tile from here and not from the
    // message.
    gameState().setCurrTouchLevelIdxTag(room.tile);
    switch (statusOf(room.tile)) {
    case TagTouchLevelBtnStatus::Playable:
        return enterRoom(room.tile);
    case TagTouchLevelBtnStatus::Locked:
        return engine::post("unlock_new_level");
    case TagTouchLevelBtnStatus::NeedsDownload:
        // Marked before the message goes out, so a second press lands in the Downloading case and
        // starts nothing.
        gameState().setTouchLevelBtnStatusForTag(TagTouchLevelBtnStatus::Downloading, room.tile, kLobby);
        return engine::post(DownloadLayer::kMsgStartDownload);
    case TagTouchLevelBtnStatus::Downloading:
        return;
    }
}

void TournamentGameNode::enterRoom(int tile) {
    MachineFields& machine = gameState().machine;
    machine.isJackpotMachine = false;
    machine.gemBetMode = false;
    // The flags of the old machine are already cleared at this point. If the room cannot be left,
    // the director is ended and no other room is tried.
    if (!m_screen->part<MachineExit>().leaveRoomCleanData()) {
        return engine::director().end();
    }
    // Kept before the new table is loaded, so that refuseRoom can put the old name back.
    const std::string leaving = levelKey();
    const std::string key = gameState().getCsvNameByTag(tile, false, kLobby);
    const bool isJackpot = JackPotCenter::getInstance()->isLevelJackpot(key);
    // The gem flag chooses the payout tier, and with it the table that is read.
    machine.gemBetMode = !isJackpot && DataCenter::getIsDiamondLevel(key);
    if (!CsvUtil::sharedCsvUtil()->getCsvForPayoutCtrlOpenLevel(key)) {
        return refuseRoom(leaving, key);
    }
    // Set only after the table has been read: a refused room does not count as a change.
    machine.roomChange = true;
    if (isJackpot) {
        machine.isJackpotMachine = true;
        machine.jackpotTileIndex = tile;
        // The older jackpot machines are entered at a bet that their table offers.
        if (!LevelInfoManager::SharedLevelInfoManager()->getIsNewJackpotLevel(key)) {
            constexpr float kTableScale = 0.8f;
            // The table goes on the panel's grandparent. This branch returns in either case, so
            // the scene is not switched from here for an older jackpot machine.
            engine::Node* screen = parent() ? parent()->parent() : nullptr;
            if (JackpotTable* table = screen ? JackpotTable::create(this) : nullptr) {
                table->setPosition(0, 0);
                table->setScale(kTableScale);
                screen->addChild(table);
            }
            return;
        }
    }
    SceneManage::switchThroughTransition(eSceneId::Machine);
}

void TournamentGameNode::refuseRoom(const std::string& leaving, const std::string& key) {
    // The room that is being left has given up its tables already, so the player goes on to the lobby.
    engine::log::error("cannot open the machine {}: it has no table", key);
    // enterRoom may have set the flag for the machine that failed to open, so it is taken back
    // together with the name.
    gameState().machine.gemBetMode = false;
    gameState().setCurrLevelCsvName(leaving);
    engine::MessageBox::show("Warning", MachineGate::kCannotOpen);
    m_screen->part<MachineExit>().clickBackHomeButton();
}

void TournamentGameNode::starDownload() {
    const int tile = gameState().getCurrTouchLevelIdxTag();
    // Must precede the repaint: with NotDownloaded still in place, statusOf would turn the tile's
    // Downloading mark back into NeedsDownload and no cover would show.
    gameState().setDownloadStatusForTag(LEVEL_DOWNLOAD_STATUS::Downloading, tile, kLobby);
    initChangeRoomData();
    DownloadResourceClass* download = DownloadResourceClass::create();
    download->download(tile);
    gameState().pushDownVec(download);
}
