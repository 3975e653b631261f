/*
 * Shows the dice count and an experience bar that catches up with the data over time. A gain is
 * credited to SnakeLadderData at once, while its percent goes into m_pendingPercent, which the
 * per-frame update drains into the shown fill. A gain that brings the dice near the cap also marks
 * an invitation, which enterActive uses up to open the event's layer. Meanwhile m_holdsEffects
 * records that the machine's next effect waits for this bar, until backGame lets it go on.
 */
#include "snakeladder/SnakeLadderDiceExperienceNode.h"

#include "engine/core/Clock.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Progress.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "snakeladder/SnakeLadderData.h"
#include "snakeladder/SnakeLadderEvent.h"
#include "state/DataCenter.h"
#include "util/SoundEffectControl.h"

using Bar = SnakeLadderDiceExperienceNode;

Bar* Bar::create() {
    return engine::loadLayoutAs<Bar>("SnakeLadderDiceExperienceNode", "SnakeLadder/SnakeLadder_jindutiao");
}

void Bar::bind(engine::LayoutBinder& layout) {
    SnakeLadderNode::bind(layout);
    layout.member("progressbarspr", m_barPicture);
    layout.member("rollnum", m_rollNum);
    layout.member("addnum", m_addNum);
    layout.member("addmaxnum", m_addMaxNum);
}

void Bar::onEnter() {
    SnakeLadderNode::onEnter();
    observe(SnakeMessage::kDiceChanged, &Bar::setRollNum);
    observe(SnakeMessage::kResetBar, &Bar::resetcurrExperience);
    observe(SnakeMessage::kBackToMachine, &Bar::backGame);
    observe(SnakeMessage::kRemoveBar, &Bar::removeSelf);
    // Entering the scene again keeps the bar made the first time.
    if (!m_bar) {
        addExperienceBar();
    }
    resetcurrExperience();
    setRollNum();
    schedule(&Bar::updateIncreaseExperience);
}

void Bar::addExperienceBar() {
    m_bar = engine::create<engine::Progress>();
    m_bar->setFill(engine::Progress::Fill::Up);
    if (m_barPicture) {
        m_bar->setPicture(m_barPicture->picture());
        m_bar->setPosition(m_barPicture->position());
        // The new bar takes the picture, position and parent of the layout's sprite, so these are
        // read before the sprite is detached.
        m_barPicture->parent()->addChild(m_bar);
        m_barPicture->removeFromParent();
    }
    m_logLabel = add<engine::TextLabel>("", "Helvetica", 28.0f);
    m_logLabel->setAnchor({0, 0.5f});
    m_logLabel->setVisible(snake::showsDiagnostics());
}

void Bar::setExperienceBar() {
    m_bar->setPercent(m_shownPercent);
    if (m_logLabel->isVisible()) {
        // The tier is shown counting from 1, so a player without a tier reads 0.
        m_logLabel->setText(fmt::sprintf("当前百分比:%f%% \n当前档位:%d \n当前满管:%ld", m_shownPercent,
                                         snakeLadder().getDangWei() + 1, snakeLadder().gear()));
    }
}

void Bar::resetcurrExperience() {
    // With all dice held the bar is drawn full, although addDiceExperience leaves a stored fill of
    // 0 when it reaches the cap.
    m_shownPercent =
        snakeLadder().hasAllDice() ? SnakeLadderData::kFullBar : snakeLadder().getDiceExperience();
    setExperienceBar();
}

void Bar::setRollNum() {
    snake::setText(m_rollNum, std::to_string(snakeLadder().getDiceNum()));
}

void Bar::increaseExperience(float percent) {
    SnakeLadderData& data = snakeLadder();
    const SnakeLadderConfig& config = data.config();
    const int diceBefore = data.getDiceNum();
    m_pendingPercent += data.addDiceExperience(percent);
    // The speed is set anew so that everything pending, old and new, ends together. With 30 still
    // pending and 90 gained, 120 over 2 seconds runs at 60 percent a second.
    m_percentPerSecond = m_pendingPercent / std::max(config.experienceIncreaseTime, engine::kFrameSeconds);

    const bool gotDice = data.getDiceNum() > diceBefore;
    // Due when this gain gave dice and the stock is within one bar's gift of the cap: with a cap
    // of 30 and a gift of 5, from 25 dice on. A later gain without dice clears it again.
    m_invitationDue = gotDice && data.getDiceNum() >= config.maxDiceNum - config.diceExperienceGiveNum;
    if (gotDice) {
        if (m_addNum && m_addMaxNum) {
            m_addNum->setVisible(!data.hasAllDice());
            m_addMaxNum->setVisible(data.hasAllDice());
        }
        playTimeline("jiashaizi");
        sound().playEffectMusic("snakeladder_barmax.mp3");
    }
    setRollNum();
}

void Bar::updateIncreaseExperience(float dt) {
    if (m_pendingPercent <= 0) {
        return;
    }
    const float step = dt * m_percentPerSecond;
    m_pendingPercent = std::max(0.0f, m_pendingPercent - step);
    // The clamp above yields exactly 0, so the comparison is exact. The bar then takes the stored
    // fill, which drops rounding gathered over the frames.
    if (m_pendingPercent == 0) {
        resetcurrExperience();
        return;
    }
    m_shownPercent += step;
    // What passes a full bar starts the next one, but a bar that is just full shows full.
    if (m_shownPercent > SnakeLadderData::kFullBar) {
        // 130 goes on as 30, while 200 leaves no rest and shows as 100.
        const float rest = std::fmod(m_shownPercent, SnakeLadderData::kFullBar);
        m_shownPercent = rest > 0 ? rest : SnakeLadderData::kFullBar;
    }
    setExperienceBar();
}

void Bar::beClicked() {
    m_holdsEffects = true;
    scheduleOnce(&Bar::enterActive, 0);
}

void Bar::enterActive() {
    // The exchange clears the invitation as it is read, so one gain invites at most once. If
    // nothing is due or the layer does not open, the machine goes on at once; otherwise the hold
    // lasts until backGame runs.
    if (!std::exchange(m_invitationDue, false) || !addSnakeLadderGoToLayer(parent())) {
        backGame();
    }
}

void Bar::backGame() {
    GameMainLayer* screen = GameMainLayer::Instance();
    // Clearing the hold while reading it lets a repeated or unrelated kBackToMachine pass without
    // starting another effect.
    if (std::exchange(m_holdsEffects, false) && screen) {
        screen->showNextEffectTime(0);
    }
}

void Bar::removeSelf() {
    // The hold is given up before the bar leaves, as its own flag is the record of it.
    backGame();
    removeFromParent();
}

void Bar::buttonClicked(SnakeButton button) {
    if (button != SnakeButton::Play) {
        return;
    }
    snake::noteClick({{"trigger", "DiceBtn"}, {"scene", "Game"}});
    // Auto spin is told to end even if the check below then keeps the layer closed.
    if (DataCenter::SharedDataCenter()->getCurrSpinMode() == SPIN_MODE::Auto) {
        engine::post(ScreenMessage::kAutoSpinOver);
    }
    if (SnakeLadderGetGameLayerButtonIsCanClicked()) {
        playPressSound();
        addSnakeLadderLayer(parent());
    }
}
