/*
 * Runs the lotto screen, where a held card is opened, its prize collected, and a full bar of
 * opened cards gives a silver one. A press goes through `onPress` to `playLotto`, which draws the
 * prize, and later to `collect`, whose `addReward` pays and stores it. The flight, `endAnimation`
 * and, for a full bar, `progressReward` then show the result. These steps hand over through
 * callbacks of timelines and actions, and the menus stay off until the last one calls `resetMenu`.
 * Between opening and collecting, the counts in memory are ahead of the stored ones.
 */
#include "minigames/LottoLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Progress.h"
#include "engine/scene/Scene.h"
#include "minigames/LottoInfoLayer.h"
#include "minigames/LottoStoreLayer.h"
#include "net/ClientLog.h"
#include "net/HttpSender.h"
#include "net/UserBehaviorAnalyze.h"
#include "rewards/NewAdsControl.h"
#include "rewards/RewardServices.h"
#include "state/Config.h"
#include "state/RewardMarks.h"
#include "tables/AdsConfig.h"
#include "util/BaseUtil.h"
#include "util/GlobalConstants.h"
#include "util/NumAddAndSub.h"
#include "util/SceneManage.h"

#include <algorithm>
#include <fmt/printf.h>
#include <numeric>
#include <span>

using namespace rewards;

namespace {

using Kind = LottoRewardKind;

constexpr std::array kBeamTags = {236, 235, 234};
// Copper, silver, golden: a tier's place in these tables is also its index in `m_tiers` and is
// cast to `LottoStoreType`, so every table indexed by tier must keep this order.
constexpr std::array kTierMenus = {"menu_copper", "menu_silver", "menu_golden"};
constexpr std::array kTierLabels = {"lab_copper_num", "lab_silver_num", "lab_golden_num"};
constexpr std::array kRevealTimelines = {"show_green", "show_blue", "show_orange"};
// A tier's open item has a multiple of this as its tag, and its buy item one more: 200 opens a
// card of the second tier (200 / 100 - 1 = 1), and 201 opens the shop for it.
constexpr int kTagsPerTier = 100;
constexpr int kBeamZOrder = 1;
constexpr int kFlightZOrder = 1000;
constexpr int kFlightTag = 1234;
constexpr int kRewardPanelZOrder = 99999;
// A whole division, exact for ten cards at 10 percent each. A number that does not divide 100
// would leave the full bar short: eight cards at 12 percent make 96.
constexpr int kPercentPerCard = 100 / LottoLayer::kCardsPerSilver;
constexpr float kWidestCoins = 257.6f;
constexpr const char* kWinSound = "Orchard_music_winspin.mp3";
constexpr const char* kAddParticle = "Orchard_AddCoinParticle";
// An opened card's numbers, which are there for the look: its prize is drawn apart from them.
constexpr int kHighestNumber = 36;
constexpr int kCardNumbers = 3;
constexpr int kMissedNumbers = 2;
// The balls that tumble in the drum while the card's are drawn, each with a number that the draw leaves in
// it.
constexpr int kNumbersLeftIn = 7;
// Twelve in all: places 0 to 2 are the card's, 3 and 4 the misses, 5 to 11 the balls left in the
// drum. The tags of the number labels are these places. The sum must not pass `kHighestNumber`, or
// the pool in `drawCardNumbers` runs empty.
constexpr int kNumbersSeen = kCardNumbers + kMissedNumbers + kNumbersLeftIn;
constexpr const char* kDrumNumbers = "number_drum";

LottoManager& lotto() {
    return *LottoManager::getInstance();
}

/// A card's three numbers, in ascending order as a card prints them, then the two drawn numbers that miss it,
/// then those of the balls left tumbling in the drum; all apart, so that no number drawn out of the drum
/// still tumbles in it. From the stream of the look, so that they never shift the game's draws.
std::array<int, kNumbersSeen> drawCardNumbers() {
    std::vector<int> pool(kHighestNumber);
    std::iota(pool.begin(), pool.end(), 1);
    std::array<int, kNumbersSeen> drawn{};
    for (int& number : drawn) {
        const auto at = pool.begin() + engine::Random::decoration().below(static_cast<int>(pool.size()));
        number = *at;
        pool.erase(at);
    }
    // Only the card's own three are put in order; the misses and the drum's numbers keep the order
    // they were drawn in.
    std::sort(drawn.begin(), drawn.begin() + kCardNumbers);
    return drawn;
}

/// Writes `numbers` on every label under `node` with that name, each the number its tag places.
void writeNumbers(engine::Node& node, const std::string& name, std::span<const int> numbers) {
    for (const auto& child : node.children()) {
        // A label whose tag lies outside `numbers` keeps its text instead of reading past the end.
        // The walk still goes on into the children of every node, whether it matched or not.
        if (auto* label = dynamic_cast<engine::Label*>(child.get());
            label && label->name() == name && label->tag() >= 0 && label->tag() < std::ssize(numbers)) {
            label->setText(std::to_string(numbers[label->tag()]));
        }
        writeNumbers(*child, name, numbers);
    }
}

std::string drawnAmount(const LottoRewardInfo& reward) {
    constexpr std::int64_t kHour = 3600;
    constexpr std::int64_t kMinute = 60;
    switch (reward.rewardKind) {
    case Kind::Coins:
    case Kind::Jackpot:
        return DataCenter::changeNumToString(reward.rewardValue);
    case Kind::RespinSeconds:
    case Kind::DoubleExpSeconds:
        // Whole units only, rounded down: 900 seconds read "15min", 7200 read "2h", and 5400 read
        // "1h".
        return reward.rewardValue >= kHour ? fmt::sprintf("%lldh", reward.rewardValue / kHour)
                                           : fmt::sprintf("%lldmin", reward.rewardValue / kMinute);
    case Kind::None:
        return "";
    default:
        return fmt::sprintf("x%lld", reward.rewardValue);
    }
}

/// What the amount counts, under it on the reward panel: the amount alone ("x1", "15min") does not say.
std::string drawnName(const LottoRewardInfo& reward) {
    const bool one = reward.rewardValue == 1;
    switch (reward.rewardKind) {
    case Kind::Coins:
        return one ? "COIN" : "COINS";
    case Kind::Jackpot:
        return "JACKPOT COINS";
    case Kind::Gems:
        return one ? "GEM" : "GEMS";
    case Kind::RespinSeconds:
        return "OF REPEAT RESPINS";
    case Kind::DoubleExpSeconds:
        return "OF DOUBLE XP";
    case Kind::WheelSpins:
        return one ? "SPIN OF THE MULTIPLIER WHEEL" : "SPINS OF THE MULTIPLIER WHEEL";
    case Kind::GoldenCards:
        return one ? "GOLDEN CARD" : "GOLDEN CARDS";
    case Kind::SilverCards:
        return one ? "SILVER CARD" : "SILVER CARDS";
    case Kind::CopperCards:
        return one ? "COPPER CARD" : "COPPER CARDS";
    case Kind::None:
        break;
    }
    return "";
}

} // namespace

engine::Scene* LottoLayer::createScene() {
    auto* layer = createLottoLayer();
    auto* scene = engine::Scene::with(layer);
    if (layer) {
        layer->setAnchor({});
    }
    return scene;
}

LottoLayer* LottoLayer::createLottoLayer() {
    return engine::loadLayoutAs<LottoLayer>("LottoLayer", "Orchard_LottoLayer");
}

void LottoLayer::bind(engine::LayoutBinder& layout) {
    layout.member("menu_info", m_infoMenu);
    layout.member("menu_back", m_backMenu);
    for (std::size_t tier = 0; tier < m_tiers.size(); ++tier) {
        layout.member(kTierMenus[tier], m_tiers[tier].menu);
        layout.member(kTierLabels[tier], m_tiers[tier].count);
    }
    layout.member("node_progress", m_progressHolder);
    layout.optionalMember("lab_progress", m_progressCount);
    layout.member("lab_coin", m_coinLabel);
    layout.member("lab_diamond", m_gemLabel);
    layout.member("lab_respintime", m_respinLabel);
    layout.member("lab_doubletime", m_doubleLabel);
    layout.member("lab_multiwheel", m_wheelLabel);
    layout.member("reward_num", m_rewardAmount);
    layout.member("reward_icon", m_rewardIcon);
    layout.optionalMember("reward_name", m_rewardName);
    layout.member("silver_card", m_silverCard);
    layout.member("node_bg", m_background);
    layout.member("node_ui", m_interface);
    layout.member("node_reward", m_rewardPanel);
    layout.member("node_ball", m_ball);
    layout.callback("button", this, &LottoLayer::onPress);
}

void LottoLayer::onNodeLoaded() {
    constexpr float kTallerBy = 0.05f;
    constexpr int kBarZOrder = 100;
    enableTouches(1);
    // Below the tenth card, which gives the silver one and empties the bar in the same write; a damaged count
    // outside that reads as the nearest end.
    m_openedCount = std::clamp(settings().getInt(LottoManager::kOpenedCardsKey), 0, kCardsPerSilver - 1);
    if (gameState().behaviorSessionId.empty()) {
        gameState().behaviorSessionId = BaseUtil::getRandomKeyByTime();
    }
    gameState().getUserBehaviorAnalyze()->sendBehaviorInfo("lotto", "", "Open");

    if (m_rewardPanel) {
        m_rewardPanel->setZOrder(kRewardPanelZOrder);
    }
    for (std::size_t tier = 0; tier < m_tiers.size(); ++tier) {
        if (engine::Menu* menu = m_tiers[tier].menu) {
            // The same rule of tags that `onPress` takes apart again, so the layout's items and
            // `kTagsPerTier` have to agree.
            const int open = OpenCopper + kTagsPerTier * static_cast<int>(tier);
            m_tiers[tier].open = menu->item(open);
            m_tiers[tier].buy = menu->item(open + 1);
        }
    }

    if (const float scale = BaseUtil::aspectScale(); scale < 1) {
        rewards::setScale(m_rewardPanel, scale);
        rewards::setScale(m_ball, scale);
        for (engine::Node* part : {m_background.get(), m_interface.get()}) {
            // The height shrinks by 0.05 less than the width and stops at its full size: a scale
            // of 0.9 gives 0.9 by 0.95, while 0.97 gives 0.97 by 1. The reward panel and the ball
            // above keep their proportions.
            if (part) {
                part->setScale(part->scaleX() * scale,
                               part->scaleY() * (scale + kTallerBy < 1 ? scale + kTallerBy : 1));
            }
        }
        // Kept for what is added later, the light beams and the info popup, which are not children
        // of the parts scaled here.
        m_screenScale = scale;
    }

    if (m_progressHolder) {
        m_bar = engine::create<engine::Progress>("Orchard_lotto_jindutiao_2.png");
        m_bar->setAnchor({0, 0.5f});
        m_progressHolder->addChild(m_bar, kBarZOrder);
    }
    showProgress();
    // Has to come before `updateLeftTime`, which counts down the seconds read here. That call
    // takes the first second off at once, so 60 stored seconds are shown as 59 from the start. It
    // also reads the cards held, which `setMenuItemStatus` needs in `onEnter`.
    initMapSceneData();
    updateLeftTime();
    schedule(&LottoLayer::updateLeftTime, 1);
}

void LottoLayer::onEnter() {
    constexpr float kWelcomeDelay = 0.5f;
    sound().stopBackgroudMusic();
    sound().playBackgroudMusic("Orchard_turntablelayer_music_bg.mp3");
    after(kWelcomeDelay, [] { playEffect("Orchard_enter_lotto_sound.mp3"); });
    observe(kMsgCardsChanged, &LottoLayer::updateLottoCard);
    setMenuItemStatus();
    if (!settings().getBool(kFirstVisitKey)) {
        addGuide();
    }
    playTimeline("star_shake");
}

void LottoLayer::onExit() {
    unobserveAll();
    // Drops the handler that `playLotto` may have set, so that a timeline ending after the exit
    // does not start the card's reveal.
    onTimelineEnd(nullptr);
    gameState().getUserBehaviorAnalyze()->sendBehaviorInfo("lotto", "", "Close");
}

// ---- The displays.

void LottoLayer::initMapSceneData() {
    m_respinLeft = DataCenter::getRepeatTime();
    m_doubleExpLeft = DataCenter::getDoubleExpTime();
    // A count still running would go on writing its own steps over the balances set below, and
    // over `m_shownCoins` and `m_shownGems`.
    m_coinCount.stop();
    m_gemCount.stop();
    setLabel(m_coinLabel, DataCenter::changeNumToString(gameState().getTotalCoinNum()));
    showAmount(m_gemLabel, gameState().getTotalDiamondNum());
    showAmount(m_wheelLabel, Privileges::multiplierWheels());
    setLabel(m_respinLabel, BaseUtil::getFormatLeftTime(m_respinLeft));
    setLabel(m_doubleLabel, BaseUtil::getFormatLeftTime(m_doubleExpLeft));
    // Shrinks a coin text that is too wide to four fifths of the room, which leaves space for it
    // to grow. At a scale of 1 and a width of 322 the new scale is 257.6 / 322 * 0.8 = 0.64.
    // Nothing here raises the scale again when the balance gets shorter.
    if (m_coinLabel && m_coinLabel->bounds().size.width > kWidestCoins) {
        constexpr float kRoom = 0.8f;
        m_coinLabel->setScale(m_coinLabel->scale() * kWidestCoins / m_coinLabel->bounds().size.width * kRoom);
    }
    // The next count in `addCoinOrDiamond` starts from these, so they must follow whatever the
    // labels were set to.
    m_shownCoins = NumAddAndSub::toInt64(gameState().getTotalCoinNum());
    m_shownGems = gameState().getTotalDiamondNum();
    setLabTicketNum();
}

void LottoLayer::setLabTicketNum() {
    for (std::size_t tier = 0; tier < m_tiers.size(); ++tier) {
        // Replaces the count in memory by the stored one. A card that was opened but not collected
        // is still in the stored count, so a call at that point would bring it back on the screen.
        m_tiers[tier].held = LottoManager::cardCount(static_cast<LottoStoreType>(tier));
        // The silver card that the full bar gave counts once it has flown there.
        const bool onItsWay = m_barCardOnItsWay && tier == static_cast<std::size_t>(LottoStoreType::Silver);
        // Only the label is held back; `held` has the true number. With three silver cards stored,
        // the last of them from the bar, the label reads "x2" until the card lands.
        setLabel(m_tiers[tier].count, fmt::sprintf("x%d", m_tiers[tier].held - (onItsWay ? 1 : 0)));
    }
}

void LottoLayer::updateLeftTime() {
    setLabel(m_respinLabel, BaseUtil::getFormatLeftTime(--m_respinLeft));
    setLabel(m_doubleLabel, BaseUtil::getFormatLeftTime(--m_doubleExpLeft));
    // The screen's own countdown only tells when to ask: the stored time has the last word, so
    // time that is still left there is not cut off by a countdown that ran out early. The two
    // double experience lines below work the same way.
    if (m_respinLeft <= 0 && DataCenter::getRepeatTime() <= 0) {
        DataCenter::setIsBuyRepeat(false);
    }
    if (m_doubleExpLeft <= 0 && DataCenter::getDoubleExpTime() <= 0) {
        DataCenter::clearDoubleExpData();
    }
}

void LottoLayer::setMenuItemStatus() {
    for (std::size_t tier = 0; tier < m_tiers.size(); ++tier) {
        // Can be called at any time and as often as needed, as it compares what is held with what
        // is shown: a beam is added only where none stands and removed only where no card is left.
        // It goes by `held` in memory, so that must be up to date first.
        const Tier& shown = m_tiers[tier];
        const bool holds = shown.held >= 1;
        showIf(shown.buy.get(), !holds);
        showIf(shown.open.get(), holds);
        engine::Node* beam = child(kBeamTags[tier]);
        if (!holds && beam) {
            beam->removeFromParent();
        } else if (holds && !beam && shown.open) {
            engine::Node* added = addLayout(this, "Orchard_LightBeam", placeOf(shown.open.get(), *this),
                                            kBeamZOrder, kBeamTags[tier]);
            rewards::setScale(added, m_screenScale);
        }
    }
}

void LottoLayer::enableMenus(bool enabled) {
    // Turned off by `playLotto` when a card opens, and on again by `resetMenu`: after the prize's
    // flight, or, when the bar was full, once the silver card has landed.
    for (engine::Menu* menu : {m_infoMenu.get(), m_backMenu.get(), m_tiers[0].menu.get(),
                               m_tiers[1].menu.get(), m_tiers[2].menu.get()}) {
        setEnabled(menu, enabled);
    }
}

void LottoLayer::resetMenu() {
    setMenuItemStatus();
    enableMenus(true);
}

void LottoLayer::addGuide() {
    constexpr engine::Vec2 kOffset{10, -40};
    rewards::addLayout(this, "Orchard_UserGuide", placeOf(m_tiers[0].open.get(), *this) + kOffset, 1,
                       kGuideTag);
    // Stored as soon as the guide is shown, not when a press removes it, so a later visit does not
    // show it again either way.
    storeFlag(kFirstVisitKey);
}

// ---- Buttons.

void LottoLayer::onPress(engine::Node* button) {
    if (engine::Node* guide = child(kGuideTag)) {
        guide->removeFromParent();
    }
    const int tag = button->tag();
    // The named tags are compared before the arithmetic on tiers, which would otherwise claim
    // them. Any other tag ends in `playLotto` or `openShop`, and both turn down a tier out of
    // range: a tag of 50 gives 50 / 100 - 1 = -1, and no shop opens.
    if (tag == Back) {
        leave();
    } else if (tag == Info) {
        if (auto* info = LottoInfoLayer::create(this)) {
            info->setScale(m_screenScale);
            addChild(info);
        }
    } else if (tag == Collect) {
        collect();
    } else if (tag % kTagsPerTier == 0) {
        playLotto(tag);
    } else {
        openShop(tag / kTagsPerTier - 1);
    }
    playClickSound();
}

void LottoLayer::leave() {
    NewAdsControl::atBreak(ADS_TYPE::ADS_BACK_AD);
    // Both balances are saved before the scene is switched.
    gameState().saveTotalCoinNumToXml();
    gameState().saveTotalDiamondNumToXml();
    Config::SharedConfig()->setCurrGoScreen(TAG_SCREEN_TYPE::Lobby);
    SceneManage::switchThroughTransition(eSceneId::Lobby);
}

void LottoLayer::openShop(int tier) {
    if (tier < 0 || tier >= LottoManager::kTierCount) {
        return;
    }
    auto* shop = LottoStoreLayer::create(this);
    if (!shop) {
        return;
    }
    gameState().popups.currentStoreKind = LottoStoreLayer::kStoreKind;
    // Used beyond the shop: `LottoBuyTip` picks its picture by it, and `updateLottoCard` the count
    // on which the burst plays.
    lotto().setLottoStoreType(static_cast<LottoStoreType>(tier));
    shop->showShopByName(g_lottoTicketRanks[static_cast<std::size_t>(tier)]);
    addChild(shop);
}

// ---- A card.

void LottoLayer::playLotto(int tag) {
    const int tier = tag / kTagsPerTier - 1;
    // Refuses a second card while one is waiting to be collected, since the new draw would
    // overwrite the prize in `m_drawn` before it is paid.
    if (m_cardOpen || tier < 0 || tier >= LottoManager::kTierCount || m_tiers[tier].held < 1) {
        return;
    }
    playEffect("Orchard_lotto_play_sound.mp3");
    enableMenus(false);
    m_cardOpen = true;
    // Counted in memory until `addReward` stores it. The tenth card takes it to 10, which shows a
    // full bar and is how `addReward` and `endAnimation` know that a silver card is due.
    ++m_openedCount;
    showProgress();
    m_currentTierIndex = tier;
    m_currentTier = LottoManager::tierName(static_cast<LottoStoreType>(tier));
    m_drawn = lotto().getRewardInfo(m_currentTier);
    // Taken off in memory only. The stored count still has the card until `addReward` writes it
    // together with the prize, so a card left uncollected is not lost.
    --m_tiers[tier].held;
    setLabel(m_tiers[tier].count, fmt::sprintf("x%d", m_tiers[tier].held));
    setMenuItemStatus();
    showDrawn();

    if (m_ball) {
        // One draw serves both writes, because the card's numbers, the misses and those left in
        // the drum must differ from each other. Two separate draws could show a number on the card
        // and in the drum at once.
        const auto numbers = drawCardNumbers();
        writeNumbers(*m_ball, fmt::format("number_{}", m_currentTier), numbers);
        writeNumbers(*m_ball, kDrumNumbers, numbers);
    }
    // Set before the timeline starts, so that its end is not missed. If the timeline does not
    // play, the next step is called directly; otherwise the card would never turn over, and the
    // menus would stay off.
    onTimelineEnd(this, &LottoLayer::lottoChooseAnimation);
    if (!playTimeline(fmt::format("fly_card_{}", m_currentTier))) {
        lottoChooseAnimation();
    }
    reportDraw();
}

void LottoLayer::showDrawn() {
    if (m_rewardIcon && !m_drawn.picture.empty()) {
        setPicture(m_rewardIcon, m_drawn.picture);
    }
    setLabel(m_rewardAmount, drawnAmount(m_drawn));
    setLabel(m_rewardName, drawnName(m_drawn));
}

void LottoLayer::reportDraw() const {
    LottoReward record(JniGameForAndroidNS::getDeviceUuid(), JniGameForAndroidNS::getVersionName());
    record.level = gameState().getCurrLevelIdx();
    // The balance before the prize, which is paid only when the player collects.
    record.coin = gameState().getTotalCoinNum();
    record.diamond = gameState().getTotalDiamondNum();
    record.lotto = m_currentTier;
    record.reward = m_drawn.kindName();
    record.num = std::to_string(m_drawn.rewardValue);
    HttpSender::report(record.toJson());

    // The cards left after this one, as `playLotto` has taken it off already: with 2, 1 and 0
    // held, opening one reports 2.
    const int held = m_tiers[0].held + m_tiers[1].held + m_tiers[2].held;
    gameState().getUserBehaviorAnalyze()->sendLottoResult({{"lottoType", m_currentTier},
                                                           {"rewardType", m_drawn.kindName()},
                                                           {"rewardNum", std::to_string(m_drawn.rewardValue)},
                                                           {"cardNum", std::to_string(held)},
                                                           {"action", "Use"}});
}

void LottoLayer::lottoChooseAnimation() {
    // Removed before the reveal is played, as the end of that timeline would otherwise call this
    // method again and turn the card over without end.
    onTimelineEnd(nullptr);
    // The prize is drawn; the colour that the card turns over in is look alone, drawn from the decoration's
    // stream as its numbers are.
    playTimeline(kRevealTimelines[engine::Random::decoration().next() % kRevealTimelines.size()]);
}

void LottoLayer::collect() {
    // The button stays usable while a card is open, so a second press must find nothing to grant.
    if (!m_cardOpen) {
        return;
    }
    // From here on it is the menus, still off, that keep the next card away. They must stay so
    // until the flight is over, because `m_drawn`, `m_currentTier` and `m_openedCount` are still
    // read by the steps that follow.
    m_cardOpen = false;
    playTimeline("defaultRun2");
    addReward();
    playEffect(kRewardSound);
}

void LottoLayer::addReward() {
    // The card spent and its prize are stored in one step: a kill between them would lose the prize, or leave
    // the card to be opened again.
    RewardMarks::Paying paying({});
    engine::Node* target = nullptr;
    const std::int64_t value = m_drawn.rewardValue;
    switch (m_drawn.rewardKind) {
    case Kind::Coins:
    case Kind::Jackpot:
        Privileges::grant(PrizeKind::Coins, value);
        target = m_coinLabel;
        break;
    case Kind::Gems:
        Privileges::grant(PrizeKind::Gems, value);
        target = m_gemLabel;
        break;
    case Kind::RespinSeconds:
        Privileges::grant(PrizeKind::RespinTime, value);
        target = m_respinLabel;
        break;
    case Kind::DoubleExpSeconds:
        Privileges::grant(PrizeKind::DoubleExperience, value);
        target = m_doubleLabel;
        break;
    case Kind::WheelSpins:
        Privileges::grant(PrizeKind::MultiplierWheels, value);
        target = m_wheelLabel;
        break;
    case Kind::GoldenCards:
    case Kind::SilverCards:
    case Kind::CopperCards: {
        // The card kinds run opposite to the tiers: copper is the last kind but tier 0. The
        // distance from `CopperCards` therefore gives the tier, 1 for silver and 2 for golden. It
        // relies on the three kinds standing next to each other in the enum.
        const int tier = static_cast<int>(Kind::CopperCards) - static_cast<int>(m_drawn.rewardKind);
        // Card prizes are not granted through `Privileges`: the count is raised here in memory,
        // and the marks below store it.
        m_tiers[tier].held = LottoManager::cardsAfter(m_tiers[tier].held, value);
        target = m_tiers[tier].count;
        break;
    }
    case Kind::None:
        break;
    }
    // The card that fills the bar stores the silver card it gives, and the emptied bar, in the same write: a
    // kill before the bar lights must not leave ten opened and no card.
    const bool fillsBar = m_openedCount >= kCardsPerSilver;
    constexpr auto kSilver = static_cast<std::size_t>(LottoStoreType::Silver);
    // Kept also when the prize pays nothing that the database holds (a wheel's spin, respin time): the card
    // spent is not given back by a settings file that could not be read.
    std::vector<RewardMarks::Mark> held;
    // Every tier is written, as a card of one tier can bring cards of another. With two silver
    // cards held and a full bar, 3 is stored while `held` stays at 2 until `setLabTicketNum` reads
    // the counts back.
    for (std::size_t tier = 0; tier < m_tiers.size(); ++tier) {
        const int cards = m_tiers[tier].held;
        held.push_back(
            {g_lottoTicketCountKeys.at(tier),
             std::int64_t{fillsBar && tier == kSilver ? LottoManager::cardsAfter(cards, 1) : cards}});
    }
    // The seventh card stores 7 and the tenth stores 0, while `m_openedCount` itself stays at 10
    // so that `endAnimation` can still tell that the bar was filled.
    held.push_back({LottoManager::kOpenedCardsKey, std::int64_t{fillsBar ? 0 : m_openedCount}});
    m_barCardOnItsWay = fillsBar;
    // The paid draw is cleared with the card (-1, none stored): a kill during the prize's flight must not
    // hand it to the next card.
    held.push_back({LottoManager::resultKey(m_currentTier), std::int64_t{-1}});
    RewardMarks::shared().keep(std::move(held));
    // Without a target the trail flies to the layer's origin. It has to fly even then, since its
    // end is what leads on to `endAnimation` and turns the menus on again.
    addMoveEffect(target ? placeOf(target, *this) : engine::Vec2{});
}

void LottoLayer::addMoveEffect(engine::Vec2 target) {
    constexpr float kTrailSeconds = 1.4f;
    constexpr float kFlightSeconds = 0.8f;
    const engine::Vec2 start = placeOf(m_rewardIcon, *this);
    // Half the way across, with its sign, shapes the curve. From (600, 300) to (200, 500) it is
    // 200, so the trail is pulled towards (400, 200) and then (200, 300) before it arrives. For a
    // target to the right it is negative, and the curve bends upwards instead.
    const float bend = std::trunc((start.x - target.x) * 0.5f);

    auto* trail = engine::create<engine::Particles>("Orchard_star_biubiu.plist");
    trail->setPosition(start);
    // Longer than the flight on purpose of the order below: the particles remove themselves when
    // they are done, and the action that carries the final callback runs on them.
    trail->setDuration(kTrailSeconds);
    trail->setAutoRemove(true);
    addChild(trail, kFlightZOrder, kFlightTag);
    const Kind kind = m_drawn.rewardKind;
    trail->run(act::sequence(act::bezierTo(kFlightSeconds, {start.x - bend, start.y - std::trunc(bend / 2)},
                                           {target.x, target.y - bend}, target),
                             act::call([this, kind] {
                                 // Balances count up from the number shown, while the other prizes
                                 // have their labels read afresh. For cards that reading also
                                 // brings the new counts into `m_tiers`, which must happen before
                                 // `endAnimation` resets the menus.
                                 if (kind == Kind::Coins || kind == Kind::Gems || kind == Kind::Jackpot) {
                                     addCoinOrDiamond();
                                 } else {
                                     initMapSceneData();
                                 }
                                 endAnimation();
                             })));
}

void LottoLayer::endAnimation() {
    constexpr float kFrameSeconds = 0.1f;
    constexpr int kLightZOrder = 101;
    constexpr int kLightFrames = 6;
    LottoManager::setResultInvalid(m_currentTier);
    playEffect(kWinSound);
    // With the bar not yet full the screen is free again here. Otherwise the menus stay off
    // through the light and the silver card's flight.
    if (m_openedCount < kCardsPerSilver) {
        resetMenu();
        return;
    }
    // With no bar to light up, the silver card is still shown, because `progressReward` is also
    // the way to `resetMenu`.
    if (!m_progressHolder) {
        progressReward();
        return;
    }
    std::vector<std::string> frames;
    // Frames 2 to 6 are followed by frame 1, the one the sprite starts with, so the light closes
    // its circle.
    for (int frame = 2; frame <= kLightFrames; ++frame) {
        frames.push_back(fmt::sprintf("Orchard_lotto_progress_light_%d.png", frame));
    }
    frames.emplace_back("Orchard_lotto_progress_light_1.png");
    auto* light = engine::create<engine::Sprite>("Orchard_lotto_progress_light_1.png");
    m_progressHolder->addChild(light, kLightZOrder);
    light->run(act::sequence(act::animate(kFrameSeconds, std::move(frames)),
                             act::call([this] { progressReward(); }), act::removeSelf()));
}

void LottoLayer::showProgress() {
    if (m_bar) {
        m_bar->setPercent(static_cast<float>(m_openedCount * kPercentPerCard));
    }
    // An empty bar alone does not say how far the free card is.
    setLabel(m_progressCount, fmt::sprintf("%d/%d", m_openedCount, kCardsPerSilver));
}

void LottoLayer::progressReward() {
    constexpr float kWait = 0.2f;
    constexpr float kMoveSeconds = 0.3f;
    constexpr float kShrinkSeconds = 0.2f;
    constexpr float kShrunk = 0.5f;
    constexpr engine::Vec2 kBesideCount{22, 0};
    // The full bar and its card were stored with the tenth card's prize; here they are shown.
    m_openedCount = 0;
    showProgress();

    auto* card = engine::create<engine::Sprite>("Orchard_lotto_introduce_Lottery_2.png");
    card->setPosition(placeOf(m_silverCard, *this));
    addChild(card, kFlightZOrder);
    engine::Label* silverCount = m_tiers[static_cast<int>(LottoStoreType::Silver)].count;
    // The order matters: with the flag down first, the counts are read back in full and the label
    // goes from "x2" to "x3"; `resetMenu` then sees the new silver card and offers it for opening.
    // The burst comes last, on the new number.
    auto landed = act::call([this] {
        m_barCardOnItsWay = false;
        initMapSceneData();
        resetMenu();
        progressRewardEnd();
    });
    card->run(act::sequence(act::delay(kWait),
                            act::moveTo(kMoveSeconds, placeOf(silverCount, *this) - kBesideCount),
                            act::eased(engine::Ease::BackIn, act::scaleTo(kShrinkSeconds, kShrunk)),
                            std::move(landed), act::removeSelf()));
}

void LottoLayer::progressRewardEnd() {
    playEffect(kWinSound);
    engine::Label* silverCount = m_tiers[static_cast<int>(LottoStoreType::Silver)].count;
    if (silverCount && silverCount->parent()) {
        // Added to the label's own parent, so the label's position fits without being converted.
        addBurst(silverCount->parent(), kAddParticle, silverCount->position());
    }
}

void LottoLayer::updateLottoCard() {
    playEffect(kRewardSound);
    const int tier = static_cast<int>(lotto().getLottoStoreType());
    if (tier >= 0 && tier < LottoManager::kTierCount) {
        engine::Label* count = m_tiers[tier].count;
        if (count && count->parent()) {
            addBurst(count->parent(), kAddParticle, count->position());
        }
    }
    // Reads the counts back before the menus are reset: the first card bought for a tier turns its
    // buy item into the open one and gives it a beam.
    initMapSceneData();
    resetMenu();
}

// ---- The balance.

void LottoLayer::addCoinOrDiamond() {
    constexpr int kCoinSteps = 50;
    constexpr int kGemSteps = 4;
    const std::int64_t coins = NumAddAndSub::toInt64(gameState().getTotalCoinNum());
    const std::int64_t gems = gameState().getTotalDiamondNum();
    // Starts from the number on the screen, not from the balance before the prize. A gain of 5000
    // coins goes up by 5000 / 50 = 100 at a time, and one of 20 gems by 20 / 4 = 5.
    m_coinCount.start({.from = m_shownCoins,
                       .to = coins,
                       .step = (coins - m_shownCoins) / kCoinSteps,
                       .show = [this](std::int64_t value) {
                           // Kept in step with the label, so that a count started after this one
                           // was stopped goes on from what the player last saw.
                           m_shownCoins = value;
                           setLabel(m_coinLabel, DataCenter::changeNumToString(value));
                       }});
    m_gemCount.start({.from = m_shownGems,
                      .to = gems,
                      .step = (gems - m_shownGems) / kGemSteps,
                      .show = [this](std::int64_t value) {
                          m_shownGems = value;
                          showAmount(m_gemLabel, value);
                      }});
}
