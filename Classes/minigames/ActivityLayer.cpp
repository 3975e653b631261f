/*
 * Runs a holiday slot-machine screen: a pressed spin draws its symbols up front, the reels only
 * act out that draw, and the prizes are then paid and shown one effect at a time. Results become
 * entries in an effect queue that showNewAllEffect sorts and empties; each effect calls
 * animationStarted for every piece it plays, and the last animationEnded schedules the next
 * effect. A purchase of spins goes through the same queue. Prizes not yet paid are kept in m_owed
 * and mirrored in settings under one key, so payOwedPrizes can pay them after an interrupted run.
 * Each change to that list therefore has to be stored together with the payment it belongs to.
 */
#include "minigames/ActivityLayer.h"

#include "dialogs/SwallowTouchLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Scene.h"
#include "minigames/ActivitySlotReelNode.h"
#include "minigames/ActivitySpinNode.h"
#include "minigames/HolidayBurst.h"
#include "minigames/HolidayPayTable.h"
#include "minigames/HolidayReward.h"
#include "minigames/HolidayRewardTip.h"
#include "rewards/RewardServices.h"
#include "state/Config.h"
#include "state/RewardMarks.h"
#include "state/UserDataCenter.h"
#include "store/PurchaseRoad.h"
#include "util/BaseUtil.h"
#include "util/NumAddAndSub.h"
#include "util/SceneManage.h"
#include "util/StringUtil.h"

#include <fmt/printf.h>
#include <limits>

using namespace rewards;

namespace {

using Effect = ENUM_ACTIVITY_EFFECT_TYPE;
using Kind = ACTIVITY_REWARD_TYPE;

// Steps and start delays both grow from the first reel to the last. onReelStopped reacts to the
// last reel alone, so that one has to be the last to come to rest.
constexpr std::array kReelSteps = {18, 22, 26};
constexpr std::array kReelDelays = {0.f, 0.08f, 0.16f};
/// The pictures on the reels before the first spin, from the top down.
constexpr std::array<std::array<int, 4>, 3> kStartingSymbols = {{{3, 0, 1, 2}, {0, 2, 3, 4}, {2, 4, 0, 1}}};

// Most of these mark children of the layer so that a later step can find and remove them.
// kWheelLabelTag also decides the text size in flyRewardLabel.
enum Tag {
    kShieldTag = SwallowTouchLayer::kTag,
    kSnowTag = 1000,
    kCoinTag = 1001,
    kGemTag = 1002,
    kGiftTag = 1003,
    kEggTag = 1004,
    kSockTag = 1005,
    kRewardTag = 1006,
    kDoubleLabelTag = 101,
    kRespinLabelTag = 102,
    kWheelLabelTag = 103,
};
// Just above the layer's ordinary content at 0 and well below the popups at 100. The reward popup
// is added at 0, so it lies under a raised shield.
constexpr int kShieldZOrder = 1;
constexpr int kPopupZOrder = 100;
constexpr int kSparkleZOrder = 999;
constexpr int kFlightZOrder = 1000;
constexpr int kTouchPriority = -20;
constexpr float kNextEffectDelay = 0.5f;
// Seconds left to the "awards" timeline before the results are read and paid.
constexpr float kResultDelay = 2;
constexpr const char* kSparkle = "HolidayEffect";
constexpr const char* kDailyReward = "Orchard_sound_daily_reward.mp3";

// Returns a reference into the shared manager, so the drawn reward list it holds is the same one
// for every caller here.
ActivityDataManager& holiday() {
    return *DataCenter::SharedDataCenter()->getActivityDataManager();
}

/// A count below none was damaged: it holds no spin, and a purchase adds to none.
int boughtSpins() {
    return std::max(settings().getInt(ActivityDataManager::kSpinTimesKey), 0);
}

// Coins and gems both land in the default case and share one effect, since payCoinsAndGems handles
// all such reels in a single pass.
Effect effectOf(Kind kind) {
    switch (kind) {
    case Kind::GiftBox:
        return Effect::EFFECT_SHOW_GIFT;
    case Kind::GoldenEgg:
        return Effect::EFFECT_SHOW_EGG;
    case Kind::Sock:
        return Effect::EFFECT_SHOW_SOCK;
    default:
        return Effect::EFFECT_SHOW_COIN_AND_DIAMOND;
    }
}

// Has to name the same kinds that effectOf sends to a box effect. Whatever is not boxed counts as
// paid once payCoinsAndGems has run.
bool isBoxed(Kind kind) {
    return kind == Kind::GiftBox || kind == Kind::GoldenEgg || kind == Kind::Sock;
}

/// The first reel whose prize comes in a box, or the end.
auto boxedReel(auto& reels) {
    // Takes the range by reference, so the iterator it returns can be handed to erase on the
    // caller's own vector.
    return std::ranges::find_if(reels, [](const auto& info) { return isBoxed(info.reward.type); });
}

/// "kind,coins,gems,vip points,double minutes,respin minutes,wheels;" a prize.
std::string owedText(const std::vector<ActivityRewardInfo>& owed) {
    // The field order is the one owedFrom reads back. A prize of kind k with 500 coins and 2
    // wheels becomes "k,500,0,0,0,0,2;", and an empty list becomes an empty text, which
    // payOwedPrizes takes as nothing owed.
    std::string text;
    for (const ActivityRewardInfo& prize : owed) {
        text +=
            fmt::format("{},{},{},{},{},{},{};", static_cast<int>(prize.type), prize.coins, prize.diamonds,
                        prize.vipPoints, prize.doubleExpMinutes, prize.respinMinutes, prize.wheels);
    }
    return text;
}

/// What cannot be read, or is out of range, is left out.
std::vector<ActivityRewardInfo> owedFrom(std::string_view text) {
    constexpr std::size_t kFields = 7;
    constexpr int kMostMinutes = 24 * 60;
    std::vector<ActivityRewardInfo> owed;
    // Records stand alone: "k,500,0" has three fields instead of seven and is skipped, while the
    // records around it are still paid. An empty piece after the closing semicolon drops out in
    // the same way.
    for (const std::string& record : StringUtil::split(text, ';')) {
        const std::vector<std::string> fields = StringUtil::split(record, ',');
        if (fields.size() != kFields || !std::ranges::all_of(fields, [](const std::string& field) {
                return NumAddAndSub::isAmount(field);
            })) {
            continue;
        }
        // A readable number beyond its limit is cut to the limit and its record is kept, so
        // 20,000,000 coins come back as 15,000,000.
        const auto number = [&](std::size_t index, std::int64_t most) {
            return std::clamp<std::int64_t>(NumAddAndSub::toInt64(fields[index]), 0, most);
        };
        constexpr std::int64_t kMostCoins = 15'000'000;
        constexpr std::int64_t kMostOfTheRest = 1'000;
        // Clamping the kind to the known symbols comes before the cast, so a damaged number cannot
        // become a kind outside that range.
        owed.push_back({.type = static_cast<Kind>(number(0, ActivityDataManager::kSymbolCount - 1)),
                        .coins = number(1, kMostCoins),
                        .diamonds = static_cast<int>(number(2, kMostOfTheRest)),
                        .vipPoints = static_cast<int>(number(3, kMostOfTheRest)),
                        .doubleExpMinutes = static_cast<int>(number(4, kMostMinutes)),
                        .respinMinutes = static_cast<int>(number(5, kMostMinutes)),
                        .wheels = static_cast<int>(number(6, kMostOfTheRest))});
    }
    return owed;
}

/// A reel's burst of coins or gems over the screen, showing its amount; null when its layout is missing.
template <class Burst>
engine::Node* showBurst(ActivityLayer& screen, std::int64_t amount, int tag) {
    // Works for any type with a matching create and showAmount. Position and scale are left to the
    // caller, which has to check for null first.
    Burst* burst = Burst::create(&screen);
    if (burst) {
        burst->showAmount("+" + DataCenter::changeNumToString(amount));
        screen.addChild(burst, kPopupZOrder, tag);
    }
    return burst;
}

} // namespace

engine::Scene* ActivityLayer::createScene() {
    auto* layer = engine::loadLayoutAs<ActivityLayer>("ActivityLayer", "HolidayPromotion");
    if (layer) {
        layer->setAnchor({});
    }
    return engine::Scene::with(layer);
}

// Stores both balances before the scene changes, and names the lobby as the destination before the
// transition starts. The back button comes here directly only when no bought spins are left.
void ActivityLayer::leaveToLobby() {
    gameState().saveTotalCoinNumToXml();
    gameState().saveTotalDiamondNumToXml();
    Config::SharedConfig()->setCurrGoScreen(TAG_SCREEN_TYPE::Lobby);
    SceneManage::switchThroughTransition(eSceneId::Lobby);
    gameState().setIsBackToMap(true);
}

ActivityLayer::ActivityLayer() = default;
ActivityLayer::~ActivityLayer() = default;

// The strings are the names used in the layout and must match it letter for letter, odd spellings
// such as "resip_time" included. The code below checks many of these members before use, because a
// part may be absent.
void ActivityLayer::bind(engine::LayoutBinder& layout) {
    layout.members("reel{}", m_reelFrames, 1);
    layout.members("spr_buy{}", m_packages, 1);
    layout.member("effect_node_coin", m_coinAnchor);
    layout.member("effect_node_diamond", m_gemAnchor);
    layout.member("effect_node_double", m_doubleAnchor);
    layout.member("effect_node_respin", m_respinAnchor);
    layout.member("effect_node_wheel", m_wheelAnchor);
    layout.member("effect_node_vip", m_vipAnchor);
    layout.member("coin_num", m_coinLabel);
    layout.member("diamond_num", m_gemLabel);
    layout.member("spin_times", m_spinTimes);
    layout.member("double_exp", m_doubleLabel);
    layout.member("resip_time", m_respinLabel);
    layout.member("multip_wheel", m_wheelLabel);
    layout.member("vip_level", m_vipLevel);
    layout.member("vip_progress", m_vipHolder);
    layout.member("spin_pos", m_spinPlace);
    layout.member("node_snow", m_snowHolder);
    layout.member("machine", m_machine);
    layout.member("santa", m_santa);
    layout.member("seld0", m_decoration0);
    layout.member("seld1", m_decoration1);
    layout.callback("button", this, &ActivityLayer::onPress);
    layout.callback("buy", this, &ActivityLayer::buyClick);
}

void ActivityLayer::onNodeLoaded() {
    // Shrinks but never enlarges: an aspect scale of 0.8 is used as it is, while 1.2 becomes 1.
    // Popups and bursts reuse this value later to match the machine.
    m_scale = std::min(1.f, BaseUtil::aspectScale());
    if (m_scale < 1) {
        for (engine::Node* part :
             {m_machine.get(), m_santa.get(), m_decoration0.get(), m_decoration1.get()}) {
            rewards::setScale(part, m_scale);
        }
    }
    initReels();
    refreshLabels();
    // The balances as the labels now show them. countUp starts from these and moves them along, so
    // they can trail the real balances while a payment is being shown.
    m_shownCoins = NumAddAndSub::toInt64(gameState().getTotalCoinNum());
    m_shownGems = gameState().getTotalDiamondNum();

    const UserDataCenter* user = UserDataCenter::ShareUserDataCenter();
    setLabel(m_vipLevel, std::to_string(user->getVipLevel()));
    // Read once on loading. clickSpinBtn asks the manager again, so an offer that has lapsed in
    // the meantime is not honoured.
    m_freeSpinOffered = holiday().isFreeSpin();

    // The placeholder from the layout only marks a spot: it is hidden, and the real button takes
    // over its position, parent and z-order.
    if (m_spinPlace) {
        m_spinPlace->setVisible(false);
        m_spinButton = engine::create<ActivitySpinNode>();
        m_spinButton->setPosition(m_spinPlace->position());
        m_spinButton->setSpinTimesLable(m_spinTimes);
        if (engine::Node* holder = m_spinPlace->parent()) {
            holder->addChild(m_spinButton, m_spinPlace->zOrder());
            // Z-orders are compared among siblings only, so the count is lifted above the button
            // just when both hang on the same parent.
            if (m_spinTimes && m_spinTimes->parent() == holder) {
                m_spinTimes->setZOrder(m_spinPlace->zOrder() + 1);
            }
        }
    }
    // Three cases: with bought spins, nothing changes; with only a free spin, the count of 0 is
    // hidden and the button stays live; with neither, the button is disabled.
    if (boughtSpins() < 1) {
        if (m_freeSpinOffered) {
            showIf(m_spinTimes, false);
        } else if (m_spinButton) {
            m_spinButton->setEnabled(false);
        }
    }
    // The bar reports its end through animationEnded, so each run of it has to be preceded by one
    // animationStarted. A level gained on the way joins the effect queue.
    m_vipBar.initProgress(m_vipHolder, m_vipLevel, user->getVipLevel(), user->getVipPoints(),
                          {.done = [this] { animationEnded(); },
                           .leveled = [this] { addAnimationOrEffectType(Effect::EFFECT_SHOW_VIP_LEVELUP); }});
    // Called once by hand so that the times are right before the first one-second tick.
    updateTimes();
    schedule(&ActivityLayer::updateTimes, 1);
}

void ActivityLayer::initReels() {
    for (int index = 0; index < kReels; ++index) {
        // A reel without a frame gets no strip. startReel then treats it as already stopped, so a
        // spin still runs through.
        engine::Node* frame = m_reelFrames[static_cast<std::size_t>(index)];
        if (!frame) {
            continue;
        }
        const engine::Size box = frame->size();
        auto* strip = engine::create<ActivitySlotReelNode>(engine::Size{box.width, box.height});
        std::array<std::string, ActivitySlotReelNode::kSymbols> pictures;
        for (std::size_t row = 0; row < pictures.size(); ++row) {
            // Indexed by reel, then by row from the top: the first reel opens with symbols 3, 0,
            // 1, 2.
            pictures[row] =
                ActivityDataManager::symbolPicture(kStartingSymbols[static_cast<std::size_t>(index)][row]);
        }
        strip->setSymbols(pictures);
        strip->setPosition(box.width / 2, box.height / 2);
        frame->addChild(strip, 0);
        m_reels[static_cast<std::size_t>(index)] = strip;
    }
}

// Sets the labels straight to the stored values without counting up, and leaves m_shownCoins and
// m_shownGems alone.
void ActivityLayer::refreshLabels() {
    setLabel(m_coinLabel, DataCenter::changeNumToString(gameState().getTotalCoinNum()));
    showAmount(m_gemLabel, gameState().getTotalDiamondNum());
    setLabel(m_wheelLabel, std::to_string(Privileges::multiplierWheels()));
    showSpinTimes();
}

// Always holds the whole list, so storing it replaces the earlier text instead of adding to it.
RewardMarks::Mark ActivityLayer::owedMark() const {
    return {kOwedKey, owedText(m_owed)};
}

// Called just before the minutes are granted: a run that ends between the two loses them but
// cannot pay them twice. It erases one entry per call, so a second box of the same kind stays
// owed.
void ActivityLayer::settleMinutes(ACTIVITY_REWARD_TYPE kind) {
    const auto owed = std::ranges::find(m_owed, kind, &ActivityRewardInfo::type);
    if (owed == m_owed.end()) {
        return;
    }
    m_owed.erase(owed);
    RewardMarks::shared().store(owedMark());
}

void ActivityLayer::payOwedPrizes() {
    // Decoded before the mark is cleared below. A text that is not empty but holds no readable
    // record pays nothing, yet its mark is still cleared.
    const std::vector<ActivityRewardInfo> owed = owedFrom(settings().getString(kOwedKey));
    if (settings().getString(kOwedKey).empty()) {
        return;
    }
    engine::log::info("The holiday spin of a run that ended before its prizes were all paid still owed {} of "
                      "them; paying them",
                      owed.size());
    {
        // Emptying the mark belongs to the same step as the grants, so the prizes cannot be paid
        // and still be listed as owed. The block closes this step before any minutes are granted.
        const RewardMarks::Paying paying({{kOwedKey, std::string()}});
        for (const ActivityRewardInfo& prize : owed) {
            for (const auto& [kind, amount] : {std::pair{PrizeKind::Coins, prize.coins},
                                               {PrizeKind::Gems, std::int64_t{prize.diamonds}},
                                               {PrizeKind::MultiplierWheels, std::int64_t{prize.wheels}}}) {
                if (amount > 0) {
                    Privileges::grant(kind, amount);
                }
            }
            // Only the stored points change here; no bar is run, since this needs nothing from the
            // screen.
            if (prize.vipPoints > 0) {
                HolidayVipBar::saveVipInfoToDb(prize.vipPoints);
            }
        }
    }
    // The times after: a kill between could lose them, but never grant them twice.
    for (const ActivityRewardInfo& prize : owed) {
        // Minutes are granted in seconds: 30 becomes 1800.
        if (prize.respinMinutes > 0) {
            Privileges::grant(PrizeKind::RespinTime, prize.respinMinutes * 60);
        }
        if (prize.doubleExpMinutes > 0) {
            Privileges::grant(PrizeKind::DoubleExperience, prize.doubleExpMinutes * 60);
        }
    }
}

void ActivityLayer::showSpinTimes() {
    showAmount(m_spinTimes, boughtSpins());
}

void ActivityLayer::updateTimes() {
    showPrivilegeTimes(m_respinLabel, m_doubleLabel);
}

// The observers set here are dropped in onExit, so every entry has to set them again.
void ActivityLayer::onEnter() {
    constexpr float kSnowDelay = 0.1f;
    enableTouches(kTouchPriority, true);
    observe(ActivitySpinNode::kMsgPressed, &ActivityLayer::clickSpinBtn);
    observe(HolidayReward::kMsgCollect, &ActivityLayer::collectRewardCallback);
    sound().playBackgroudMusic("activity_bg.mp3");
    scheduleOnce(&ActivityLayer::addSnow, kSnowDelay);
}

void ActivityLayer::onExit() {
    unobserveAll();
    onTimelineEnd(nullptr);
}

void ActivityLayer::addSnow() {
    constexpr int kSnowZOrder = 100;
    // The layer may be entered more than once; the tag keeps a second snowfall from being added
    // over the first.
    if (m_snowHolder && !m_snowHolder->child(kSnowTag)) {
        addLayout(m_snowHolder, "Snow", {}, kSnowZOrder, kSnowTag);
    }
}

// Keeps at most one shield up, so callers may raise it again without counting: two raises are
// undone by one lift.
void ActivityLayer::setShield(bool raised) {
    if (raised && !child(kShieldTag)) {
        SwallowTouchLayer::raise(this, kShieldZOrder, kShieldTag);
    } else if (!raised) {
        SwallowTouchLayer::lift(this, kShieldTag);
    }
}

// ---- Buttons.

void ActivityLayer::onPress(engine::Node* button) {
    enum { kBack = 0, kPayTable = 1 };
    playClickSound();
    if (button->tag() == kBack) {
        // Leaving with bought spins in hand opens a tip first instead of going straight to the
        // lobby.
        if (boughtSpins() >= 1) {
            HolidayRewardTip::open(this);
        } else {
            leaveToLobby();
        }
    } else if (button->tag() == kPayTable) {
        HolidayPayTable::open(this);
    }
}

// ---- A spin.

void ActivityLayer::clickSpinBtn() {
    // True from an accepted press until showNewAllEffect finds the queue empty, so a second press
    // during the reels or the prizes spends nothing.
    if (m_spinning) {
        return;
    }
    const int spins = boughtSpins();
    // Starts out as the cost of the free spin, the time it was used, and is replaced below when a
    // bought spin pays instead.
    RewardMarks::Mark spent{ActivityDataManager::kLastSpinTimeKey, DataCenter::getCurrSystemTime()};
    // The free spin goes first: a player with it and 5 bought spins still has 5 afterwards. The
    // count is shown again because loading may have hidden it.
    if (m_freeSpinOffered && holiday().isFreeSpin()) {
        m_freeSpinOffered = false;
        showIf(m_spinTimes, true);
    } else if (spins < 1) {
        return;
    } else {
        // With 5 spins left, 4 is both stored and shown. The stored value changes together with
        // the prizes drawn below.
        spent = {ActivityDataManager::kSpinTimesKey, std::int64_t{spins - 1}};
        showAmount(m_spinTimes, spins - 1);
    }
    {
        // The spin, and what its three symbols will pay, in one step: the reels then show what was drawn.
        RewardMarks::Paying paying({std::move(spent)});
        // Clears the previous spin's results first, because the loop further down copies every
        // entry of this list into m_owed and leftovers would be owed again.
        holiday().clearVecRewardInfo();
        for (std::string& picture : m_drawnPictures) {
            picture = holiday().getSymbolNameByProbability();
        }
        m_owed.clear();
        for (int index = 0; index < holiday().getCurrVecRewardInfoSize(); ++index) {
            m_owed.push_back(holiday().getCurrRewardInfo(index));
        }
        // The list can only be added once the draw has filled it, which is why the step is opened
        // with the spent spin alone.
        paying.add(owedMark());
    }
    m_spinning = true;
    if (m_spinButton) {
        m_spinButton->setEnabled(false);
    }
    setShield(true);
    for (int index = 0; index < kReels; ++index) {
        after(kReelDelays[static_cast<std::size_t>(index)], [this, index] { startReel(index); });
    }
}

void ActivityLayer::startReel(int index) {
    if (ActivitySlotReelNode* strip = reel(index)) {
        // The picture is copied into the callback, so the reel shows what was already drawn and
        // has no say in the prize.
        strip->spin(
            kReelSteps[static_cast<std::size_t>(index)],
            [picture = m_drawnPictures[static_cast<std::size_t>(index)]] { return picture; },
            [this, index] { onReelStopped(index); });
    } else {
        // A missing reel counts as stopped at once; otherwise a missing last reel would leave the
        // spin hanging.
        onReelStopped(index);
    }
}

void ActivityLayer::onReelStopped(int index) {
    // Earlier reels stop without any effect; only the last one moves the spin on.
    if (index != kReels - 1) {
        return;
    }
    m_vecAllEffect.clear();
    playTimeline("awards");
    scheduleOnce(&ActivityLayer::readResults, kResultDelay);
}

// Pairs each drawn prize with its place on screen and its index in the manager's list. Coins, gems
// and a gift box give three entries here but only two effects in the queue.
void ActivityLayer::readResults() {
    m_iAnimaIdx = 0;
    m_vecRewardAnimaInfo.clear();
    for (int index = 0; index < holiday().getCurrVecRewardInfoSize(); ++index) {
        const ActivityRewardInfo reward = holiday().getCurrRewardInfo(index);
        // Should there be more prizes than reels, the extra ones use the last reel's place. A
        // missing frame gives the origin.
        engine::Node* frame = m_reelFrames[static_cast<std::size_t>(std::min(index, kReels - 1))];
        const engine::Vec2 place = frame ? placeOf(frame, *this) : engine::Vec2{};
        addAnimationOrEffectType(effectOf(reward.type));
        m_vecRewardAnimaInfo.push_back({reward, place, index});
    }
    showNewAllEffect();
}

// ---- The effects.

void ActivityLayer::addAnimationOrEffectType(Effect effect) {
    // Coins and gems may be queued only once, as payCoinsAndGems pays all such reels and leaves
    // their entries in place: a second pass would pay them again. Box effects may repeat, because
    // each collected box removes its own entry.
    if (effect == Effect::EFFECT_SHOW_COIN_AND_DIAMOND &&
        std::ranges::find(m_vecAllEffect, effect) != m_vecAllEffect.end()) {
        return;
    }
    m_vecAllEffect.push_back(effect);
}

void ActivityLayer::animationStarted() {
    ++m_iAnimaIdx;
}

// The queue moves on only when every started piece has ended. A gift box starts three, the count,
// the flying label and the VIP bar, so the first two ends take 3 down to 1 and the third schedules
// the next effect. An extra end cannot push the count below 0.
void ActivityLayer::animationEnded() {
    if (--m_iAnimaIdx <= 0) {
        m_iAnimaIdx = 0;
        scheduleOnce(&ActivityLayer::showNewAllEffect, kNextEffectDelay);
    }
}

void ActivityLayer::showNewAllEffect() {
    // Several reels can have bursts under the same tag, so these are removed until none is left.
    // The boxes and the popup below appear one at a time, so one removal each is enough.
    for (int tag : {kCoinTag, kGemTag}) {
        while (engine::Node* burst = child(tag)) {
            burst->removeFromParent();
        }
    }
    for (int tag : {kRewardTag, kSockTag, kGiftTag, kEggTag}) {
        if (engine::Node* shown = child(tag)) {
            shown->removeFromParent();
        }
    }
    // An empty queue is the end of a spin or of a purchase effect: the results are dropped, the
    // shield is lifted, and the button comes back only while bought spins remain.
    if (m_vecAllEffect.empty()) {
        holiday().clearVecRewardInfo();
        // Every prize has been shown and paid: nothing is owed that a start should pay again.
        if (!std::exchange(m_owed, {}).empty()) {
            engine::log::warning("A holiday spin ended with prizes still marked owed; they are dropped");
            RewardMarks::shared().store(owedMark());
        }
        m_spinning = false;
        if (m_spinButton && boughtSpins() > 0) {
            m_spinButton->setEnabled(true);
        }
        setShield(false);
        return;
    }
    // Effects play in the order of the enum's values, not in reel order. Sorting each time also
    // fits in effects queued meanwhile, such as a level-up.
    std::ranges::sort(m_vecAllEffect);
    const Effect next = m_vecAllEffect.front();
    m_vecAllEffect.erase(m_vecAllEffect.begin());
    switch (next) {
    case Effect::EFFECT_SHOW_COIN_AND_DIAMOND:
        payCoinsAndGems();
        break;
    case Effect::EFFECT_SHOW_GIFT:
    case Effect::EFFECT_SHOW_EGG:
    case Effect::EFFECT_SHOW_SOCK:
        presentBoxedPrize();
        break;
    case Effect::EFFECT_SHOW_PURCHASE:
        playPurchaseEffect();
        break;
    case Effect::EFFECT_SHOW_VIP_LEVELUP:
        // A level-up has no animation at this point, so the next effect follows directly. The
        // recursion ends because each call takes one entry from the queue.
        showNewAllEffect();
        break;
    }
}

void ActivityLayer::payCoinsAndGems() {
    constexpr float kBothDelay = 1.5f;
    constexpr float kGemsDelay = 2;
    playEffect("activity_blink.mp3");
    bool coins = false;
    bool gems = false;
    // Every reel's coins and gems in one step, with what the spin owes still.
    RewardMarks::Paying paying({});
    for (const RewardAnimaInfo& info : m_vecRewardAnimaInfo) {
        const bool isCoins = info.reward.type == Kind::Coins;
        if (!isCoins && info.reward.type != Kind::Gems) {
            continue;
        }
        // The same number is granted and written on the burst, so what the player reads is what
        // was paid.
        const std::int64_t amount = isCoins ? info.reward.coins : info.reward.diamonds;
        Privileges::grant(isCoins ? PrizeKind::Coins : PrizeKind::Gems, amount);
        (isCoins ? coins : gems) = true;
        // Each reel's burst says what it pays, so that the player sees these prizes as well as the boxed
        // one that the popup shows after them.
        engine::Node* burst = isCoins ? showBurst<HolidayCoin>(*this, amount, kCoinTag)
                                      : showBurst<HolidayGems>(*this, amount, kGemTag);
        if (burst) {
            burst->setPosition(info.position);
            burst->setScale(m_scale);
        }
    }
    // Everything unboxed has just been paid and leaves the owed list; boxed prizes stay on it
    // until they are collected. The shortened list is then added to the same step as the grants.
    std::erase_if(m_owed, [](const ActivityRewardInfo& reward) { return !isBoxed(reward.type); });
    paying.add(owedMark());
    // Holds the effect open during the wait. countUp adds its own start before this one ends, so
    // the count does not touch zero in between.
    animationStarted();
    // Gems alone wait 2 seconds; coins, or both together, wait 1.5.
    after(gems && !coins ? kGemsDelay : kBothDelay, [this, coins, gems] {
        countUp(coins, gems);
        animationEnded();
    });
}

// Purely display: the balances were changed before, and the labels now run from the last shown
// value to the real one. The flags choose only the sparkles, as both counters start either way.
void ActivityLayer::countUp(bool coins, bool gems) {
    constexpr int kCoinSteps = 50;
    constexpr int kGemSteps = 4;
    if (coins) {
        addLayout(m_coinAnchor, "Orchard_AddCoinParticle", {}, kSparkleZOrder);
    }
    if (gems) {
        addLayout(m_gemAnchor, "Orchard_AddCoinParticle", {}, kSparkleZOrder);
    }
    playEffect(kDailyReward);
    const std::int64_t balance = NumAddAndSub::toInt64(gameState().getTotalCoinNum());
    const std::int64_t gemBalance = gameState().getTotalDiamondNum();
    // One start covers both counters, and the coin counter alone reports the end. It therefore has
    // to be started even when only gems were won.
    animationStarted();
    // The step is a quarter of the difference: from 10 to 18 gems it is 2. Coins use a fiftieth,
    // so 1000 to 1500 moves by 10.
    m_gemCount.start({.from = m_shownGems,
                      .to = gemBalance,
                      .step = (gemBalance - m_shownGems) / kGemSteps,
                      .show = [this](std::int64_t value) {
                          m_shownGems = value;
                          showAmount(m_gemLabel, value);
                      }});
    m_coinCount.start({.from = m_shownCoins,
                       .to = balance,
                       .step = (balance - m_shownCoins) / kCoinSteps,
                       .show =
                           [this](std::int64_t value) {
                               m_shownCoins = value;
                               setLabel(m_coinLabel, DataCenter::changeNumToString(value));
                           },
                       .done = [this] { animationEnded(); }});
}

void ActivityLayer::presentBoxedPrize() {
    // Picks the first box not yet collected. Its entry stays in the list until
    // collectRewardCallback, which runs the same search and so finds the same box.
    const auto found = boxedReel(m_vecRewardAnimaInfo);
    if (found == m_vecRewardAnimaInfo.end()) {
        showNewAllEffect();
        return;
    }
    // The reel number is the index into the manager's full list. A position in
    // m_vecRewardAnimaInfo would not do, since that list shrinks with every box collected.
    m_shownRewardIndex = found->reel;
    const Kind kind = found->reward.type;
    const char* file = kind == Kind::GiftBox     ? "HolidayGift"
                       : kind == Kind::GoldenEgg ? "HolidayGoldenEgg"
                                                 : "HolidaySock";
    const int tag = kind == Kind::GiftBox ? kGiftTag : kind == Kind::GoldenEgg ? kEggTag : kSockTag;
    engine::Node* box = addLayout(this, file, found->position, kPopupZOrder, tag);
    // Without its opening animation the box goes straight to the popup, so the prize can still be
    // collected.
    if (!box) {
        showRewardPopup();
        return;
    }
    box->setScale(m_scale);
    box->onTimelineEnd([this, box] {
        box->onTimelineEnd(nullptr);
        showRewardPopup();
    });
}

void ActivityLayer::showRewardPopup() {
    // The popup is added at z-order 0, below the shield, so the shield must be gone for it to
    // receive touches. collectRewardCallback raises it again.
    setShield(false);
    if (auto* popup = HolidayReward::create(this, m_shownRewardIndex)) {
        popup->setScale(m_scale);
        addChild(popup, 0, kRewardTag);
    }
}

void ActivityLayer::collectRewardCallback() {
    constexpr float kGrantDelay = 0.5f;
    setShield(true);
    const auto found = boxedReel(m_vecRewardAnimaInfo);
    if (found == m_vecRewardAnimaInfo.end()) {
        showNewAllEffect();
        return;
    }
    m_boxedReward = found->reward;
    // Removing the entry lets the next box effect find the next box instead of this one.
    m_vecRewardAnimaInfo.erase(found);
    // A copy for the delayed callbacks below, which run after this method has returned and must
    // not depend on the list entry just erased.
    const ActivityRewardInfo reward = m_boxedReward;
    // What the box holds at once (gems, coins, VIP points, wheels) in one step, its minutes owed still.
    RewardMarks::Paying paying({});
    // Strips the owed entry down to its minutes, which are granted only when their label lands. A
    // gift box of 10 gems, 5 points and 30 respin minutes is left as "k,0,0,0,0,30,0;", with k its
    // kind.
    if (const auto owed = std::ranges::find(m_owed, reward.type, &ActivityRewardInfo::type);
        owed != m_owed.end()) {
        *owed = {.type = owed->type,
                 .doubleExpMinutes = owed->doubleExpMinutes,
                 .respinMinutes = owed->respinMinutes};
        // Drops a box that owes nothing more, such as one without minutes. Boxes still waiting
        // keep their amounts and so stay listed.
        std::erase_if(m_owed, [](const ActivityRewardInfo& left) {
            return left.doubleExpMinutes == 0 && left.respinMinutes == 0 && isBoxed(left.type) &&
                   left.coins == 0 && left.diamonds == 0 && left.vipPoints == 0 && left.wheels == 0;
        });
    }
    paying.add(owedMark());
    switch (reward.type) {
    case Kind::GiftBox:
        // In each case the immediate part is granted now and shown half a second later, so the
        // grants do not depend on the animation being played to its end.
        Privileges::grant(PrizeKind::Gems, reward.diamonds);
        HolidayVipBar::saveVipInfoToDb(reward.vipPoints);
        after(kGrantDelay, [this, reward] {
            countUp(false, true);
            flyRewardLabel(m_respinLabel, m_respinAnchor, fmt::sprintf("+%d:00", reward.respinMinutes),
                           kRespinLabelTag, [this, reward] {
                               // Settled first, then granted, so the minutes are no longer listed
                               // as owed by the time they are added.
                               settleMinutes(reward.type);
                               Privileges::grant(PrizeKind::RespinTime, reward.respinMinutes * 60);
                           });
            // Pairs with the end that the VIP bar reports; countUp and flyRewardLabel register
            // their own starts.
            animationStarted();
            m_vipBar.run(reward.vipPoints);
        });
        break;
    case Kind::GoldenEgg:
        HolidayVipBar::saveVipInfoToDb(reward.vipPoints);
        Privileges::grant(PrizeKind::Coins, reward.coins);
        Privileges::grant(PrizeKind::MultiplierWheels, reward.wheels);
        after(kGrantDelay, [this, reward] {
            countUp(true, false);
            animationStarted();
            m_vipBar.run(reward.vipPoints);
            // The wheels are already granted, so the end of this flight only refreshes their
            // label.
            flyRewardLabel(
                m_wheelLabel, m_wheelAnchor, fmt::sprintf("+%d", reward.wheels), kWheelLabelTag,
                [this] { setLabel(m_wheelLabel, std::to_string(Privileges::multiplierWheels())); });
        });
        break;
    case Kind::Sock:
        Privileges::grant(PrizeKind::Coins, reward.coins);
        Privileges::grant(PrizeKind::Gems, reward.diamonds);
        after(kGrantDelay, [this, reward] {
            countUp(true, true);
            // A sock brings no VIP points here, so this effect waits for two pieces only, the
            // count and the label.
            flyRewardLabel(m_doubleLabel, m_doubleAnchor, fmt::sprintf("+%d:00", reward.doubleExpMinutes),
                           kDoubleLabelTag, [this, reward] {
                               settleMinutes(reward.type);
                               Privileges::grant(PrizeKind::DoubleExperience, reward.doubleExpMinutes * 60);
                           });
        });
        break;
    default:
        break;
    }
}

void ActivityLayer::addSparkle(engine::Node* anchor, const char* file) {
    addBurst(anchor, file, {}, kSparkleZOrder);
}

void ActivityLayer::flyRewardLabel(engine::Label* target, engine::Node* anchor, const std::string& text,
                                   int tag, std::function<void()> grant) {
    constexpr float kFadeSeconds = 0.5f;
    constexpr float kRiseSeconds = 1;
    constexpr float kRise = 30;
    constexpr float kSmall = 0.5f;
    animationStarted();
    addSparkle(anchor, kSparkle);
    auto* label = engine::create<engine::BitmapLabel>(text, "font_arialblack.fnt");
    label->setColor({255, 255, 0});
    // The short wheel count keeps its full size; the minute texts are drawn at half size.
    if (tag != kWheelLabelTag) {
        label->setScale(kSmall);
    }
    label->setPosition(target ? placeOf(target, *this) : engine::Vec2{});
    label->setOpacity(0);
    addChild(label, kPopupZOrder, tag);
    label->run(act::sequence(act::spawn(act::fadeIn(kFadeSeconds), act::moveBy(kRiseSeconds, {0, kRise})),
                             act::fadeOut(kFadeSeconds), act::call([this, grant = std::move(grant)] {
                                 grant();
                                 // Runs after grant, so newly won minutes appear at once instead
                                 // of at the next tick. animationEnded comes last, as it may start
                                 // the next effect.
                                 updateTimes();
                                 animationEnded();
                             }),
                             act::removeSelf()));
}

// ---- Purchases.

void ActivityLayer::buyClick(engine::Node* item) {
    const int tag = item->tag();
    // The tag is the index into kPackages, so anything outside the table is ignored, as is a tap
    // while another purchase is under way.
    if (tag < 0 || tag >= static_cast<int>(kPackages.size()) || PurchaseRoad::get().isUnderWay()) {
        return;
    }
    playClickSound();
    // Remembered for playPurchaseEffect, which runs long after this call and needs to know which
    // package to fly from.
    m_packageIndex = tag;
    const SpinPackage& package = kPackages[static_cast<std::size_t>(tag)];
    PurchaseOffer offer{
        .kind = BuyKind::Activity, .productId = package.productId, .cents = package.cents, .tier = tag};
    offer.buyType = "activeBuy";
    // Captures the package by value and not the layer, so the grant does not need this screen to
    // exist. The sum is made in 64 bits and capped: 2,147,483,647 plus 10 stays 2,147,483,647
    // instead of overflowing.
    offer.onGranted = [package] {
        // With the purchase's payment, and kept as it is: a settings file that could not be read keeps them.
        const std::int64_t spins = std::min<std::int64_t>(std::int64_t{boughtSpins()} + package.spins,
                                                          std::numeric_limits<int>::max());
        RewardMarks::shared().keep({{ActivityDataManager::kSpinTimesKey, spins}});
        HolidayVipBar::saveVipInfoToDb(package.vipPoints);
    };
    PurchaseRoad::get().buy(std::move(offer), this, [this](bool paid) { buyCallBack(paid); });
}

// Handles only the display, as the spins were added in onGranted. A purchase that was not paid
// lifts the shield and nothing more.
void ActivityLayer::buyCallBack(bool paid) {
    constexpr float kEffectDelay = 1;
    if (!paid) {
        setShield(false);
        return;
    }
    setShield(true);
    after(kEffectDelay, [this] {
        playEffect(kDailyReward);
        addAnimationOrEffectType(Effect::EFFECT_SHOW_PURCHASE);
        // Goes through the common queue, whose empty end lifts the shield and enables the button
        // now that there are spins to use.
        scheduleOnce(&ActivityLayer::showNewAllEffect, kNextEffectDelay);
    });
}

void ActivityLayer::playPurchaseEffect() {
    constexpr float kSpinTrail = 1.1f;
    constexpr float kSpinFlight = 1;
    constexpr float kVipTrail = 0.6f;
    constexpr float kVipFlight = 0.5f;
    const SpinPackage& package = kPackages[static_cast<std::size_t>(m_packageIndex)];
    // The count may still be hidden from a free-spin offer, and the sparks need a visible place to
    // land.
    showIf(m_spinTimes, true);
    engine::Sprite* packageSprite = m_packages[static_cast<std::size_t>(m_packageIndex)];
    const engine::Vec2 from = packageSprite ? placeOf(packageSprite, *this) : engine::Vec2{};
    const engine::Vec2 spins = m_spinTimes ? placeOf(m_spinTimes, *this) : engine::Vec2{};
    const engine::Vec2 bar = m_vipHolder ? placeOf(m_vipHolder, *this) : engine::Vec2{};

    // Makes a spark emitter at the bought package that removes itself when done; the caller gives
    // it its flight. Its duration is slightly longer than the flight, so the sparks last until it
    // lands.
    const auto trail = [this, from](float seconds) {
        auto* sparks = engine::create<engine::Particles>("goldlight.plist");
        sparks->setDuration(seconds);
        sparks->setAutoRemove(true);
        sparks->setPosition(from);
        addChild(sparks, kFlightZOrder);
        return sparks;
    };

    animationStarted();
    // Bends the path by half the horizontal distance. From x 500 to x 300, g is 100, so the
    // control points lie at x 400, 50 below the start, and at x 300, 100 below the target.
    const float g = std::trunc((from.x - spins.x) / 2);
    trail(kSpinTrail)
        ->run(act::sequence(act::bezierTo(kSpinFlight, {from.x - g, from.y - std::trunc(g / 2)},
                                          {spins.x, spins.y - g}, spins),
                            act::call([this] {
                                // The new count appears only when the sparks arrive, although the
                                // spins were stored earlier.
                                showSpinTimes();
                                animationEnded();
                            })));
    animationStarted();
    // Subtracting d from the bar's x leads back to the start's x, give or take the fraction cut
    // off: from 500 to 200, d is -300 and both control points sit at 500. The sparks thus leave
    // vertically and reach the bar from the side.
    const float d = std::trunc(bar.x - from.x);
    trail(kVipTrail)->run(
        act::sequence(act::bezierTo(kVipFlight, {bar.x - d, from.y}, {bar.x - d, bar.y}, bar),
                      act::call([this, points = package.vipPoints] {
                          addSparkle(m_vipAnchor, kSparkle);
                          // No animationEnded here: the start above is matched by the bar when its
                          // run is over, so the next effect waits for the bar and not just for the
                          // sparks.
                          m_vipBar.run(points);
                      })));
}
