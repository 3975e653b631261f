/*
 * Takes a card from the touch to its result, for two kinds of card with a common base. open starts
 * a timeline and shows either the coin or the sign of the next level; turnCoin follows, when the
 * timeline ends for EuropeZerod and after a fixed second for PharaohZerod. It calls turnOver,
 * which posts the type to whoever observes kTurned. runFadeOut later takes cards off the table,
 * and the two kinds differ in which cards leave.
 */
#include "bonus/cards/PairCard.h"

#include "bonus/BonusEffects.h"
#include "bonus/ResultPanel.h"
#include "bonus/rules/CardPairRound.h"
#include "dialogs/NodeSetters.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kSelectSound = "sound_eurepo_select.mp3";
constexpr float kTurnSeconds = 1;

struct Grade {
    const char* picture;
    const char* turnTimeline;
    const char* hitSound;
};

// Indexed directly by m_grade, so a grade must be 0, 1 or 2.
constexpr std::array<Grade, 3> kGrades{{
    {"scarab_Egypt.png", "disappear", bonus::kVatBombSound},
    {"eye_Egypt.png", "disappear2", "pharaoh_bonus_light.mp3"},
    {"holygrail_Egypt.png", "disappear3", "pharaoh_bonus_fire.mp3"},
}};

} // namespace

void PairCard::bind(engine::LayoutBinder& layout) {
    layout.member("coin", m_coin);
    layout.member("barrel", m_barrel);
    layout.member("higher_win", m_higherWin);
    m_touchArea = m_barrel.get();
}

void PairCard::onNodeLoaded() {
    showIf(m_coin, false);
    showIf(m_higherWin, false);
}

bool PairCard::showPrize() {
    setZOrder(kZPicked);
    // kHigherWin stands for the next level, not for an amount, so callers use the result to decide
    // whether a number is shown.
    const bool pays = m_zerodType != CardPairRules::kHigherWin;
    showIf(pays ? m_coin : m_higherWin, true);
    return pays;
}

void PairCard::addParticle() {
    constexpr float kStretch = 1.5f;
    // The effect follows the card's own scale but is stretched upwards: a card at 0.8 by 0.8 gives
    // 0.8 by 1.2. It is moved to the coin only when both exist.
    if (Node* effect = bonus::addCoinEffect(*this, {scaleX(), kStretch * scaleY()}); effect && m_coin) {
        effect->setPosition(m_coin->position());
    }
}

void PairCard::turnOver() {
    bonus::playSound(bonus::kSafeSound);
    // Set before the post, so that an observer finds the type in the tag too.
    setTag(m_zerodType);
    engine::post(kTurned, m_zerodType);
}

void EuropeZerod::bind(engine::LayoutBinder& layout) {
    PairCard::bind(layout);
    layout.member("win_num", m_winNum);
    showIf(m_winNum, false);
}

float EuropeZerod::getSpriteHeight() const {
    // The width as drawn: 100 at a scale of 0.5 gives 50. Without a barrel the result is 0.
    return m_barrel ? m_barrel->width() * m_barrel->scaleX() : 0;
}

void EuropeZerod::open() {
    bonus::playSound(kSelectSound);
    bonus::playThen(*this, "disappear", [this] { turnCoin(); });
    after(kTurnSeconds, [] { bonus::playSound(bonus::kVatBombSound); });
    // The text is set for each type, but shown only if showPrize reports a paying one; the number
    // of kHigherWin stays hidden.
    bonus::showPlain(m_winNum, zerodType());
    showIf(m_winNum, showPrize());
}

void EuropeZerod::turnCoin() {
    addParticle();
    turnOver();
}

void EuropeZerod::runFadeOut() {
    // Turned cards stay on the table; the rest remove themselves once the timeline has ended.
    if (!isTurned()) {
        bonus::playThen(*this, "fadeout", [this] { removeFromParent(); });
    }
}

void PharaohZerod::bind(engine::LayoutBinder& layout) {
    PairCard::bind(layout);
    layout.member("sprHunWinNum", m_hundreds);
    layout.member("sprTenWinNum", m_tens);
    layout.member("sprWinNum", m_units);
}

void PharaohZerod::onNodeLoaded() {
    constexpr float kPictureScale = 1.3f;
    PairCard::onNodeLoaded();
    for (Node* digit : {m_hundreds.get(), m_tens.get(), m_units.get()}) {
        showIf(digit, false);
    }
    if (m_barrel) {
        m_barrel->reset(kGrades[m_grade].picture);
        m_barrel->setScale(kPictureScale);
    }
}

void PharaohZerod::open() {
    const Grade& grade = kGrades[m_grade];
    // Runs on its own timer, so the turn comes after one second whatever the length of the grade's
    // timeline.
    scheduleOnce(&PharaohZerod::turnCoin, kTurnSeconds);
    playTimeline(grade.turnTimeline);
    if (m_grade == 0) {
        bonus::playSound(kSelectSound);
        // The captured reference points into kGrades, which has static lifetime, so it is still
        // valid when the delayed call runs.
        after(kTurnSeconds, [&grade] { bonus::playSound(grade.hitSound); });
    } else {
        bonus::playSound(grade.hitSound);
    }
    if (showPrize()) {
        showDigits();
    }
}

void PharaohZerod::showDigits() {
    const auto show = [](engine::Sprite* sprite, int digit) {
        bonus::showPicture(sprite, fmt::format("bonuswin_num_{}.png", digit));
        showIf(sprite, true);
    };
    // 250 shows 2, 5 and 0. 50 shows 5 and 0 and leaves the hundreds hidden.
    const int type = zerodType();
    if (type >= 100) {
        show(m_hundreds, type / 100);
    }
    show(m_tens, type / 10 % 10);
    show(m_units, type % 10);
    if (Node* number = m_units ? m_units->parent() : nullptr) {
        showIf(number, true);
        // Two digits sit where three would, so they move by half a digit to stay centred.
        if (type < 100 && m_hundreds) {
            // A hundreds digit 40 wide at scale 1 moves the number 20 to the left.
            number->setX(number->x() - m_hundreds->width() * m_hundreds->scaleX() / 2);
        }
    }
}

void PharaohZerod::turnCoin() {
    // The particles come a second after the type has been posted, as turnOver does not wait for
    // them.
    after(kTurnSeconds, [this] { addParticle(); });
    turnOver();
}

void PharaohZerod::runFadeOut() {
    // Turned cards leave as well here, by a timeline of their own.
    bonus::playThen(*this, isTurned() ? "fadeout" : "fadeout2", [this] { removeFromParent(); });
    showIf(m_tens, false);
    showIf(m_units, false);
}
