/*
 * Shows the amount and tier of a finished jackpot game, then reports the end of the game.
 * setJackpotWinData starts the opening timeline, the sound and the coin shower; after that the
 * layer waits for the button. The first press leads through disappearAni to removeCCB, which posts
 * the end and takes the layer away.
 */
#include "themes/zozovore/BonusGameZozoVoreOver.h"

#include "engine/actions/Actions.h"
#include "engine/core/Notifications.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/freespins/FeatureMessages.h"
#include "state/AmountText.h"
#include "util/Draw.h"

using namespace machine;
namespace act = engine::act;

namespace {

constexpr float kCoinSoundDelay = 0.3f;
constexpr float kCloseDelay = 0.5f;

/// Tier 0 to 3 gives the digit 1 to 4 of its timelines.
std::string tierTimeline(JACKPOT_TYPE tier, std::string_view phase) {
    return fmt::format("jackpot{}_{}", static_cast<int>(tier) + 1, phase);
}

} // namespace

BonusGameZozoVoreOver* BonusGameZozoVoreOver::create() {
    return engine::loadLayoutAs<BonusGameZozoVoreOver>("JackpotWonLayer", "Socre_ZozoVore_JackpotWon");
}

void BonusGameZozoVoreOver::bind(engine::LayoutBinder& layout) {
    layout.member("labWinCoin", m_labWinCoin);
    layout.member("coinNode", m_coinNode);
    layout.member("title", m_title);
    layout.callback("button_star", this, &BonusGameZozoVoreOver::clickCollectBtn);
}

void BonusGameZozoVoreOver::onExit() {
    // The sound may start after a press, since it waits 0.3 seconds and the layer stays for at
    // least 0.5, so it is stopped here as well.
    sound().stopEffectMusic(m_dropCoinSoundId);
    engine::Layer::onExit();
}

void BonusGameZozoVoreOver::setJackpotWinData(std::int64_t win, JACKPOT_TYPE tier) {
    if (m_labWinCoin) {
        m_labWinCoin->setText(AmountText::changeNumToString(win));
    }
    m_jackpotType = tier;
    after(kCoinSoundDelay, [this] { playDropCoinMusic(); });
    after(0, [this] { addCoinNode(); });
    playTimeline(tierTimeline(tier, "Start"));
}

void BonusGameZozoVoreOver::playDropCoinMusic() {
    m_dropCoinSoundId = sound().playEffectSound("ZozoVore_dropping_gold_coins.mp3");
}

void BonusGameZozoVoreOver::addCoinNode() {
    constexpr int kColumns = 20;
    constexpr float kTop = 1100;
    constexpr float kFall = -1400;
    constexpr float kFallSeconds = 1;
    if (!m_coinNode) {
        return;
    }
    const float width = engine::visibleSize().width;
    const int column = static_cast<int>(width / kColumns);
    // The shower is look alone: it draws from the decoration's stream, and the spins after it draw as they
    // would have without it.
    engine::Random& decoration = engine::Random::decoration();
    // Each coin gets a scale from 0.2 to 0.5 and a delay of 0 to 5.9 seconds before its fall of
    // one second, so the shower is over after about 7 seconds.
    for (int coin = 0; coin < kShowerCoins; ++coin) {
        auto* sprite = engine::create<engine::Sprite>("ZozoVore_FsOver0.png");
        sprite->setScale(static_cast<float>(Draw::below(decoration, 10)) / 30 + 0.2f);
        // Twenty columns across the window, each coin with an offset of its own, in the window's space. The
        // column is drawn before the offset: the operands of one sum come in no set order.
        const int across = Draw::below(decoration, kColumns);
        const int offset = Draw::below(decoration, std::max(column, 1));
        // Half a column is taken off to shift the shower left: at a width of 800 a column is 40
        // wide, and the coins start between -20 and 779.
        const engine::Vec2 start{width / kColumns * static_cast<float>(across) + static_cast<float>(offset) -
                                     width / (2 * kColumns),
                                 kTop};
        sprite->setPosition(m_coinNode->toLocal(start));
        sprite->setRotation(static_cast<float>(Draw::below(decoration, 360)));
        sprite->run(act::sequence(act::delay(static_cast<float>(Draw::below(decoration, 60)) / 10),
                                  act::moveBy(kFallSeconds, {0, kFall})));
        m_coinNode->addChild(sprite, 500);
    }
}

void BonusGameZozoVoreOver::clickCollectBtn() {
    sound().stopEffectMusic(m_dropCoinSoundId);
    // Only the first press finds the flag true and clears it; later ones merely stop the sound, so
    // the closing is scheduled once.
    if (!std::exchange(m_isCanCollect, false)) {
        return;
    }
    sound().playEffectMusic("Orchard_sound_slots_click.mp3");
    after(kCloseDelay, [this] { disappearAni(); });
}

void BonusGameZozoVoreOver::disappearAni() {
    // Set before the timeline plays, so that its end is caught; if the timeline can't play, no end
    // would come and the layer is removed directly.
    onTimelineEnd([this] { removeCCB(); });
    if (!playTimeline(tierTimeline(m_jackpotType, "over"))) {
        removeCCB();
    }
}

void BonusGameZozoVoreOver::removeCCB() {
    // Drops the handler first, so that no later timeline end can post the message a second time.
    onTimelineEnd(nullptr);
    engine::post(FeatureMessage::kBonusOver);
    removeFromParent();
}
