#include "machine/screen/events/TournamentPanel.h"

#include "engine/scene/DrawnArea.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/WindowFit.h"
#include "tournaments/TournamentGameNode.h"
#include "tournaments/TournamentManager.h"
#include "tournaments/TournamentRecordRank.h"
#include "tournaments/TournamentTipLeave.h"
#include "tournaments/TournamentTipNoRank.h"
#include "tournaments/TournamentTipResult.h"
#include "util/BaseUtil.h"
#include "util/GlobalSchedule.h"

#include <algorithm>
#include <utility>

using namespace machine;

namespace {

constexpr int kPanelZOrder = 127;
constexpr int kSidePanelTag = 9999;
constexpr float kPopupDelay = 0.5f;

TournamentManager& tournaments() {
    return *TournamentManager::instance();
}

float scaleOfWin(std::int64_t win) {
    constexpr std::pair<std::int64_t, float> kScaleFrom[] = {
        {100'000'000'000, 0.35f}, {10'000'000'000, 0.4f}, {1'000'000'000, 0.43f},
        {100'000'000, 0.5f},      {10'000'000, 0.55f},
    };
    for (const auto& [from, scale] : kScaleFrom) {
        if (win >= from) {
            return scale;
        }
    }
    return 0.6f;
}

/// Each of the tournament's popups takes the place of the earlier ones: an earlier prize stays in the list of
/// prizes to collect.
void showPopup(engine::Node* popup, int tag, int zOrder = 0) {
    for (int earlier : {RootTag::kTournamentLeave, RootTag::kTournamentNoRank, RootTag::kTournamentResult}) {
        rootLayer().removeChildByTag(earlier);
    }
    rootLayer().addChild(popup, zOrder, tag);
}

/// The size at which `label`'s letters draw, in the window's points: its line, a tenth taller than the pack's
/// fonts' size.
float letterPoints(const engine::Label& label) {
    constexpr float kLineOverSize = 1.1f;
    return (label.toWorld({0, label.height()}).y - label.toWorld({0, 0}).y) / kLineOverSize;
}

/// On a window narrower than the design the cabinet reaches further across the window than the bar, which is
/// scaled to its width: at the bar's scale the box would stand over the cabinet's top-left corner, its post
/// and the ends of the title or the pools beside it. There it hangs smaller, from the same place under the
/// bar, as small as it must be to stand in the column left of the frame as drawn, but no smaller than its
/// words read: where that column is too slim, as on a 4:3 window, it stands over the frame's edge instead,
/// short of the reels. A win of hundreds of billions, written in full, fills the box's width: for it the box
/// stands as large as its figures read, beyond the bar's scale, as far as the reels allow.
void fitBesideTheFrame(engine::Node& box, const ScreenNodes& nodes) {
    constexpr float kNarrowScale = 0.85f;
    // The tournament's name, shrunk to fit its line, is the smallest of the box's words but for the longest
    // wins: it draws at 12 points down to this scale of the box's design.
    constexpr float kLeastReadableScale = 0.72f;
    constexpr float kLegiblePoints = 12;
    constexpr float kGap = 4;
    const auto drawn = engine::drawnArea(&box);
    if (BaseUtil::aspectScale() >= 1 || !drawn || drawn->size.width <= 0 || !box.parent()) {
        return;
    }
    const float scale = box.toWorld({1, 0}).x - box.toWorld({0, 0}).x;
    float shrink = kNarrowScale;
    if (const auto machine = frameAsDrawn(nodes.m_spriteInvalidReel.get())) {
        shrink = std::min(shrink, (machine->minX() - kGap - drawn->minX()) / drawn->size.width);
    }
    float readable = std::min(kLeastReadableScale / scale, 1.0f);
    if (const engine::Label* win = nodes.m_labelTourWin.get(); win && letterPoints(*win) > 0) {
        readable = std::max(readable, kLegiblePoints / letterPoints(*win));
    }
    shrink = std::max(shrink, readable);
    if (const auto reel = engine::drawnArea(nodes.m_spriteReelUnit[0].get())) {
        shrink = std::min(shrink, (reel->minX() - kGap - drawn->minX()) / drawn->size.width);
    }
    const engine::Node& bar = *box.parent();
    const float height = bar.toLocal({0, drawn->maxY()}).y - bar.toLocal({0, drawn->minY()}).y;
    box.setScale(box.scaleX() * shrink, box.scaleY() * shrink);
    box.setPosition(box.position() + engine::Vec2{0, height * (1 - shrink)});
}

} // namespace

engine::Vec2 TournamentPanel::anchorPoint() const {
    const ScreenNodes& nodes = m_screen.nodes();
    return nodes.m_nodeTournament ? nodes.m_nodeTournament->worldPosition()
                                  : nodes.m_spriteShotTop->worldBounds().origin;
}

float TournamentPanel::boxScale() const {
    const engine::Node* box = m_screen.nodes().m_nodeTournament;
    if (!box) {
        return 1;
    }
    const auto widthOfAPoint = [](const engine::Node& node) {
        return node.toWorld({1, 0}).x - node.toWorld({0, 0}).x;
    };
    return widthOfAPoint(*box) / widthOfAPoint(rootLayer());
}

bool TournamentPanel::showsFigures() const {
    return m_bHaveTournament && m_screen.nodes().m_nodeTournament;
}

void TournamentPanel::onLoaded() {
    if (tournaments().getTournamentConut() != 0) {
        m_iTournamentId = tournaments().getTournamentId(levelKey());
        m_bHaveTournament = m_iTournamentId != TournamentManager::kNoTournament;
        gameState().tournament.machineHasTournament = m_bHaveTournament;
    }
    if (engine::Node* figures = m_screen.nodes().m_nodeTournament) {
        figures->setVisible(m_bHaveTournament);
        if (m_bHaveTournament) {
            // The lists show every tournament's time side by side: the name tells which of them runs here.
            m_screen.nodes().m_labelTournamentName->setText(
                BaseUtil::CustomerToupper(tournaments().getTourname(m_iTournamentId)));
        }
    }
    updateTournamentData();
    updateTourPlayerWin();
    updateTournamentLeftTime();
}

void TournamentPanel::onCleanup() {
    gameState().tournament.machineHasTournament = false;
}

void TournamentPanel::onEnter() {
    m_screen.listen(GlobalSchedule::kMsgTournamentGameUi, &TournamentPanel::updateTournamentData);
    m_screen.listen(Tournament::kMsgRankReward, &TournamentPanel::showTournamentRewardTip);
    m_screen.listen(Tournament::kMsgNoRank, &TournamentPanel::showTournamentNoRankTip);
    m_screen.listen(Tournament::kMsgRecordRank, &TournamentPanel::addTournamentRecordRankTip);
    m_screen.listen("update_wait_time", &TournamentPanel::backgroudBackUpdateTour);
    // The news of an end that the player left the machine before they saw.
    if (m_bHaveTournament && tournaments().hasUnseenNoPrizeNews(m_iTournamentId)) {
        showTournamentNoRankTip();
    }
    if (!showsFigures()) {
        return;
    }
    // Once the screen stands where it plays: on loading, the frame is not yet at its place in the window.
    if (!m_boxAtBarScale) {
        fitBox();
    }
    m_screen.runEvery(&TournamentPanel::updateTournamentLeftTime, 1);
    if (!m_tournamentGameNode && (m_tournamentGameNode = TournamentGameNode::create(m_screen))) {
        rootLayer().addChild(m_tournamentGameNode, kPanelZOrder, kSidePanelTag);
        m_tournamentGameNode->setPosition(anchorPoint());
        // At its full size it would reach up over the bar's buttons.
        m_tournamentGameNode->setScale(boxScale());
    }
}

void TournamentPanel::onPress() {
    if (m_tournamentGameNode) {
        playClickSound();
        m_tournamentGameNode->btnClickeGameLayerNode();
    }
}

void TournamentPanel::countWin(std::int64_t win) {
    const DataCenter& state = gameState();
    if (state.freeSpin.repeatRunning) {
        // The repeat's result pays the better round: what the repeat wins beyond the first round's total.
        const std::int64_t first = state.getFreeSpinWinCoinFirst();
        const std::int64_t before = m_repeatWin.value_or(0);
        m_repeatWin = before + win;
        win = std::max<std::int64_t>(0, *m_repeatWin - first) - std::max<std::int64_t>(0, before - first);
    } else {
        m_repeatWin.reset();
    }
    if (m_bHaveTournament) {
        const bool joining = !tournaments().isPlayerJoined(m_iTournamentId);
        SqlBatch& batch = m_screen.spinWin().m_vecUpdateSql;
        tournaments().onSpin(win, levelKey(), batch);
        tournaments().saveTournamentData(batch);
        // The first spin of the cycle gives the player a place at once. YOUR WIN waits for the WIN meter: the
        // end of the spin's effects writes both, so the box never counts a win that the meter does not yet
        // show. Only a climb into a better bracket shows it at once, beside the tip that announces the climb.
        if (joining) {
            updateTournamentData();
        }
    }
}

// ---- The figures.

void TournamentPanel::updateTournamentData() {
    constexpr int kLastShortPlace = 98;
    if (!showsFigures()) {
        return;
    }
    const ScreenNodes& nodes = m_screen.nodes();
    nodes.m_labelPrizePool->setText(
        gameState().getStarLevelCoin(tournaments().getPrizePool(m_iTournamentId), 1));
    // The field ranks the player from arrival, with what their spins of this cycle have won so far.
    const int place = tournaments().getPlayerRank(m_iTournamentId);
    nodes.m_labelRank->setText(BaseUtil::GetRankstrEnd(place, true));
    nodes.m_labelRank->setScale(place > kLastShortPlace ? 0.45f : 0.6f);
}

void TournamentPanel::updateTourPlayerWin() {
    if (showsFigures()) {
        const std::int64_t win = tournaments().getPlayerWin(m_iTournamentId);
        engine::Label& label = *m_screen.nodes().m_labelTourWin;
        // The layout gives the width that the figure may take in the box; it is kept at every scale, so that
        // a long win shrinks by its length and, only where that leaves it wider than the box, by its width.
        const float room = label.maxWidth() * label.scale();
        label.setText(DataCenter::changeNumToString(win));
        label.setScale(scaleOfWin(win));
        label.setMaxWidth(room / label.scale());
        if (m_boxAtBarScale) {
            fitBox();
        }
    }
}

void TournamentPanel::fitBox() {
    engine::Node& box = *m_screen.nodes().m_nodeTournament;
    if (!m_boxAtBarScale) {
        m_boxAtBarScale = BoxPlace{box.position(), {box.scaleX(), box.scaleY()}};
    }
    const engine::Vec2 fitted{box.scaleX(), box.scaleY()};
    box.setPosition(m_boxAtBarScale->position);
    box.setScale(m_boxAtBarScale->scale.x, m_boxAtBarScale->scale.y);
    fitBesideTheFrame(box, m_screen.nodes());
    // The side panel hangs from the box at its scale.
    if (m_tournamentGameNode && (box.scaleX() != fitted.x || box.scaleY() != fitted.y)) {
        m_tournamentGameNode->setPosition(anchorPoint());
        m_tournamentGameNode->setScale(boxScale());
    }
}

void TournamentPanel::updateTournamentLeftTime() {
    if (!showsFigures()) {
        return;
    }
    engine::Label& label = *m_screen.nodes().m_labelTournamentTime;
    const bool connected = gameState().tournament.networkReachable;
    label.setScale(connected ? 0.5f : 0.4f);
    if (!connected) {
        label.setText("DISCONNECTED");
    } else if (tournaments().getTournamentConut() == 0) {
        m_screen.cancel(&TournamentPanel::updateTournamentLeftTime);
    } else {
        const std::int64_t left = tournaments().getLeftTime(m_iTournamentId);
        if (left == 0) {
            m_screen.runLater(&TournamentPanel::delayUpdateGlobalSchedule, 1);
        }
        // A cycle that began since the last reading, also one whose end this reading never saw at 0: the
        // place and win beside its time are the new cycle's, not the one that ended.
        if (left > std::exchange(m_lastLeftTime, left)) {
            updateTournamentData();
            updateTourPlayerWin();
        }
        label.setText(BaseUtil::getFormatLeftTime(left));
    }
}

void TournamentPanel::delayUpdateGlobalSchedule() {
    if (!m_bHaveTournament || !gameState().tournament.networkReachable) {
        return;
    }
    GlobalSchedule::stop(GlobalSchedule::Timer::TournamentUi);
    updateTournamentData();
    updateTourPlayerWin();
    engine::post(GlobalSchedule::kMsgTournamentNodeUi);
    GlobalSchedule::resume(GlobalSchedule::Timer::TournamentUi);
}

void TournamentPanel::backgroudBackUpdateTour() {
    if (m_bHaveTournament) {
        tournaments().onEnterForeground();
        delayUpdateGlobalSchedule();
    }
}

// ---- The popups.

void TournamentPanel::showTournamentRewardTip(const engine::Payload& resultId) {
    m_iTournamentResultId = resultId.asInt();
    m_screen.runLater(&TournamentPanel::delayShowTournamentRewardTip, kPopupDelay);
}

void TournamentPanel::delayShowTournamentRewardTip() {
    // A prize takes every touch: auto spin going on under it would spend the player's coins where no tap of
    // theirs can stop it, so it ends auto spin. Over a win's effects, and over its multiplier wheel, the
    // prize and its own wheel hand the machine back to them when they close.
    endAutoSpin();
    if (auto* popup = TournamentTipResult::create(&m_screen, m_iTournamentResultId)) {
        popup->setisGameLayer(true);
        showPopup(popup, RootTag::kTournamentResult);
    }
}

void TournamentPanel::showTournamentNoRankTip() {
    m_screen.runLater(&TournamentPanel::delayShowTournamentNoRankTip, kPopupDelay);
}

void TournamentPanel::delayShowTournamentNoRankTip() {
    // The news stands over everything, the reels among them, and holds only its panel: auto spin going on
    // under it would spend the player's coins out of their sight, so it ends auto spin, and a tap on SPIN
    // beside it plays on. A prize of an earlier cycle that it takes the place of stays in the list of prizes
    // to collect.
    endAutoSpin();
    if (auto* news = TournamentTipNoRank::create(&m_screen, m_iTournamentId)) {
        tournaments().markNoPrizeNewsSeen(m_iTournamentId);
        showPopup(news, RootTag::kTournamentNoRank, std::numeric_limits<int>::max());
    }
}

void TournamentPanel::addTournamentRecordRankTip() {
    updateTourPlayerWin();
    if (engine::Node* tip = TournamentRecordRank::create(m_iTournamentId)) {
        rootLayer().addChild(tip, kPanelZOrder);
        tip->setPosition(anchorPoint());
        tip->setScale(boxScale());
    }
}

bool TournamentPanel::newsStandsOverReels() {
    const LevelBgLayer* root = LevelBgLayer::Instance();
    return root && (root->child(RootTag::kTournamentNoRank) || root->child(RootTag::kTournamentResult) ||
                    root->child(RootTag::kTournamentWheel));
}

bool TournamentPanel::askBeforeLeaving() {
    if (!m_bHaveTournament || tournaments().getTournamentReward(
                                  m_iTournamentId, tournaments().getPlayerRank(m_iTournamentId)) <= 0) {
        return false;
    }
    updateTournamentData();
    updateTourPlayerWin();
    engine::Node* prompt = TournamentTipLeave::create(&m_screen, m_iTournamentId);
    showPopup(prompt, RootTag::kTournamentLeave);
    return prompt != nullptr;
}
