/*
 * Draws one tile of a machine list or the quest map and switches it between looks on request.
 * Creation passes the tile's id through a shared slot, because binding and the loaded hook run
 * while the layout is still being read. Each show method then applies one row of a table of looks,
 * which sets part visibility, the unlock number and the timeline. Members missing from a layout
 * stay null, so the drawing methods test for them. Download progress, event time and jackpot
 * figures are pushed into the same bound members by separate calls.
 */
#include "lobby/NormalLevelLayer.h"
#include "tables/LobbyRow.h"

#include "engine/core/Clock.h"
#include "engine/scene/GlyphLabel.h"
#include "engine/scene/Progress.h"
#include "jackpots/JackPotCenter.h"
#include "lobby/LobbyEvents.h"
#include "lobby/LobbyServices.h"
#include "lobby/TrialMachine.h"
#include "state/LevelInfoManager.h"
#include "util/BaseUtil.h"
#include "util/GlobalSchedule.h"

#include <algorithm>

namespace {

constexpr const char* kDefaultTimeline = "Default Timeline";
constexpr const char* kNumberTimeline = "showLevelNum";
constexpr const char* kNumberFont = "Orchard_download_num.png";
constexpr engine::Size kNumberGlyph{22, 36};
// Puts the percentage above the cover, which is added to the same parent without a z of its own.
constexpr int kNumberZ = 2;
constexpr float kCoverFull = 100;

/// The tile being read: its members and its loaded hook ask for it before `create` returns.
struct TileInCreation {
    int levelId = 0;
};
int& levelIdInCreation() {
    return engine::Registry::get<TileInCreation>().levelId;
}

} // namespace

/// Which of the four parts of a tile a look shows, and what it does with the unlock number.
struct NormalLevelLayer::Look {
    enum class Part { Keep, Hide, Show };
    enum class Number { Keep, Clear };
    Part download, lock, tip, gem;
    Number number;
    const char* timeline;

    // The values below follow the field order: download, lock, tip, gem, number, timeline. Kept
    // parts make a look depend on the one before it. For example, kLockedDownloading hides the gem
    // mark, and a following kLock keeps it hidden, while kPlay shows it again.
    static const Look kPlay, kLock, kReadyButLocked, kAwaitsDownload, kLockedDownloading, kDownloading,
        kVipPlay, kVipDownloading, kNumber;
};

namespace {
using Look = NormalLevelLayer::Look;
constexpr auto Hide = Look::Part::Hide, Show = Look::Part::Show, Keep = Look::Part::Keep;
constexpr auto Clear = Look::Number::Clear, Same = Look::Number::Keep;
} // namespace

const Look Look::kPlay{Hide, Hide, Hide, Show, Same, kDefaultTimeline};
const Look Look::kLock{Hide, Show, Hide, Keep, Same, kDefaultTimeline};
const Look Look::kReadyButLocked{Hide, Show, Hide, Show, Same, kDefaultTimeline};
const Look Look::kAwaitsDownload{Hide, Show, Show, Keep, Clear, kNumberTimeline};
const Look Look::kLockedDownloading{Show, Hide, Hide, Hide, Same, kNumberTimeline};
const Look Look::kDownloading{Show, Hide, Keep, Keep, Same, kNumberTimeline};
// A VIP machine that has just finished downloading takes its download offer down with it.
const Look Look::kVipPlay{Hide, Hide, Hide, Keep, Clear, kNumberTimeline};
const Look Look::kVipDownloading{Show, Show, Keep, Keep, Same, kNumberTimeline};
const Look Look::kNumber{Hide, Show, Hide, Keep, Same, kDefaultTimeline};

NormalLevelLayer* NormalLevelLayer::create(engine::Node* owner, std::string_view file,
                                           std::string_view nodeName, int levelId) {
    // Must be set before the load, since bind and onNodeLoaded read it during that call. There is
    // a single slot, so a tile has to finish loading before the next one is created.
    levelIdInCreation() = levelId;
    engine::registerLoader<NormalLevelLayer>(nodeName);
    auto* tile = engine::loadLayout<NormalLevelLayer>(file, dynamic_cast<engine::LayoutOwner*>(owner));
    if (tile) {
        tile->m_ccbName = nodeName;
    }
    return tile;
}

NormalLevelLayer* NormalLevelLayer::createForMachine(const std::string& levelKey, int levelId) {
    // The coming-soon tile gets its fixed id, and the levelId passed in is ignored for it.
    NormalLevelLayer* tile = create(nullptr, layoutOf(levelKey), "Level" + levelKey,
                                    levelKey == kComingSoonName ? TileId::kComingSoon : levelId);
    if (tile) {
        // Set only after loading, so the hooks cannot use it; onNodeLoaded looks the key up by id
        // instead. Tiles made through create alone keep an empty key.
        tile->m_levelKey = levelKey;
    }
    return tile;
}

std::string NormalLevelLayer::favouriteKey(std::string_view levelKey) {
    return fmt::format("user_favourite_level_{}", levelKey);
}

std::string NormalLevelLayer::getProgreePicName(std::string_view levelKey) {
    switch (lobbyRowOf(levelKey).cover) {
    case LobbyRow::Cover::Tall:
        return "Orchard_Level_Cover_2.png";
    case LobbyRow::Cover::Square:
        return "Orchard_Level_Cover_1.png";
    case LobbyRow::Cover::None:
        break;
    }
    return {};
}

void NormalLevelLayer::bind(engine::LayoutBinder& layout) {
    // A tile's layout has only what its kind shows: an entrance has no lock, a machine no event time.
    layout.optionalMember("download", m_download);
    layout.optionalMember("levellock", m_lock);
    layout.optionalMember("level_num", m_levelNumber);
    layout.optionalMember("download_tip", m_downloadTip);
    layout.optionalMember("prompic", m_promotionPicture);
    layout.optionalMember("lefttime", m_trialTime);
    layout.optionalMember("diamond_level", m_gemMark);
    layout.optionalMember("sprSpin", m_spinButton);
    layout.optionalMember("labTime", m_eventTime);
    layout.optionalMember("node_jackpot", m_jackpot);
    layout.optionalMember("node_jackpot_link", m_jackpotLink);
    layout.optionalMember("lab_jackpot_grand", m_grandPool);
    layout.optionalMembers("lab_jackpot_link_{}", m_linkedPools, 1);
    // For any other id the picture stays null, which turns showTrialPicture into a no-op.
    if (levelIdInCreation() == TileId::kTrialMachine) {
        layout.optionalMember("level", m_trialPicture);
    }
    layout.callback("button_star", [] {});
}

void NormalLevelLayer::onNodeLoaded() {
    // Comes first because the favourite look-up below depends on the id.
    m_levelId = levelIdInCreation();
    showTrialPicture();
    m_isFavourite =
        lobby::settings().getBool(favouriteKey(lobby::gameState().getCsvNameByTag(m_levelId, true)));
}

void NormalLevelLayer::showTrialPicture() {
    const std::vector<std::string> timed = LevelInfoManager::SharedLevelInfoManager()->getDynamicLevelInfo();
    // The emptiness test also guards front() below: only the first timed machine supplies the
    // picture.
    if (m_trialPicture && !timed.empty() && TrialMachine::hasPicture()) {
        TrialMachine::showPicture(m_trialPicture, timed.front());
    }
}

void NormalLevelLayer::onEnter() {
    // Only tiles with a trial time label listen; onExit drops the subscription, and entering again
    // renews it.
    if (m_trialTime) {
        observe(GlobalSchedule::kMsgTimedMachines, &NormalLevelLayer::updateLeftTime);
    }
}

// Applies a look to whichever parts this tile has. Clear empties the number's text but leaves its
// visibility alone, so the text stays blank until initLevelData writes it again.
void NormalLevelLayer::show(const Look& look) {
    const auto apply = [](engine::Node* node, Look::Part part) {
        if (node && part != Look::Part::Keep) {
            node->setVisible(part == Look::Part::Show);
        }
    };
    apply(m_download, look.download);
    apply(m_lock, look.lock);
    apply(m_downloadTip, look.tip);
    apply(m_gemMark, look.gem);
    if (look.number == Look::Number::Clear) {
        setLabel(m_levelNumber, "");
    }
    playTimeline(look.timeline);
}

void NormalLevelLayer::showLevelPlayBtn() {
    show(Look::kPlay);
}
void NormalLevelLayer::showLevelLockBtn() {
    show(Look::kLock);
}
void NormalLevelLayer::showDownButLevelLockBtn() {
    show(Look::kReadyButLocked);
}
void NormalLevelLayer::showLevelNumBtn() {
    show(Look::kAwaitsDownload);
}
void NormalLevelLayer::showDownloadBtn() {
    show(Look::kLockedDownloading);
}
void NormalLevelLayer::showDownloadNumBtn() {
    show(Look::kDownloading);
}
void NormalLevelLayer::showVipLevelPlayBtn() {
    show(Look::kVipPlay);
}
void NormalLevelLayer::showVipLevelDownLoadBtn() {
    show(Look::kVipDownloading);
}
void NormalLevelLayer::showLevelNum() {
    show(Look::kNumber);
    // The look table has no column for the number's visibility, so it is switched on here.
    showIf(m_levelNumber, true);
}

void NormalLevelLayer::initLevelData(int unlockLevel) {
    // A look-up: the tile is redrawn also while another machine opens, which must stay the one in play.
    const std::string levelKey = lobby::gameState().getCsvNameByTag(m_levelId, true);
    // The cover is built once and reused, so repeated calls only reset its percentage and text.
    if (m_download && !m_cover) {
        m_cover = engine::create<engine::Progress>(getProgreePicName(levelKey), engine::Progress::Fill::Up);
        m_download->addChild(m_cover);
    }
    if (m_cover) {
        // A full cover means nothing is downloaded yet; progress then uncovers the tile.
        m_cover->setPercent(kCoverFull);
    }
    addDownloadNumber();
    // An unlock level of 0 is displayed as 1.
    setLabel(m_levelNumber, std::to_string(unlockLevel == 0 ? 1 : unlockLevel));
}

// Shared by machine and quest tiles. It does nothing without a download node or when the label
// already exists, so both init methods may be called repeatedly.
void NormalLevelLayer::addDownloadNumber() {
    if (!m_download || m_downloadNumber) {
        return;
    }
    // The glyph strip starts at '0', and ':' directly follows '9' in ASCII. The eleventh glyph is
    // therefore the percent sign, and the starting text "0:" reads as 0%.
    m_downloadNumber = engine::create<engine::GlyphLabel>(progressText(0), kNumberFont, kNumberGlyph, '0');
    m_downloadNumber->setPosition(0, 0);
    m_downloadNumber->setAnchor({0.5f, 0.5f});
    m_download->addChild(m_downloadNumber, kNumberZ);
}

void NormalLevelLayer::updataDownloadingProg(int percent, std::string_view text, bool direct) {
    if (m_cover) {
        // At 30 percent, a direct cover is set to 30 and an indirect one to 70. Direct suits a
        // ring that starts empty, as in initQuestLevel; indirect suits a cover that starts full,
        // as in initLevelData. The text is passed separately and is not derived from the
        // percentage.
        m_cover->setPercent(static_cast<float>(direct ? percent : 100 - percent));
    }
    setLabel(m_downloadNumber, text);
}

void NormalLevelLayer::setLevelJackpotInfo(std::string_view levelKey) {
    // The coming-soon tile keeps its jackpot nodes as they are.
    if (levelKey != kComingSoonName) {
        showIf(m_jackpot, false);
        showIf(m_jackpotLink, false);
    }
}

void NormalLevelLayer::showPool(engine::Label* label, int tier) const {
    if (!label) {
        return;
    }
    // The pool is looked up by the machine's key and the current time, so the label shows a
    // snapshot and changes only when an update method is called again.
    const std::int64_t value = JackPotCenter::getInstance()->getCurrentJackpotDataWithoutBet(
        m_levelKey, engine::Clock::get().nowMillis(), static_cast<JACKPOT_TYPE>(tier));
    label->setText(DataCenter::changeNumToString(value));
}

void NormalLevelLayer::updateJackpotData() {
    showPool(m_grandPool, JACKPOT_GRAND);
}

void NormalLevelLayer::updateJackpotDataLink() {
    // Paired by index with m_linkedPools, so this list needs at least as many tiers as that array
    // has labels, which is three. A label that the layout lacks is skipped by showPool.
    constexpr JACKPOT_TYPE kTiers[] = {JACKPOT_GRAND, JACKPOT_MAJOR, JACKPOT_MINOR};
    for (std::size_t index = 0; index < m_linkedPools.size(); ++index) {
        showPool(m_linkedPools[index], kTiers[index]);
    }
}

void NormalLevelLayer::changePromPic(std::string_view picture) {
    if (m_promotionPicture) {
        // The anchor is saved and put back around the swap, so the new picture hangs from the same
        // point as the old one.
        const engine::Vec2 anchor = m_promotionPicture->anchor();
        m_promotionPicture->setPicture(picture);
        m_promotionPicture->setAnchor(anchor);
    }
}

void NormalLevelLayer::openUpdateLeftTime() {
    // Called once directly, so the label is right at once instead of after the first one-second
    // tick.
    updateLeftTime();
    schedule(&NormalLevelLayer::updateLeftTime, 1);
}

void NormalLevelLayer::updateLeftTime() {
    // The machine's name is read from the shared state on each tick, so a change of trial machine
    // shows without rescheduling.
    setLabel(m_trialTime, TrialMachine::timeLeft(lobby::gameState().lobby.trialMachineName));
}

void NormalLevelLayer::showQuestTime() {
    updateQuestTime();
    schedule(&NormalLevelLayer::updateQuestTime, 1);
}

void NormalLevelLayer::updateQuestTime() {
    if (!m_eventTime) {
        return;
    }
    // An entrance counts down its own event; a tile of the quest map, the quest's.
    const LobbyEvent* event = LobbyEvent::ofTile(m_levelId);
    // An id that belongs to no event gives null, and the quest's time is used instead.
    const std::optional<std::string> left = (event ? *event : LobbyEvent::quest()).timeLeft();
    if (!left) {
        m_eventTime->setText("OVER");
        // No time left is final for this schedule: the label keeps "OVER" until showQuestTime
        // starts the updates again.
        unschedule(&NormalLevelLayer::updateQuestTime);
        return;
    }
    m_eventTime->setText(*left);
}

// ---- The quest map.

void NormalLevelLayer::initQuestLevel() {
    if (m_download && !m_cover) {
        m_download->add<engine::Sprite>("Quest_progress_bg.png");
        m_cover = engine::create<engine::Progress>("Quest_progress.png", engine::Progress::Fill::Radial);
        m_download->addChild(m_cover);
    }
    if (m_cover) {
        // Repeated outside the creation branch because the cover may already exist, possibly made
        // by initLevelData with an upward fill. Either way the ring starts empty.
        m_cover->setFill(engine::Progress::Fill::Radial);
        m_cover->setPercent(0);
    }
    addDownloadNumber();
}

void NormalLevelLayer::updateUIByStatus(engine::Number status) {
    // The flag has to be raised before questBtnUp, which ignores a disabled button. This is the
    // one place that enables the button again after questBtnDisable. A status outside 1 to 3
    // starts no timeline, so the tile keeps its current one.
    m_isQuestButtonEnabled = true;
    questBtnUp();
    showIf(m_download, false);
    if (status.value == 1 || status.value == 2) {
        playTimeline("complete");
    } else if (status.value == 3) {
        playTimeline("spin");
    }
}

void NormalLevelLayer::showQuestDownload() {
    showIf(m_download, true);
    showIf(m_gemMark, false);
    // The button stays disabled during the download, until updateUIByStatus is called.
    questBtnDisable();
}

void NormalLevelLayer::showQuestCompleted() {
    // The end handler is installed before playing, so that it is in place when the timeline
    // finishes.
    onTimelineEnd(this, &NormalLevelLayer::completedCallBack);
    playTimeline("SpinToComplete");
}

void NormalLevelLayer::completedCallBack() {
    // Removes the handler first, so that later timelines on this tile, such as "complete", do not
    // post the message again.
    onTimelineEnd(nullptr);
    engine::post(LobbyMessage::kQuestTileCompleted);
}

void NormalLevelLayer::questBtnDown() {
    if (m_isQuestButtonEnabled) {
        setSpinPicture("Quest_btn_spin_down.png");
    }
}

void NormalLevelLayer::questBtnUp() {
    if (m_isQuestButtonEnabled) {
        setSpinPicture("Quest_btn_spin_up.png");
    }
}

void NormalLevelLayer::questBtnDisable() {
    // With the flag down, questBtnDown and questBtnUp do nothing, so a touch cannot replace the
    // disabled picture.
    m_isQuestButtonEnabled = false;
    setSpinPicture("Quest_btn_spin_disabled.png");
}

void NormalLevelLayer::setSpinPicture(const char* picture) {
    if (m_spinButton) {
        m_spinButton->setPicture(picture);
    }
}
