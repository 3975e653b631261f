/*
 * Shows a coin picture with an optional number, and offers sparks and a sound for the moment it is
 * won. Two subclasses differ in the layout they load, and one also picks layout and font by the
 * current machine's candy flag.
 */
#include "machine/freespins/pick/CoinScoreItem.h"
#include "machine/freespins/FreeSpinRow.h"

#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"

using namespace machine;

namespace {

constexpr const char* kClassName = "bonus_coin_score";

bool isCandy() {
    return freeSpinRow().candyPickItems;
}

} // namespace

void CoinScoreItem::bind(engine::LayoutBinder& layout) {
    layout.member("label_coin_score", m_scoreLabel);
    layout.member("spr_coin_type", m_coinSprite);
}

void CoinScoreItem::setLabelScoreNum(int score) {
    if (!m_scoreLabel) {
        return;
    }
    // With the default of 6 and 25 lines the limit is 150: 125 is shown, while 150 and 0 are not.
    if (score != 0 && score < m_firstValueWithoutNumber * reelConfig().getGameLineNum()) {
        m_scoreLabel->setText(DataCenter::changeNumToString(score));
    } else {
        // The label leaves the layout for good: a later score sets its text but does not put it
        // back.
        m_scoreLabel->removeFromParent();
    }
}

void CoinScoreItem::setSprTypeName(std::string_view picture) {
    if (m_coinSprite) {
        m_coinSprite->reset(picture);
    }
}

void CoinScoreItem::runEffectAction() {
    constexpr float kWidthScale = 0.6f;
    constexpr float kSparkSeconds = 2;
    if (engine::Node* sparks = engine::loadLayout("Orchard_AddCoinParticle")) {
        sparks->setScaleX(kWidthScale);
        addChild(sparks);
        // The timer belongs to the sparks themselves, so they take themselves away after two
        // seconds.
        sparks->after(kSparkSeconds, [sparks] { sparks->removeFromParent(); });
    }
    sound().playEffectMusic("Orchard_sound_coin_safe.mp3");
}

BounsGameCoinJp* BounsGameCoinJp::create(engine::Node* /*owner*/) {
    return engine::loadLayoutAs<BounsGameCoinJp>(kClassName, isCandy() ? "BounsGameCoinScoreCandy"
                                                                       : "BounsGameCoinScoreRiVedidir");
}

void BounsGameCoinJp::setLabelScoreColor() {
    if (m_scoreLabel && isCandy()) {
        m_scoreLabel->setFont("Candy_Bonus_Numberash.fnt");
    }
}

BounsCoinTypeNode* BounsCoinTypeNode::create(engine::Node* /*owner*/) {
    return engine::loadLayoutAs<BounsCoinTypeNode>(kClassName, "BounsGameCoinScoreGorilla");
}
