/*
 * Plays a link round of coins, the choice between that round and free spins, and the wilds that
 * slide down their reels. The rules behind lamps() decide which coins are locked and lit; this
 * layer turns that into sprites on the npc layer and finds them again by cell through m_round. The
 * effect queue starts each show, which then runs as a chain of delayed steps, and the queue stands
 * still until the chain's last step releases it. Locking coins can itself queue a further effect,
 * the walk that updates their labels. clearRound stops the timers and closes the counter bar,
 * while showGameAnima takes down the outline and the win panel.
 */
#include "themes/dudorederav/DudorEderavGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Label.h"
#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/RewardSpins.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/events/EventHooks.h"
#include "reels/SlotReelLayer.h"
#include "state/AmountText.h"
#include "state/DataCenter.h"
#include "util/SoundEffectControl.h"

#include <algorithm>

#include "themes/common/MachineScreen.h"
#include "themes/dudorederav/DudorEderavMachine.h"
#include <fmt/format.h>

using namespace machine;

namespace {

constexpr LinkLook kLook{
    .coins = {.coin = "Socre_%s_Special_1.ccbi",
              .jackpotCoin = nullptr,
              .lands = nullptr,
              .redrawnWithAmount = true},
    // The covers come with the round's start; its coins lock half a second later.
    .lockAfter = 0.5f,
    .intro = {.pause = 0.5f, .banner = nullptr, .music = nullptr, .toFirstRespin = 0.5f},
    .counterBar = {.layout = nullptr},
    .walk = {.walk = LinkWalk::RowFirst,
             .period = 0.9f,
             .flight = LinkCollectWalk::Flight::Rim,
             .flightLayout = "%s_Specialrim.ccbi",
             // Each coin's amount joins the last win as it is collected, under a rim that flashes for half a
             // second.
             .rimSeconds = 0.5f,
             .flightSeconds = 0,
             .lift = "actionframe",
             .liftSound = "music_{lower}_boom.mp3"},
    .collectPause = 0.0f,
    .jackpotCoin = LinkLook::JackpotCoin::WonPopup,
    // A jackpot coin's popup opens a second and a half after the coin is collected.
    .jackpotCoinAfter = 1.5f,
    .result = LinkLook::Result::Nothing,
    // Free spins show the pools' panel's free-spin plate, and their end hides it.
    .freeSpinPools = "freespin_show",
    .freeSpinPoolsBack = "freespin_hide",
    // The coins' ending and the win panel come half a second after the walk's end, and in free spins their
    // music with them.
    .endPause = 0,
    .endingPause = 3.1f,
    .freeSpinMusicAtClose = true,
};

const LinkChoicePopup::Look kChoiceLook{
    .layout = "GameScreenDudorEderavChoose",
    .freeSpinArea = "touch_sprite1",
    .roundArea = "touch_sprite2",
    .freeSpinTimeline = "freespin",
    .roundTimeline = "lock",
    .offerLabel = "freespin_num",
    .freeSpinSound = "music_dudorederav_choose_fs.mp3",
    .roundSound = "music_dudorederav_choose_reward.mp3",
    .passesMisses = true,
    .passesAfterAnswer = true,
};

// The choice opens after the scatters' show, and is carried out once its answer has played.
constexpr float kChoiceDelay = 4.0f;
constexpr float kAnswerDelay = 4.5f;

// "npclayer": the backdrops under the outline, the outline under the coins.
constexpr int kBackdropZ = 1000;
// The gaps of a thousand leave room for the edge, reel and row offsets that are added to these
// orders, so one band does not reach into the next.
constexpr int kBorderZ = 2000;
constexpr int kCoinZ = 3000;
// Looked up at two levels: in a coin's art it is the node that carries the overlay, and in the
// overlay's art it is the label with the amount.
constexpr int kValueTag = 1234;
constexpr int kOverlayTag = 1235;
constexpr float kBorderFade = 2.0f;
constexpr engine::Color kUnlit{110, 110, 120};

// The round's entry: its sound half a second after the lock, the tip two seconds later, for four.
constexpr float kEnterMusicDelay = 0.5f;
constexpr float kTipDelay = 2.0f;
constexpr float kTipSeconds = 4.0f;
constexpr float kTipRemoval = 0.5f;
constexpr int kTipTag = 110;
constexpr int kPopupZ = 200;
constexpr int kBarTag = 107;
constexpr int kCounterHolderTag = 109;
constexpr int kCounterTag = 111;

constexpr float kJumpDelay = 0.5f;
constexpr float kJumpPeriod = 1.0f;
constexpr float kLabelPeriod = 0.4f;
// Named timers, so that a running one can be asked for and stopped from another method.
constexpr const char* kJumpKey = "dudorederav_jump";
constexpr const char* kLabelKey = "dudorederav_labels";

constexpr int kWinPanelTag = 115;
// Above everything else that this layer adds to the root, where the next highest order is 10005.
constexpr int kWinPanelZ = 999999;
constexpr int kBannerTag = 112;
// Serves as both the tag and the drawing order of the layer that announces added free spins.
constexpr int kMoreSpinsTag = 10005;
constexpr float kMoreSpinsSeconds = 3.5f;
constexpr float kMoreSpinsPause = 4.0f;
constexpr float kSwallowSeconds = 4.0f;
constexpr float kCountUpDelay = 1.0f;
constexpr float kJackpotRefresh = 0.1f;

// The moving wilds: they slide at 600 points a second after half a second, and their reels are wild after.
constexpr float kSlideDelay = 0.5f;
constexpr float kSlideSpeed = 600;
constexpr float kHighlightDelay = 1.0f;
constexpr float kHighlightSeconds = 2.5f;
constexpr float kRestoreDelay = 0.5f;
constexpr int kWildEffectZ = 200;

/// The layout of a locked special by its symbol.
std::string coinLayout(const specialSymbolRaseInfo& special) {
    static constexpr std::array<const char*, 4> kJackpots{"Mini", "Minor", "Major", "Grand"};
    if (!special.isJackpot) {
        return linkName("Socre_%s_Special_1.ccbi");
    }
    // The tier is the index into the names, so they must keep the order of the jackpot enum; the
    // clamp keeps an unexpected tier inside the array.
    const auto tier =
        static_cast<std::size_t>(std::clamp<int>(special.jackpotType, JACKPOT_MINI, JACKPOT_GRAND));
    return fmt::format("Socre_{}_Special_Jackpot_{}.ccbi", levelKey(), kJackpots[tier]);
}

// A symbol unit keeps the label inside its first node, a plain node directly below itself. A
// missing step gives null, so callers test just the result.
engine::Label* valueLabel(engine::Node* overlay) {
    if (!overlay) {
        return nullptr;
    }
    auto* unit = dynamic_cast<SymbolSpriteUnit*>(overlay);
    engine::Node* art = unit ? unit->getFirstNode() : overlay;
    return art ? art->child<engine::Label>(kValueTag) : nullptr;
}

/// Cells in reading order: the top row first, each from the left.
bool readsBefore(const MatrixPos& a, const MatrixPos& b) {
    // Rows count from the bottom up, so the larger x is the higher row: row 3 of reel 4 comes
    // before row 2 of reel 0, which comes before row 2 of reel 1.
    return a.x != b.x ? a.x > b.x : a.y < b.y;
}

} // namespace

DudorEderavGameLayer::DudorEderavGameLayer()
    : LinkScreenWith(kLook), m_choice(*this, lamps(), kChoiceLook, kAnswerDelay) {
    holdLinesFor({EFFECT_THEME_87, DudorEderavRules::kChoice, LinkRules::kRoundStarts, LinkRules::kLockNew,
                  LinkRules::kRoundEnds, LinkRules::kRoundShown, LinkRules::kFreeSpinsAdded,
                  DudorEderavRules::kLitGroupGrew, DudorEderavRules::kMovingWilds});
    m_choice.onAnswer([this](LinkChoice /*choice*/) { lamps().resetNextData(true); });
    // Fills the depth table here because onEnter and introduceRound hand it to the reels as it
    // stands.
    initSlotSymboLTypeMap();
}

// Gives coins and jackpot coins a higher order than plain symbols, so that where their art
// overlaps, the coin is drawn on top.
void DudorEderavGameLayer::initSlotSymboLTypeMap() {
    constexpr int kPlain = 190;
    constexpr int kSpecial = 210;
    for (TAG_SYMBOL_TYPE type = SYMBOL_SCORE_9; type <= SYMBOL_WILD; ++type) {
        m_symbolZOrders[type] = kPlain;
    }
    for (const TAG_SYMBOL_TYPE type : {SYMBOL_SPECIAL_1, SYMBOL_SPECIAL_1 + 1, SYMBOL_SPECIAL_1 + 2}) {
        m_symbolZOrders[type] = kSpecial;
    }
    // The tier is used as an offset from the Mini's symbol, so the jackpot symbols must follow one
    // another in the order of the tiers.
    for (int tier = JACKPOT_MINI; tier <= JACKPOT_GRAND; ++tier) {
        m_symbolZOrders[SYMBOL_SPECIAL_JACKPOT_MINI + tier] = kSpecial;
    }
}

void DudorEderavGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    addRoundHooks(rows);
    // The second callback of a row holds just the effect's change of state. The label walk and the
    // moving wilds change nothing but the picture, so theirs are empty, while added free spins
    // still have to be counted.
    rows.effect(DudorEderavRules::kLitGroupGrew, now<&DudorEderavGameLayer::startLabelWalk>,
                [](GameMainLayer&) {})
        .effect(DudorEderavRules::kMovingWilds, nextFrame<&DudorEderavGameLayer::judegePlayAnima>,
                [](GameMainLayer&) {})
        .effect(DudorEderavRules::kChoice, now<&DudorEderavGameLayer::showChoice>)
        .effect(LinkRules::kFreeSpinsAdded, now<&DudorEderavGameLayer::showMoreFreeSpins>,
                [](GameMainLayer&) { lineLogic().addFreeSpinCount(); });
}

void DudorEderavGameLayer::bind(engine::LayoutBinder& layout) {
    LinkScreenWith::bind(layout);
    // These nodes are optional in the layout: one that is absent stays null, which is why each use
    // of them below is checked first.
    layout.optionalMember("node_middleshow", m_middleShow);
    layout.optionalMember("node_middlebar", m_middleBar);
    layout.optionalMember("node_addwild", m_addWild);
}

void DudorEderavGameLayer::onEnter() {
    LinkScreenWith::onEnter();
    listen(ScreenMessage::kShowFreeSpins, &DudorEderavGameLayer::showFreeSpinNum);
    listen(FeatureMessage::kRepeatOwnRound, &DudorEderavGameLayer::resetNextDataForRespin);
    // The counter bar's frame stays hidden until initTopMiddleBar opens it for a round.
    if (m_middleShow) {
        m_middleShow->setVisible(false);
    }
    runEvery(&DudorEderavGameLayer::updateJackpotData, kJackpotRefresh);
    setSymbolDepths(m_symbolZOrders);
}

void DudorEderavGameLayer::updateJackpotData() {
    // The upper labels by the Grand, the lower ones by the Minor.
    constexpr std::int64_t kBillion = 1'000'000'000;
    constexpr std::int64_t kTenMillion = 10'000'000;
    LinkGame& game = rules().game();
    const std::int64_t grand = game.pool(JACKPOT_GRAND, false);
    const std::int64_t minor = game.pool(JACKPOT_MINOR, false);
    // In proportion to the labels' own size (1.6 and 1.2), which the panel's art is drawn for.
    const float upper = (grand > kBillion ? 1.15f : grand > kTenMillion ? 1.35f : 1.6f) / 1.6f;
    const float lower = (minor > kBillion ? 1.1f : 1.2f) / 1.2f;
    for (const JACKPOT_TYPE tier : {JACKPOT_MINI, JACKPOT_MINOR, JACKPOT_MAJOR, JACKPOT_GRAND}) {
        // A tier whose label the panel lacks is passed over.
        if (engine::Label* label = m_jackpotLabels.label(tier)) {
            label->setScale(tier >= JACKPOT_MAJOR ? upper : lower);
        }
    }
}

void DudorEderavGameLayer::showGameAnima() {
    // Read before the base class runs, so that the cleanup below goes by the state in which this
    // call found the round.
    const bool roundEnded = roundShown();
    LinkScreenWith::showGameAnima();
    if (roundEnded) {
        // The outline and its backdrops outlive clearRound, which does not touch these two lists;
        // they go here, when the ended round has been shown.
        for (auto* list : {&m_borders, &m_backdrops}) {
            for (const auto& node : *list) {
                node->removeFromParent();
            }
            list->clear();
        }
    }
    rootLayer().removeChildByTag(kWinPanelTag);
}

void DudorEderavGameLayer::actionDoneSetGameBgAnima() {
    LinkScreenWith::actionDoneSetGameBgAnima();
    if (m_freeSpinBanner && gameState().freeSpin.isInFreeSpin) {
        m_freeSpinBanner = false;
    }
    rootLayer().removeChildByTag(kBannerTag);
    if (m_addWild) {
        m_addWild->removeAllChildren();
    }
    // No free spins are left while the mode is still Free: the spin that has just finished was the
    // last one, and this is its closing sound.
    if (lineLogic().getFreeSpinCount() == 0 && gameState().getCurrSpinMode() == SPIN_MODE::Free) {
        sound().playEffectMusic("music_dudorederav_freespin_over.mp3");
    }
}

// ---- The free spins' banners.

void DudorEderavGameLayer::showFreeSpinLayer() {
    // Without the theme's own banner the base class shows its standard one, and nothing below
    // runs.
    engine::Node* banner = engine::loadOptionalLayout(linkName("Socre_%s_Freespin.ccbi"));
    if (!banner) {
        LinkScreenWith::showFreeSpinLayer();
        return;
    }
    sound().playEffectMusic("music_dudorederav_fs_addwild.mp3");
    banner->setPosition(engine::screenCenter());
    rootLayer().addChild(banner, kPopupZ, kBannerTag);
    if (m_addWild) {
        if (engine::Node* wild = engine::loadOptionalLayout(linkName("Socre_%s_Freespin_2.ccbi"))) {
            m_addWild->addChild(wild);
        }
    }
    // The tags 1, 2 and 113 follow the nesting of the banner's layout; if a level is missing, the
    // banner simply shows without its number.
    if (auto* one = banner->child<engine::Node>(1)) {
        if (auto* two = one->child<engine::Node>(2)) {
            if (auto* count = two->child<engine::Label>(113)) {
                count->setText(std::to_string(lineLogic().getFreeSpinCount()));
            }
        }
    }
    initFreeSpinTime();
    m_freeSpinBanner = true;
    // The banner stays until the first free spin's reels stop; touches wait for four seconds.
    addSwallowLayer();
    after(kSwallowSeconds, [this] { removeSwallowLayer(); });
}

void DudorEderavGameLayer::showMoreFreeSpins() {
    // The count and the flag are set before the message is posted, because its listener,
    // showFreeSpinNum, reads both to fill the plate.
    lineLogic().addFreeSpinCount();
    gameState().freeSpin.isInFreeSpin = true;
    engine::post(ScreenMessage::kShowFreeSpins);
    if (CustomFreeSpinLayer* more = CustomFreeSpinLayer::create(
            this, linkName("%s_CustomFreespinLayer_1.ccbi"), CustomFreeSpinLayer::kClassName)) {
        more->setIsAddTimes(true);
        more->setAutoRemove(kMoreSpinsSeconds);
        more->setPosition(engine::screenCenter());
        rootLayer().addChild(more, kMoreSpinsTag, kMoreSpinsTag);
    }
    sound().playEffectMusic("music_dudorederav_custom_enter_fs_2.mp3");
    // The announcement removes itself after 3.5 seconds, so the queue goes on half a second after
    // it has gone.
    runLater(&GameMainLayer::showNewAllEffect, kMoreSpinsPause);
}

// Lets the free-spin plate on the pools' panel follow the state. The number is written even while
// the plate is hidden, so it is already right when the plate appears.
void DudorEderavGameLayer::showFreeSpinNum() {
    if (engine::Node* panel = m_jackpotLabels.panel()) {
        if (auto* one = panel->child<engine::Node>(1)) {
            one->setVisible(gameState().freeSpin.isInFreeSpin);
            if (auto* two = one->child<engine::Node>(2)) {
                if (auto* count = two->child<engine::Label>(108)) {
                    count->setText(std::to_string(lineLogic().getFreeSpinCount()));
                }
            }
        }
    }
}

void DudorEderavGameLayer::resetNextDataForRespin() {
    // A bought repeat of free spins runs its first spin's reels long.
    lamps().requestLongRun();
    showFreeSpinNum();
}

// ---- The choice.

void DudorEderavGameLayer::showChoice() {
    sound().playEffectMusic("music_dudorederav_custom_enter_fs.mp3");
    runLater(&DudorEderavGameLayer::showChooseView, kChoiceDelay);
    displayValidLineSequenceLightning();
    // The queue waits for the player's answer.
    layScatterCopies();
}

void DudorEderavGameLayer::showChooseView() {
    sound().playEffectMusic("sound_dudorederav_show_choose_layer.mp3");
    // An offer of 0 means that the rules have named no number for this choice, and the theme's
    // fixed offer is shown instead.
    m_choice.open(lamps().offeredFreeSpins() > 0 ? lamps().offeredFreeSpins()
                                                 : DudorEderavRules::kOfferedFreeSpins);
}

// ---- The round: its coins and the lit group.

SymbolSpriteUnit* DudorEderavGameLayer::coinAt(const MatrixPos& cell) const {
    // Coin k belongs to special k: lockCoins hands both to m_round in one call, which keeps the
    // two lists in step. The result is null for a cell without a coin, so callers have to check
    // it.
    const auto& coins = m_round.coins();
    const auto& specials = m_round.lockedSpecials();
    for (std::size_t k = 0; k < coins.size() && k < specials.size(); ++k) {
        if (specials[k].pos == cell) {
            return coins[k].get();
        }
    }
    return nullptr;
}

// Gives a coin's worth at the current total bet, or 0 for a cell that holds no locked special. The
// product is taken before the division, so that a value of half iBase pays half the bet; dividing
// first would cut it to 0.
std::int64_t DudorEderavGameLayer::coinAmount(const MatrixPos& cell) {
    const auto& specials = lamps().roundSpecials();
    const auto special = std::ranges::find(specials, cell, &specialSymbolRaseInfo::pos);
    return special == specials.end()
               ? 0
               : gameState().getTotalBetNum() * special->value / specialSymbolRaseInfo::iBase;
}

// Builds a sprite for each newly locked special and registers it with the round, then brings the
// lit group's labels, outline and jumping up to date. With `starting` the coins are those that
// open the round and count as lit; otherwise they come from a respin, and the rules say which of
// them are lit.
void DudorEderavGameLayer::lockCoins(const std::vector<specialSymbolRaseInfo>& specials, bool starting) {
    engine::Node* npc = getNpcLayer();
    if (!npc) {
        return;
    }
    for (const specialSymbolRaseInfo& special : specials) {
        SymbolSpriteUnit* coin = SymbolSpriteUnit::createWithName(coinLayout(special));
        coin->setPosition(getSymbolMatrixPosChangeNpcLayerPos(special.pos.x, special.pos.y));
        coin->setSymbolPos(special.pos);
        if (!special.isJackpot) {
            SymbolSpriteUnit* overlay =
                SymbolSpriteUnit::createWithName(linkName("Socre_%s_Special_Rase.ccbi"));
            // The overlay hangs on the art's value node, or on the coin itself when the art has
            // none. playRaseLabAnima makes the same choice to find it again, so the two places
            // must change together.
            engine::Node* art = coin->getFirstNode();
            engine::Node* host =
                art && art->child<engine::Node>(kValueTag) ? art->child<engine::Node>(kValueTag) : coin;
            host->addChild(overlay, 1, kOverlayTag);
            // A coin's value shows once it is lit; the start's coins are.
            overlay->setVisible(starting);
            if (engine::Label* label = valueLabel(overlay)) {
                label->setText(gameState().getStarLevelCoin(coinAmount(special.pos), 1));
            }
        }
        // A coin that is not lit yet stays dark.
        coin->setCascades(true);
        // The tint is passed down to the coin's children, so the art and the amount darken with
        // it. The label walk turns a coin white again once it joins the lit group.
        coin->setColor(starting || lamps().isLit(special.pos) ? engine::kWhite : kUnlit);
        // Row 0 gets order 3000 and row 3 gets 2997, so a lower coin overlaps the one above it.
        npc->addChild(coin, kCoinZ - special.pos.x);
        m_round.hold(*coin, special);
    }
    // A respin that locks nothing leaves the labels, the outline and the jumping as they are.
    if (specials.empty()) {
        return;
    }
    if (!starting) {
        // The old jumping stops before the group changes; playJumpAnima starts it again half a
        // second later for the group as it then is.
        m_stopJump = true;
        unschedule(kJumpKey);
        updateRaseLab();
    }
    // The outline follows the lit cells alone, so a respin that lights no coin spares the rebuild
    // and its two-second fade.
    if (starting || !lamps().turnedLit().empty()) {
        drawSymbolBorder();
    }
    after(kJumpDelay, [this] { playJumpAnima(); });
}

// Lists the lit coins whose amounts are to be shown anew, and queues the walk that does it. A list
// still being walked is left alone, so no coin is entered twice. Jackpot coins are skipped, since
// they carry no amount overlay.
void DudorEderavGameLayer::updateRaseLab() {
    if (!lamps().litGroupGrew() || !m_labelQueue.empty()) {
        return;
    }
    for (const MatrixPos& cell : lamps().litCells()) {
        const auto& specials = lamps().roundSpecials();
        const auto special = std::ranges::find(specials, cell, &specialSymbolRaseInfo::pos);
        if (special != specials.end() && !special->isJackpot) {
            // Remembered with the cell because it picks the timeline later: "scale" for a coin
            // that has just been lit, "scale2" for one that was lit before.
            const bool newlyLit = std::ranges::find(lamps().turnedLit(), cell) != lamps().turnedLit().end();
            m_labelQueue.emplace_back(cell, newlyLit);
        }
    }
    std::ranges::sort(m_labelQueue,
                      [](const auto& a, const auto& b) { return readsBefore(a.first, b.first); });
    if (!m_labelQueue.empty()) {
        // Queued just when there is something to walk, so the effect never costs an empty tick.
        lineLogic().addNewEffectToCurrSpinEffect(DudorEderavRules::kLitGroupGrew);
    }
}

void DudorEderavGameLayer::startLabelWalk() {
    schedule(kLabelKey, kLabelPeriod, [this](float) { playRaseLabAnima(); });
}

void DudorEderavGameLayer::playRaseLabAnima() {
    // The walk ends one tick after its last label. Three labels take three ticks and a fourth
    // finds the list empty, stops the timer and releases the queue: 1.6 seconds at 0.4 a tick.
    if (m_labelQueue.empty()) {
        unschedule(kLabelKey);
        showNextEffectTime(0);
        return;
    }
    const auto [cell, newlyLit] = m_labelQueue.front();
    // Taken off before the sprites are looked up, so a coin or overlay that cannot be found costs
    // its tick but does not stall the walk.
    m_labelQueue.erase(m_labelQueue.begin());
    sound().playEffectMusic("music_dudorederav_lab_update.mp3");
    SymbolSpriteUnit* coin = coinAt(cell);
    if (coin) {
        coin->setColor(engine::kWhite);
    }
    engine::Node* art = coin ? coin->getFirstNode() : nullptr;
    engine::Node* host =
        art && art->child<engine::Node>(kValueTag) ? art->child<engine::Node>(kValueTag) : coin;
    auto* overlay = host ? host->child<SymbolSpriteUnit>(kOverlayTag) : nullptr;
    if (!overlay) {
        return;
    }
    overlay->setVisible(true);
    overlay->runAnimationByName(newlyLit ? "scale" : "scale2");
    if (engine::Label* label = valueLabel(overlay)) {
        // The amount is computed now from the round's specials, so the label shows the value as
        // the rules hold it at this moment, not the one it had when the coin was locked.
        label->setText(gameState().getStarLevelCoin(coinAmount(cell), 1));
    }
}

// Rebuilds the whole picture of the lit group rather than patching it: the old pieces go first,
// then each column gets its backdrop and each outer edge its border piece.
void DudorEderavGameLayer::drawSymbolBorder() {
    for (auto* list : {&m_borders, &m_backdrops}) {
        for (const auto& node : *list) {
            node->removeFromParent();
        }
        list->clear();
    }
    engine::Node* npc = getNpcLayer();
    if (!npc) {
        return;
    }
    const std::vector<MatrixPos> lit = lamps().litCells();
    for (const dudorederav::ColumnBackground& column : dudorederav::columnBackgrounds(lit)) {
        // The backdrop is chosen by the column's height: a count of 3 loads "Symbol_Bg_3", or
        // "Symbol_Bg_3_Empty" for a column marked as a gap. It is placed by the column's lowest
        // cell.
        const std::string name =
            column.gap ? fmt::format("Socre_{}_Symbol_Bg_{}_Empty.ccbi", levelKey(), column.count)
                       : fmt::format("Socre_{}_Symbol_Bg_{}.ccbi", levelKey(), column.count);
        if (engine::Node* backdrop = engine::loadOptionalLayout(name)) {
            backdrop->setPosition(getSymbolMatrixPosChangeNpcLayerPos(column.lowest.x, column.lowest.y));
            npc->addChild(backdrop, kBackdropZ);
            m_backdrops.emplace_back(backdrop);
        }
    }
    for (const dudorederav::BorderPiece& piece : dudorederav::borderPieces(lit)) {
        engine::Node* border =
            engine::loadOptionalLayout(fmt::format("Socre_DudorEderav_Border{}.ccbi", piece.side));
        if (!border) {
            continue;
        }
        border->setPosition(getSymbolMatrixPosChangeNpcLayerPos(piece.cell.x, piece.cell.y));
        npc->addChild(border, kBorderZ + piece.edge + piece.cell.y);
        // Starts invisible, because the fade below brings each piece in over two seconds.
        border->setOpacity(0);
        border->run(act::fadeIn(kBorderFade));
        m_borders.emplace_back(border);
    }
}

// Makes the lit coins jump once now and then once a second. Art without a "jump" timeline is
// passed over, and if no coin can jump, no timer is started.
void DudorEderavGameLayer::playJumpAnima() {
    bool jumped = false;
    for (const MatrixPos& cell : lamps().litCells()) {
        if (SymbolSpriteUnit* coin = coinAt(cell);
            coin && coin->getFirstNode() && coin->getFirstNode()->hasTimeline("jump")) {
            coin->runAnimationByName("jump");
            jumped = true;
        }
    }
    // A timer that already runs is kept: it reads the lit cells afresh on each tick, so coins lit
    // since then join in without a second timer.
    if (jumped && !isScheduled(kJumpKey)) {
        m_stopJump = false;
        schedule(kJumpKey, kJumpPeriod, [this](float) { animationCallBack(); });
    }
}

void DudorEderavGameLayer::animationCallBack() {
    // A request to stop is used up by the tick that sees it, so it cannot end a later round of
    // jumping.
    if (std::exchange(m_stopJump, false)) {
        unschedule(kJumpKey);
        return;
    }
    for (const MatrixPos& cell : lamps().litCells()) {
        if (SymbolSpriteUnit* coin = coinAt(cell)) {
            coin->runAnimationByName("jump");
        }
    }
}

// ---- The round's entry, counter and end.

void DudorEderavGameLayer::introduceRound() {
    setSymbolDepths(m_symbolZOrders);
    // First link of the entry's chain: the sound after 0.5 seconds, the tip 2 seconds later, the
    // bar and the round's music 4 seconds after that, and the first respin after another 0.5,
    // which makes 7 seconds in all. Each step schedules the next, so a step that fails to do so
    // would leave the round waiting.
    runLater(&DudorEderavGameLayer::playEnterRewardSpinMusic, kEnterMusicDelay);
}

void DudorEderavGameLayer::playEnterRewardSpinMusic() {
    sound().playEffectMusic("music_dudorederav_goin_link.mp3");
    // In free spins the music falls silent for the entry; in the base game it plays on until the
    // round's own track replaces it.
    if (gameState().freeSpin.isInFreeSpin) {
        sound().stopBackgroudMusic();
    }
    runLater(&DudorEderavGameLayer::rewardSpinTipFrameStart, kTipDelay);
}

void DudorEderavGameLayer::rewardSpinTipFrameStart() {
    sound().playEffectMusic("music_dudorederav_link_frame.mp3");
    if (engine::Node* tip = engine::loadOptionalLayout(linkName("Socre_%s_Special_2.ccbi"))) {
        tip->setPosition(engine::screenCenter());
        rootLayer().addChild(tip, kPopupZ, kTipTag);
        tip->playTimeline("show");
        m_tip = tip;
    }
    runLater(&DudorEderavGameLayer::rewardSpinTipFrameEnd, kTipSeconds);
}

void DudorEderavGameLayer::rewardSpinTipFrameEnd() {
    // The tip lingers for half a second while the bar opens and the music starts. It is looked up
    // again when the delay is over, since it may have been removed by then.
    after(kTipRemoval, [this] {
        if (engine::Node* tip = m_tip.get()) {
            tip->removeFromParent();
        }
    });
    initTopMiddleBar();
    sound().playBackgroudMusic("music_dudorederav_link_bg.mp3");
    after(look().intro.toFirstRespin, [this] { beginRespins(); });
}

void DudorEderavGameLayer::initTopMiddleBar() {
    if (m_middleShow) {
        m_middleShow->setVisible(true);
    }
    // The pools make way for the bar while the round runs.
    if (engine::Node* panel = m_jackpotLabels.panel()) {
        panel->setVisible(false);
    }
    // A bar that is already up is kept with its counter and its count, so a repeated call does not
    // stack a second one on it.
    if (!m_middleBar || m_middleBar->child<engine::Node>(kBarTag)) {
        return;
    }
    engine::Node* bar = engine::loadOptionalLayout(linkName("Socre_%s_Middlebar.ccbi"));
    if (!bar) {
        return;
    }
    m_middleBar->addChild(bar, kBarTag, kBarTag);
    engine::Node* holder = bar->child<engine::Node>(kCounterHolderTag);
    engine::Node* counter = engine::loadOptionalLayout(linkName("Socre_%s_Middlebar2.ccbi"));
    if (counter) {
        (holder ? holder : bar)->addChild(counter, 0, kCounterTag);
        // The counter's timelines are named after the numbers they run between; this one runs from
        // 0 up to the three respins that a round starts with.
        counter->playTimeline("0_3");
        m_counter = counter;
    }
    m_shownCount = kDudorEderavLink.respins;
    sound().playEffectMusic("music_dudorederav_link_count_3.mp3");
}

// Moves the counter from the number it shows to the respins left. After the first respin it plays
// "3_2"; a coin that lands with one left brings it back by "1_3", with the sound of a full count.
void DudorEderavGameLayer::showRewardSpinNum() {
    engine::Node* counter = m_counter.get();
    if (!counter) {
        return;
    }
    const int left = gameState().respin.rewardSpinNum;
    if (left == kDudorEderavLink.respins) {
        sound().playEffectMusic("music_dudorederav_link_count_3.mp3");
    }
    counter->playTimeline(fmt::format("{}_{}", m_shownCount, left));
    // Must follow the timeline above, whose name needs the old number as its start.
    m_shownCount = left;
}

// Brings the pools back and takes the bar down. Both showResult and clearRound call it; once the
// bar has gone, another call just shows the pools and resets the counter.
void DudorEderavGameLayer::closeMiddleBar() {
    if (engine::Node* panel = m_jackpotLabels.panel()) {
        panel->setVisible(true);
    }
    if (!m_middleBar) {
        return;
    }
    if (engine::Node* bar = m_middleBar->child<engine::Node>(kBarTag)) {
        // Held weakly, since the bar may be destroyed along with its parent before its closing
        // timeline has ended.
        engine::WeakPtr<engine::Node> closing = bar;
        const auto remove = [this, closing] {
            if (engine::Node* done = closing.get()) {
                done->onTimelineEnd(nullptr);
                done->removeFromParent();
            }
            if (m_middleShow) {
                m_middleShow->setVisible(false);
            }
        };
        if (bar->hasTimeline("hide")) {
            // The removal waits for a delay of 0 rather than running inside the callback, so the
            // bar is not destroyed while it is still reporting the end of its own timeline.
            bar->onTimelineEnd([this, remove] { after(0, remove); });
            bar->playTimeline("hide");
        } else {
            remove();
        }
    }
    m_counter = nullptr;
    m_shownCount = 0;
}

void DudorEderavGameLayer::showRoundExtras() {
    // The lit coins stop jumping and rest until the walk collects them.
    m_stopJump = true;
    // With the timer stopped, no late tick can replace the idle timeline that is started below.
    unschedule(kJumpKey);
    for (const MatrixPos& cell : lamps().litCells()) {
        if (SymbolSpriteUnit* coin = coinAt(cell)) {
            coin->runAnimationByName("idleframe");
        }
    }
    sound().stopBackgroudMusic();
    sound().playEffectMusic("music_dudorederav_freespin_over.mp3");
    // Leaves the closing sound a second to itself before the coins are counted.
    after(kCountUpDelay, [this] { startCountUp(); });
}

void DudorEderavGameLayer::showJackpotCoin(JACKPOT_TYPE tier, std::int64_t amount) {
    sound().playEffectMusic("music_dudorederav_jackpotwinframe.mp3");
    LinkScreenWith::showJackpotCoin(tier, amount);
}

void DudorEderavGameLayer::showGrand(std::int64_t amount) {
    // The Grand is shown as the jackpot popup of its tier; the walk starts as it closes.
    showJackpotCoin(JACKPOT_GRAND, amount);
}

void DudorEderavGameLayer::addLastWinEffect() {
    updateFSOverAddCoin();
}

void DudorEderavGameLayer::showResult(std::int64_t /*total*/) {
    sound().playEffectMusic("music_dudorederav_link_over_win.mp3");
    closeMiddleBar();
    // The amount passed in is ignored in favour of the round's last payout, which playCoinsEnding
    // puts on the win panel too, so both places show the same sum.
    LinkScreenWith::showResult(m_round.lastPayout().total);
}

void DudorEderavGameLayer::playCoinsEnding() {
    for (const MatrixPos& cell : lamps().litCells()) {
        if (SymbolSpriteUnit* coin = coinAt(cell)) {
            coin->runAnimationByName("jump2");
        }
    }
    showWinLayer(m_round.lastPayout().total);
}

// Lays the panel with the round's total over the screen. It has no timer of its own: it stays
// until showGameAnima removes it by its tag.
void DudorEderavGameLayer::showWinLayer(std::int64_t total) {
    engine::Node* panel = engine::loadOptionalLayout(linkName("Socre_%s_WinLayer.ccbi"));
    if (!panel) {
        return;
    }
    if (auto* one = panel->child<engine::Node>(1)) {
        if (auto* label = one->child<engine::Label>(101)) {
            label->setText(AmountText::changeNumToString(total));
        }
    }
    panel->setPosition(engine::screenCenter());
    rootLayer().addChild(panel, kWinPanelZ, kWinPanelTag);
}

void DudorEderavGameLayer::clearRound() {
    LinkScreenWith::clearRound();
    // The list is emptied and both timers are stopped, so that no tick goes on looking for the
    // coins of a round that has been cleared.
    m_labelQueue.clear();
    unschedule(kJumpKey);
    unschedule(kLabelKey);
    closeMiddleBar();
}

// ---- The free spins' moving wilds.

void DudorEderavGameLayer::judegePlayAnima() {
    // The wilds and the reels that win with them are kept in members, because the delayed steps
    // that follow need them long after this method has returned.
    m_wilds = lamps().getChangeBigSymbolInfo();
    m_inLineReels = lamps().getInLineWildCol();
    m_movingWilds.clear();
    m_wildEffects.clear();
    bool moves = false;
    for (const DudorEderavChangeInfo& wild : m_wilds) {
        const int reel = wild.start.y;
        SlotReelLayer* layer = reelLayer(reel);
        if (!layer) {
            // A null entry holds the place of a reel that cannot be shown: addCopyMoveLayerEffect
            // pairs the two lists by index, and a gap would shift every later wild.
            m_movingWilds.emplace_back(nullptr);
            continue;
        }
        const int start = wild.start.x;
        // The real symbols are hidden and copies of them move in their stead, so the reel itself
        // keeps its positions throughout the slide.
        layer->hideAllSymbol();
        layer->addCopyMoveLayer();
        // A wild in row 2 copies rows 0, 1 and 2 and marks the last as the wild. On a reel of four
        // rows, a start of 5 copies rows 0 to 3 and marks none, since the wild lies above the
        // window.
        for (int row = 0; row <= std::min(start, reelConfig().getReelRowNum() - 1); ++row) {
            layer->addCopyMoveSymbolToLayer(row, row == start);
        }
        engine::Node* copies = layer->getCopyMoveLayer();
        // The wild is the last copy laid; a wild above the window has none.
        const bool inside = copies && start < reelConfig().getReelRowNum() && !copies->children().empty();
        // Read before the effect is added to the same layer further down, as the wild would then
        // no longer be the last child.
        m_movingWilds.emplace_back(inside ? copies->children().back().get() : nullptr);
        // A wild already in the bottom row has nowhere to slide, but its entry above still lets it
        // be highlighted.
        if (!inside || start == 0) {
            continue;
        }
        const SymbolSpriteUnit* top = layer->getSpUnitInRow(start);
        const SymbolSpriteUnit* bottom = layer->getSpUnitInRow(0);
        if (!top || !bottom) {
            continue;
        }
        // The way from the wild's row to the bottom row. The whole copy layer sinks by it, which
        // sets the wild down in row 0; a way of 300 points takes half a second at the fixed speed.
        const float distance = std::abs(top->position().y - bottom->position().y);
        const engine::Vec2 bottomAt = bottom->position();
        moves = true;
        copies->run(act::sequence(act::delay(kSlideDelay),
                                  act::moveTo(distance / kSlideSpeed, {copies->position().x, -distance})));
        after(kSlideDelay, [] { sound().playEffectMusic("music_dudorederav_wild_move.mp3"); });
        if (engine::Node* effect = engine::loadOptionalLayout(linkName("Socre_%s_Wild2_Effect.ccbi"))) {
            effect->setPosition(bottomAt);
            copies->addChild(effect, kWildEffectZ);
            m_wildEffects.emplace_back(effect);
        }
    }
    // Three ways on, which all end in recoverCopyLayerAndClearMoveLayer: wait for the slide and
    // then highlight, highlight at once when nothing slides but a wild's reel wins, or restore the
    // reels straight away.
    if (moves) {
        runLater(&DudorEderavGameLayer::addCopyMoveLayerEffect, kHighlightDelay);
    } else if (!m_inLineReels.empty()) {
        addCopyMoveLayerEffect();
    } else {
        recoverCopyLayerAndClearMoveLayer();
    }
}

void DudorEderavGameLayer::addCopyMoveLayerEffect() {
    bool played = false;
    for (std::size_t k = 0; k < m_wilds.size() && k < m_movingWilds.size(); ++k) {
        // Null for a reel that was passed over, for a wild above the window and for a copy that is
        // gone; such an entry is simply not highlighted.
        auto* wild = dynamic_cast<SymbolSpriteUnit*>(m_movingWilds[k].get());
        if (wild && std::ranges::find(m_inLineReels, m_wilds[k].start.y) != m_inLineReels.end()) {
            wild->runAnimation(1);
            played = true;
        }
    }
    if (played) {
        sound().playEffectMusic("music_dudorederav_wild_inline.mp3");
        runLater(&DudorEderavGameLayer::removeAllCopyMoveLayerEffect, kHighlightSeconds);
    } else {
        // With nothing to highlight, the 2.5 seconds of the winning wilds' show are skipped.
        removeAllCopyMoveLayerEffect();
    }
}

void DudorEderavGameLayer::removeAllCopyMoveLayerEffect() {
    for (const auto& effect : m_wildEffects) {
        if (engine::Node* node = effect.get()) {
            node->removeFromParent();
        }
    }
    m_wildEffects.clear();
    runLater(&DudorEderavGameLayer::recoverCopyLayerAndClearMoveLayer, kRestoreDelay);
}

void DudorEderavGameLayer::recoverCopyLayerAndClearMoveLayer() {
    for (const DudorEderavChangeInfo& wild : m_wilds) {
        if (SlotReelLayer* layer = reelLayer(wild.start.y)) {
            // The reel's symbols are renewed while they are still hidden, and the copies go last,
            // so the reel is not seen empty or with its old symbols in between.
            for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
                layer->reloadObNewCopyWild(row);
            }
            layer->showAllSymbol();
            layer->removeCopyMoveLayer();
        }
    }
    m_movingWilds.clear();
    // The one place where the moving wilds release the effect queue, whichever way the show has
    // taken.
    showNextEffectTime(0);
}

// ---- The developer's hook.

void DudorEderavGameLayer::addLevelModeTestCode(SymbolLinkTypeTag effect) {
    // Carries out an effect's change of state without its show, so that a run without animations
    // reaches the same state. An effect that is just a show therefore falls to an empty case.
    switch (effect) {
    case LinkRules::kRoundStarts:
        gameState().respin.isInRespinMode = true;
        // The coins are locked here too, because the payout in the default case is taken from the
        // coins that m_round holds.
        lockCoins(lamps().stopSpecials(), true);
        break;
    case LinkRules::kLockNew:
        lockCoins(lamps().stopSpecials(), false);
        break;
    case LinkRules::kRoundEnds:
        gameState().respin.isInRespinMode = false;
        gameState().respin.bigWinCtrlWin = 0;
        break;
    case DudorEderavRules::kChoice:
        // The measuring tools take the free spins on offer. As the answer does, they start among the effects
        // that this spin still plays; the spin was counted before its choice held the round back, so the
        // round is counted here.
        gameState().freeSpin.isInFreeSpin = true;
        lamps().resetNextData(true);
        lineLogic().addNewEffectToCurrSpinEffect(EFFECT_FREE_SPIN);
        gameState().addTestFreeActionTimes();
        break;
    case LinkRules::kFreeSpinsAdded:
        lineLogic().addFreeSpinCount();
        break;
    case DudorEderavRules::kLitGroupGrew:
    case DudorEderavRules::kMovingWilds:
    case LinkRules::kRoundShown:
        break;
    default:
        // While respins are left, the round is carried on; its payout below waits until none
        // remain.
        if (lamps().respinsLeft() > 0) {
            rewardSpins().setRewardSpinInfo();
        } else {
            // Pays the locked coins at once and forgets them.
            gameState().respin.isInRespinMode = false;
            m_round.credit(lamps(), rules().game());
            m_round.clear();
        }
        break;
    }
}

MachineScreen DudorEderavMachine::screen() {
    return screenOf<DudorEderavGameLayer>();
}
