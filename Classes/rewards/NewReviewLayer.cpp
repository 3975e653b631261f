/*
 * Stages the review as a chain in which each step starts the next: typed text, star timeline,
 * rolling strip, day timeline, coin, count-up and at last the menu. The gift is settled while the
 * layer loads, before any of this plays, so the animations only display m_reward. Pressing the
 * menu pays it and hands over the settings that move the sequence on. A step that is dropped or
 * whose end handler is lost leaves the player without the collect button.
 */
#include "rewards/NewReviewLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/BitmapLabel.h"
#include "rewards/DailyBonusLayer.h"
#include "rewards/RewardServices.h"
#include "rewards/SpriteRollNode.h"
#include "state/RecordBounds.h"
#include "state/RewardMarks.h"
#include "tables/CsvUtil.h"
#include "util/BaseUtil.h"
#include "util/Draw.h"
#include "util/StringUtil.h"

using namespace rewards;

namespace {

/// Settings key: the position in the shuffled sequence of reviews.
constexpr const char* kReadTimesKey = "rate_read_times";
constexpr const char* kFont = "Review_font2.fnt";

constexpr std::array<std::int64_t, 3> kBaseAmounts = {20'000, 40'000, 60'000};
// Pairs with kBaseAmounts by index: out of 100 draws, about 30 give 20,000, 50 give 40,000 and 20
// give 60,000.
constexpr std::array kBaseWeights = {30, 50, 20};
constexpr std::array kDayMultipliers = {1, 1, 1, 1, 2, 3, 5};
constexpr int kRollSteps = 15;
constexpr float kLetterSeconds = 0.02f;

// Reads both settings afresh on each call, so that initUserRateInfo sees the new position and
// sequence after a reshuffle. The result may lie outside the table, and the caller has to check
// it.
int nextReviewIndex() {
    return BaseUtil::readIntWithChar(settings().getString(kRateSequenceKey),
                                     settings().getInt(kReadTimesKey));
}

/// The amounts that roll by on the strip before it stops on the gift: look alone, drawn from the decoration's
/// stream, so that the spins after the banner draw as they would have.
std::vector<std::int64_t> initRandomVec() {
    std::vector<std::int64_t> values(kRollSteps);
    std::ranges::generate(values, [] { return Draw::pick(engine::Random::decoration(), kBaseAmounts); });
    return values;
}

/// The base amount drawn for the review at this place of the sequence before a game ended, or a fresh draw,
/// which is kept until the collect.
std::int64_t drawBaseAmount() {
    const std::string place = std::to_string(settings().getInt(kReadTimesKey));
    // A kept draw counts only for the same place and only if its amount is still one of the base
    // amounts. "4;40000" gives 40,000 while the position is 4; at position 5 it is passed over and
    // replaced by a new draw.
    if (const std::vector<std::string> kept =
            StringUtil::split(settings().getString(NewReviewLayer::kDrawnKey), ';');
        kept.size() == 2 && kept[0] == place) {
        if (const std::int64_t amount = StringUtil::toInt64(kept[1]);
            std::ranges::find(kBaseAmounts, amount) != kBaseAmounts.end()) {
            return amount;
        }
    }
    const std::int64_t amount = kBaseAmounts[Draw::weighted(kBaseWeights)];
    RewardMarks::shared().keep({{NewReviewLayer::kDrawnKey, place + ";" + std::to_string(amount)}});
    return amount;
}

// Indices without a sprite are skipped, so the queue can be shorter than the letter count. It
// keeps the label's order, which is the order of typing.
std::deque<SpriteRef> hideLetters(engine::BitmapLabel& label) {
    std::deque<SpriteRef> letters;
    for (int index = 0; index < label.letterCount(); ++index) {
        if (engine::Sprite* letter = label.letter(index)) {
            letter->setVisible(false);
            letters.emplace_back(letter);
        }
    }
    return letters;
}

/// True when none is left.
bool revealNext(std::deque<SpriteRef>& letters) {
    // The call that shows the last letter already returns true, and so does a call on an empty
    // queue. A text without letters therefore ends its typing at the first tick instead of
    // stalling the chain.
    if (!letters.empty()) {
        letters.front()->setVisible(true);
        letters.pop_front();
    }
    return letters.empty();
}

void popUp(engine::Node* node, float scale, float seconds) {
    if (node) {
        node->setVisible(true);
        // Starts from nothing, so that the node does not flash at full size before the action
        // takes hold.
        node->setScale(0);
        node->run(act::scaleTo(seconds, scale));
    }
}

} // namespace

void NewReviewLayer::bind(engine::LayoutBinder& layout) {
    layout.member("node_context", m_textHolder);
    layout.member("node_thank", m_thanksHolder);
    bindControl(layout, "menu", m_menu);
    layout.member("roll_bg", m_rollPlate);
    layout.member("spr_coin", m_coin);
    layout.member("spr_denghao", m_equalsSign);
    layout.member("lab_level", m_levelLabel);
    layout.member("lab_fromuser", m_authorLabel);
    layout.member("lab_totalreward", m_totalLabel);
    layout.members("lab_daybet{}", m_dayLabels, 1);
    layout.callback("button", this, &NewReviewLayer::onPress);
}

void NewReviewLayer::onNodeLoaded() {
    constexpr float kTypingDelay = 2.1f;
    fitNarrowScreen();
    // The order matters: this step may reset the read position, under which initRewardResult looks
    // up and keeps the draw. initUi needs the review found here, and initSpriteRoll needs the base
    // amount.
    initUserRateInfo();
    initUi();
    std::vector<std::int64_t> values = initRandomVec();
    initRewardResult();
    initSpriteRoll(std::move(values));
    scheduleOnce(&NewReviewLayer::initLabelInfo, kTypingDelay);
}

void NewReviewLayer::onEnter() {
    CustomerLayer::onEnter();
    // The strip reports its stop by message, not by a timeline's end; this is the link from the
    // roll to the day's multiplier.
    observe(SpriteRollNode::kMsgStopped, &NewReviewLayer::playDayBetAnima);
}

void NewReviewLayer::initUserRateInfo() {
    CsvUtil& tables = *CsvUtil::sharedCsvUtil();
    const auto isListed = [&tables](int index) {
        return index >= 0 && index < std::ssize(tables.getDownloadRateInfo());
    };
    // An index outside the table, as after the last review or after the table has shrunk, starts a
    // new shuffled sequence at position 0.
    if (!isListed(nextReviewIndex())) {
        storeInt(kReadTimesKey, 0);
        tables.randomRateSequence();
    }
    // Looked up again because the sequence may be new. If the table is empty, nothing is listed
    // even now, and m_review keeps its default values.
    if (const int index = nextReviewIndex(); isListed(index)) {
        m_review = tables.getDownloadRateInfo()[index];
    }
}

void NewReviewLayer::initUi() {
    for (std::size_t day = 0; day < m_dayLabels.size(); ++day) {
        // The labels and the multipliers share their index, so both arrays need the same length,
        // now seven.
        setLabel(m_dayLabels[day], fmt::format("{}X", kDayMultipliers[day]));
    }
    setLabel(m_levelLabel, std::to_string(gameState().getCurrLevelIdx()));
    setLabel(m_authorLabel, fmt::format("From {} :", m_review.userName));
    showIf(m_authorLabel, false);
    rewards::setScale(m_authorLabel, 1.3f);
}

void NewReviewLayer::initRewardResult() {
    m_baseAmount = drawBaseAmount();
    // A streak of 0 counts as day 1, and one beyond the last day as the last. The clamp keeps the
    // index into kDayMultipliers in range, and m_day also names the timelines played later.
    m_day = std::clamp(settings().getInt(DailyBonusLayer::kStreakKey), 1, DailyBonusLayer::kDays);
    // Base 40,000 at level 12 on day 6 gives 40,000 * 12 * 3 = 1,440,000. The 64-bit base comes
    // first, so the whole product is computed in 64 bits. Only the base is kept between games;
    // level and day are those of the moment the layer loads.
    m_reward = m_baseAmount * gameState().getCurrLevelIdx() * kDayMultipliers[m_day - 1];
}

void NewReviewLayer::initSpriteRoll(std::vector<std::int64_t> values) {
    // Without a plate in the layout the layer itself carries the strip, so that the roll can still
    // run and report its stop.
    engine::Node* plate = m_rollPlate ? m_rollPlate.get() : this;
    m_strip = engine::create<SpriteRollNode>(m_baseAmount, std::move(values), plate->size());
    m_strip->setRollSpeed(0.2f);
    m_strip->setRollTimes(kRollSteps);
    m_strip->setPosition(plate->size().center());
    plate->addChild(m_strip, 1);
}

// ---- Typing.

void NewReviewLayer::initLabelInfo() {
    constexpr float kKeystrokeSeconds = 0.13f;
    showIf(m_authorLabel, true);
    // If a holder is absent both queues stay empty, and the first tick of the timer below moves on
    // to the star timeline.
    if (m_textHolder && m_thanksHolder) {
        initLabel(m_review.userText);
        initThankLabel(m_review.userName);
    }
    schedule(&NewReviewLayer::updateContextSpriteShow, kLetterSeconds);
    schedule(&NewReviewLayer::playLabelShowMusic, kKeystrokeSeconds);
}

void NewReviewLayer::initLabel(std::string text) {
    constexpr std::size_t kLongestInLargeType = 249;
    constexpr float kWidth = 800;
    // Measured before the replacements below, in bytes: 249 still get the large type, 250 the
    // small one, and a "0xffff" counts as six.
    const float scale = text.size() > kLongestInLargeType ? 0.8f : 1.1f;
    // The table's text writes a comma as "0xffff" and a line break as a backslash with an n; both
    // are turned back before the label is built.
    BaseUtil::strrpc(text, "0xffff", ",");
    BaseUtil::strrpc(text, "\\n", "\n");

    auto* label = m_textHolder->add<engine::BitmapLabel>(text, kFont, kWidth);
    label->setAnchor({0, 1});
    label->setColor({80, 44, 17});
    label->setScale(scale);
    m_hiddenText = hideLetters(*label);
}

void NewReviewLayer::initThankLabel(const std::string& name) {
    constexpr float kWidth = 870;
    const std::string opening = "Thanks to ";
    auto* label = m_thanksHolder->add<engine::BitmapLabel>(
        opening + name + ",everyone gets a surprise:", kFont, kWidth);
    for (int index = 0; index < label->letterCount(); ++index) {
        // The opening is 10 long, so for the name "Ann" the indices 10 to 12 keep the font's own
        // colour and the others are tinted. Changing the opening's words needs no change here.
        const bool isName = index >= std::ssize(opening) && index < std::ssize(opening) + std::ssize(name);
        if (engine::Sprite* letter = label->letter(index); letter && !isName) {
            letter->setColor({255, 154, 34});
        }
    }
    m_hiddenThanks = hideLetters(*label);
}

void NewReviewLayer::updateContextSpriteShow() {
    if (!revealNext(m_hiddenText)) {
        return;
    }
    unschedule(&NewReviewLayer::updateContextSpriteShow);
    unschedule(&NewReviewLayer::playLabelShowMusic);
    playTimeline("star");
    playEffect(kCelebrationSound);
    // The roll waits for the star timeline only. The line of thanks is typed meanwhile on its own
    // timer, and nothing later depends on its end.
    onTimelineEnd(this, &NewReviewLayer::playRollAnima);
    schedule(&NewReviewLayer::updateThankSpriteShow, kLetterSeconds);
}

void NewReviewLayer::updateThankSpriteShow() {
    if (revealNext(m_hiddenThanks)) {
        unschedule(&NewReviewLayer::updateThankSpriteShow);
    }
}

// ---- The gift.

void NewReviewLayer::playRollAnima() {
    playTimeline("roll");
    // Drops the handler that led here, or the end of the roll timeline would start this step
    // again. What follows is started by the strip's message.
    onTimelineEnd(nullptr);
    m_strip->updateRollNode();
}

void NewReviewLayer::playDayBetAnima() {
    constexpr float kSoundDelay = 0.8f;
    playTimeline(fmt::format("day{}", m_day));
    onTimelineEnd(this, &NewReviewLayer::playCoinShowAnima);
    scheduleOnce(&NewReviewLayer::playDayBetEffectMusic, kSoundDelay);
}

void NewReviewLayer::playCoinShowAnima() {
    constexpr float kSeconds = 0.3f;
    onTimelineEnd(nullptr);
    popUp(m_coin, 1, kSeconds);
    popUp(m_equalsSign, 0.8f, kSeconds);
    // Waits as long as the two pop-ups take, so that the total appears beside a coin and an equals
    // sign of full size.
    scheduleOnce(&NewReviewLayer::playRewardAnima, kSeconds);
}

void NewReviewLayer::playRewardAnima() {
    constexpr int kFrames = 50;
    constexpr float kChinkSeconds = 0.4f;
    showAmount(m_totalLabel, 0);
    showIf(m_totalLabel, true);
    // From 100,000,000 on, nine digits, the total is drawn smaller.
    if (m_reward > 99'999'999) {
        rewards::setScale(m_totalLabel, 0.9f);
    }
    // Sounds once directly, then on the timer until showCollect stops it.
    playCoinAddMusic();
    schedule(&NewReviewLayer::playCoinAddMusic, kChinkSeconds);
    m_countUp.start({.to = m_reward,
                     .step = m_reward / kFrames,
                     .show = [this](std::int64_t shown) { showAmount(m_totalLabel, shown); },
                     .done = [this] { showCollect(); }});
}

void NewReviewLayer::showCollect() {
    unschedule(&NewReviewLayer::playCoinAddMusic);
    sound().stopAllEffectVoice();
    showIf(m_menu, true);
}

void NewReviewLayer::playLabelShowMusic() {
    playEffect("Orchard_review_label_show.mp3");
}

void NewReviewLayer::playDayBetEffectMusic() {
    playEffect("Orchard_review_daybet.mp3");
}

void NewReviewLayer::playCoinAddMusic() {
    playEffect("Orchard_review_add_coin.mp3");
}

void NewReviewLayer::onPress() {
    // Comes first, so that a second press during the closing animation cannot pay the gift again.
    setEnabled(m_menu, false);
    playClickSound();
    {
        // The marks are set up before the grant, and the block ends their object's life right
        // after it. Position and draw change together: moving on shows the next review, and
        // emptying the draw lets that one get its own amount.
        const RewardMarks::Paying paying(
            {{kCollectCountKey, std::int64_t{RecordBounds::countedOnce(settings().getInt(kCollectCountKey))}},
             {kReadTimesKey, std::int64_t{RecordBounds::countedOnce(settings().getInt(kReadTimesKey))}},
             {kLastCollectKey, now()},
             {kDrawnKey, std::string()}});
        Privileges::grant(PrizeKind::Coins, m_reward);
    }
    gameState().popups.reviewRewardClaimed = true;
    removeAfter(fmt::format("disappear{}", m_day));
}

void NewReviewLayer::remove() {
    // Done before the base class takes the layer down, while it can still announce and play
    // sounds.
    announceInLobby();
    playRewardSound();
    CustomerLayer::remove();
}
