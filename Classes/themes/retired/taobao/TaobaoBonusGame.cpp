/*
 * Runs the pick bonus as a scene of its own, together with the boxes it is played on. On entry the
 * boxes are laid inside a stencil clip and the values shuffled over them, and they unlock when the
 * introduction has had its time. A tap passes the box's value and kind to the game, which counts
 * it, plays the opening and later either lets the player go on or reveals the unopened boxes and
 * shows the result. A hold on touches, taken and released by the timed steps, keeps picks from
 * overlapping.
 */
#include "themes/retired/taobao/TaobaoBonusGame.h"

#include "bonus/BonusScene.h"
#include "dialogs/NodeSetters.h"
#include "engine/core/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/StencilClip.h"
#include "machine/MachineServices.h"
#include "reels/SpecialSymbolUnit.h"
#include "state/DataCenter.h"
#include "themes/retired/taobao/TaobaoBonusRules.h"

#include <algorithm>

#include <fmt/format.h>

using namespace machine;

namespace {

constexpr int kZCharacter = 10;
constexpr int kZBoxes = 100;
constexpr int kZDescription = 200;
constexpr float kResultAfterReveal = 2;
constexpr float kWaitEvery = 0.2f;

} // namespace

// ---- A box.

TaobaoBonusReward* TaobaoBonusReward::createReward(TaobaoBonusGame* owner, TAOBAO_BONUS_REWARD_TYPE kind,
                                                   std::string_view name) {
    auto* box = engine::loadLayoutAs<TaobaoBonusReward>("taobao_bonus_reward", name);
    if (box) {
        box->m_owner = owner;
        box->m_kind = kind;
    }
    return box;
}

void TaobaoBonusReward::bind(engine::LayoutBinder& layout) {
    PickItem::bind(layout);
    layout.member("label_score", m_scoreLabel);
    layout.member("label_score_hui", m_greyedScoreLabel);
    layout.member("lianzi1", m_lianzi1);
    layout.member("lianzi2", m_lianzi2);
}

std::vector<engine::Node*> TaobaoBonusReward::touchTargets() const {
    // The list is empty while the box is locked, once it has been opened, and when its touch
    // sprite is missing or has no parent.
    if (getCantouch() && !m_touched && m_touchSprite && m_touchSprite->parent()) {
        return {m_touchSprite.get()};
    }
    return {};
}

void TaobaoBonusReward::setLableSocre(int score) {
    m_score = score;
    setLabel(m_scoreLabel, std::to_string(score));
    setLabel(m_greyedScoreLabel, std::to_string(score));
}

void TaobaoBonusReward::setLianZiVisible(bool visible) {
    for (engine::Node* banner : {m_lianzi1.get(), m_lianzi2.get()}) {
        if (banner) {
            banner->setVisible(visible);
        }
    }
}

void TaobaoBonusReward::onPicked() {
    if (m_touched) {
        return;
    }
    // Set before the game is told, so a second tap on the same box returns above and its value
    // counts once.
    m_touched = true;
    if (TaobaoBonusGame* game = m_owner.get()) {
        game->touchRewardSymble(m_score, m_kind);
    }
}

// ---- The game.

engine::Scene* TaobaoBonusGame::scene() {
    return bonusscene::load<TaobaoBonusGame>("taobao_bonus_game", "TaobaoBonusGame");
}

void TaobaoBonusGame::bind(engine::LayoutBinder& layout) {
    BonusGame::bind(layout);
    layout.member("bonus_game_des", m_desNode);
    layout.member("taobao_ren", m_renNode);
    layout.member("taobao_lianzi", m_lianziNode);
    layout.member("clipnode_stencil", m_clipStencil);
}

void TaobaoBonusGame::onEnter() {
    // The member holds the total bet, whatever its name says, because that is what the picks
    // multiply: at a total bet of 100, boxes hiding 2, 5 and 7 win 1400. Bet and picks are set
    // before the base entry, which shows the numbers.
    m_betPerLine = gameState().getTotalBetNum();
    m_picksLeft = TaobaoBoxes::kPicks;
    // Observes "bonusover", which pops the scene, fits the board to the window, lays out the character and
    // the boxes and shows the numbers.
    BonusGame::onEnter();
    showDesLayer();
    schedule(&TaobaoBonusGame::showWaitAi, kWaitEvery);
}

void TaobaoBonusGame::onExit() {
    unschedule(&TaobaoBonusGame::showWaitAi);
    BonusGame::onExit();
}

void TaobaoBonusGame::createRewardSymbol() {
    createRenNode();
    createRewardNode();
}

void TaobaoBonusGame::createRenNode() {
    if (!m_renNode || !m_renNode->parent()) {
        return;
    }
    m_character = SpecialSymbolUnit::create("TaobaoBonusGameRen.ccbi");
    if (m_character) {
        m_character->setPosition(m_renNode->position());
        m_renNode->parent()->addChild(m_character.get(), kZCharacter);
        m_character->playAnim("actionframe");
    }
}

void TaobaoBonusGame::createRewardNode() {
    if (!m_clipStencil || !m_clipStencil->parent()) {
        return;
    }
    // The stencil leaves the board for the clip, in whose space (its old parent's) it stands as before.
    engine::Node* board = m_clipStencil->parent();
    // The member's own reference keeps the stencil alive while it has no parent. The board is read
    // beforehand, since it can't be reached from the stencil afterwards.
    m_clipStencil->removeFromParent();
    auto* clip = engine::create<engine::StencilClip>(m_clipStencil.get());
    clip->setAnchor({0, 0});
    clip->setPosition({0, 0});
    board->addChild(clip, kZBoxes);

    for (int box = 0; box < kBoxes; ++box) {
        const auto kind = static_cast<TAOBAO_BONUS_REWARD_TYPE>(box);
        if (TaobaoBonusReward* item =
                TaobaoBonusReward::createReward(this, kind, fmt::format("TaobaoBonusGame{}", box + 1))) {
            // Locked until the introduction ends, although the box already stands on the board.
            item->setCantouch(false);
            item->setLianZiVisible(false);
            item->setPosition(kBoardCorner);
            clip->addChild(item);
            m_boxes.push_back(item);
        }
    }
    // A box that was not laid, or that nothing can touch, leaves a value out of reach and may leave too few
    // boxes for the picks: the board is given back before the deal.
    if (const auto touchable =
            std::ranges::count_if(m_boxes, [](const TaobaoBonusReward* box) { return box->hasTouchArea(); });
        touchable < kBoxes) {
        engine::log::fault("the box pick has {} of its {} boxes that a touch can pick", touchable, kBoxes);
        return;
    }
    // The values go out in a shuffled order of the boxes: 1 to 7, each once.
    std::vector<TaobaoBonusReward*> shuffled = m_boxes;
    Draw::shuffle(shuffled);
    for (std::size_t place = 0; place < shuffled.size(); ++place) {
        shuffled[place]->setLableSocre(TaobaoBoxes::kValues.at(place));
    }
    // From here the list runs in value order, not layout order: if the shuffle puts the third
    // layout first, m_boxes[0] is that box and hides 1. A box must therefore be found by its kind,
    // not by its index.
    m_boxes = std::move(shuffled);
    // Reached only when all the boxes have their values, so a board that returned early above does
    // not pass boardServes.
    m_dealt = true;
    // The banner stays out of m_boxes, so unlocking, dealing and the final reveal pass it by.
    m_banner = TaobaoBonusReward::createReward(this, TAOBAO_BANNER, "TaobaoBonusGameLianzi");
    if (m_banner) {
        m_banner->setCantouch(false);
        m_banner->setPosition(kBoardCorner);
        clip->addChild(m_banner.get());
    }
}

bool TaobaoBonusGame::boardServes() const {
    return m_dealt && BonusGame::boardServes();
}

void TaobaoBonusGame::showDesLayer() {
    if (m_desNode && m_desNode->parent()) {
        if (auto* description = SpecialSymbolUnit::create("TaobaoBonusGameDes.ccbi")) {
            description->setPosition(m_desNode->position());
            m_desNode->parent()->addChild(description, kZDescription);
            description->playAnim("actionframe1");
        }
    }
    scheduleOnce(&TaobaoBonusGame::setAllBoxesCanTouch, kIntroSeconds);
}

void TaobaoBonusGame::setAllBoxesCanTouch() {
    for (TaobaoBonusReward* box : m_boxes) {
        box->setCantouch(true);
    }
}

void TaobaoBonusGame::touchRewardSymble(int value, TAOBAO_BONUS_REWARD_TYPE kind) {
    sound().playEffectMusic("sound_taobao_bonus_open.mp3");
    // Holds every touch, counts the value and a pick.
    countPick(value);
    if (m_banner) {
        m_banner->setVisible(false);
    }
    for (TaobaoBonusReward* box : m_boxes) {
        // The kind singles out the tapped box, since its place in the list tells only its value.
        if (box->getTaoBaoRewardType() == kind) {
            if (m_character) {
                m_character->playAnim("actionframe2");
            }
            box->setLianZiVisible(true);
            box->runAnimationByName("actionframe0");
            // The banner and the character's first animation come back at 3.8 seconds, 0.2 before
            // the pick is judged at 4, so the board is restored by the time the next touch is let
            // through.
            scheduleOnce(&TaobaoBonusGame::showLianZiAni, kBannerBackAfter);
        }
    }
    scheduleOnce(&TaobaoBonusGame::judgeIsGameOver, kPickSeconds);
}

void TaobaoBonusGame::showLianZiAni() {
    if (m_banner) {
        m_banner->setVisible(true);
    }
    if (m_character) {
        m_character->playAnim("actionframe");
    }
    for (TaobaoBonusReward* box : m_boxes) {
        box->setLianZiVisible(false);
    }
}

void TaobaoBonusGame::judgeIsGameOver() {
    // Ends the hold that countPick began. With three picks this lets the player go on after the
    // first and the second.
    removeSwallowLayer();
    updateLabelScore();
    if (m_picksLeft > 0) {
        return;
    }
    // After the last pick touches are held again for the second before the reveal, or a fourth box
    // could be opened in it.
    addSwallowLayer();
    scheduleOnce(&TaobaoBonusGame::showOtherSymbol, kRevealAfterLastPick);
}

void TaobaoBonusGame::showOtherSymbol() {
    removeSwallowLayer();
    for (TaobaoBonusReward* box : m_boxes) {
        if (!box->getHavetouch()) {
            // Marking the leftover boxes as touched takes away their touch targets, so the hold is
            // no longer needed while the result is awaited.
            box->setHavetouch(true);
            box->setCantouch(false);
            box->runAnimationByName("actionframe2");
        }
    }
    // Counted from the last tap, the result comes after 4 + 1 + 2 = 7 seconds.
    scheduleOnce(&TaobaoBonusGame::showGameOver, kResultAfterReveal);
}
