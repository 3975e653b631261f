/*
 * Turns cells wild in several styles, each started by a public method that copies its cells from
 * the outcome into members and schedules the first step. The steps then call one another through
 * the screen's timers and read those members, so the cells must stay unchanged until the chain
 * ends. The plain, blast, eagle and ordinary bean styles all meet in
 * playBonusRoundChangeToWildAnima, which shows the wilds and moves on to the lines. Free spin
 * beans end in playBeanGrowUp instead, and the wilds of a gift choice have a short chain of their
 * own.
 */
#include "machine/setpieces/wilds/BonusWildPiece.h"
#include "machine/setpieces/SetPieceRow.h"

#include "engine/render/FrameCache.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "machine/setpieces/PieceContext.h"

using namespace machine;

namespace {

constexpr float kBeanDelay = 0.9f;
// Serves both as the length of a bean's jump and as the wait before the next step, so the wilds
// change as the beans land. Keep the two uses equal.
constexpr float kJumpSeconds = 0.5f;

bool blasts() {
    return setPieceRow().bonusWildsBlast;
}

} // namespace

void BonusWildPiece::showBonusSymbols(const char* soundFile) {
    onRows(m_vecBonusSymbolPos, &SlotReelLayer::playBonusAnima);
    playSoundFor(m_vecBonusSymbolPos, soundFile);
}

// ---- At once, or by a blast.

void BonusWildPiece::getBonusRoundChangeInfo() {
    m_vecBonusSymbolPos = outcome().getVecMatrixBonusSymbolPos();
    // Emptied first because a row that matches none of the cases below assigns no cells, and those
    // of an earlier spin would otherwise change again.
    m_vecCurChangeToWildPos.clear();
    if (setPieceRow().bonusWildCells == SetPieceRow::BonusWildCells::BonusRoundBigWilds) {
        m_vecCurChangeToWildPos = outcome().getVecBonusRoundChangeBigWild();
    } else if (setPieceRow().bonusWildCells == SetPieceRow::BonusWildCells::SymbolsToWild) {
        // The blast lists are read when neither of the two cell sources above applies, and then
        // they replace the bonus cells as well.
        m_vecCurChangeToWildPos = outcome().getVecSymbolChangeToWildPos();
    } else if (blasts()) {
        m_vecBonusSymbolPos = listedCells(featureKey::kChangeBonus);
        m_vecCurChangeToWildPos = listedCells(featureKey::kSpecialChangeWild);
    }
    m_screen.runLater(&BonusWildPiece::playMatrixBonusAnima);
}

void BonusWildPiece::playMatrixBonusAnima() {
    showBonusSymbols("%s_special_symbol.mp3");
    m_screen.runLater(&BonusWildPiece::playBonusRoundChangeToWildAnima, 0.5f);
}

// The common last step of several styles; whichever chain leads here must have filled
// m_vecCurChangeToWildPos.
void BonusWildPiece::playBonusRoundChangeToWildAnima() {
    constexpr float kSecondBlastDelay = 0.3f;
    onRows(m_vecCurChangeToWildPos, &SlotReelLayer::addWildPlayAnima);
    const bool explodes = blasts() && !m_vecBonusSymbolPos.empty();
    if (blasts()) {
        onRows(m_vecBonusSymbolPos, &SlotReelLayer::addBoomPlayAnima);
        // The cells to change go off too when they outnumber the bonus symbols, also with none of those.
        m_screen.runLater(&BonusWildPiece::playBonusRoundChangeToWildAnima_PANNING, kSecondBlastDelay);
    }
    const SetPieceRow::Ending ending = setPieceRow().bonusWildEnding;
    // The closing sound needs something to accompany: a blast with bonus symbols, or at least one
    // cell that changes. The pause before the lines is the same either way.
    if (explodes || !m_vecCurChangeToWildPos.empty()) {
        playSound(ending.sound);
    }
    continueWithLines(ending.seconds);
}

void BonusWildPiece::playBonusRoundChangeToWildAnima_PANNING() {
    // With three cells to change and two bonus symbols the second blast goes off; with two of each
    // it does not.
    if (m_vecCurChangeToWildPos.size() > m_vecBonusSymbolPos.size()) {
        onRows(m_vecCurChangeToWildPos, &SlotReelLayer::addBoomPlayAnima);
        playSound("sound_panning_boom.mp3");
    }
}

// ---- The eagle.

void BonusWildPiece::getSpecialSymbol() {
    m_vecSpecialSymbolPos = outcome().getVecSpecialSymbolPos();
    m_vecCurChangeToWildPos = outcome().getVecSymbolChangeToWildPos();
    m_screen.runLater(&BonusWildPiece::playSpecialSymbolAnimal);
}

void BonusWildPiece::playSpecialSymbolAnimal() {
    onRows(m_vecSpecialSymbolPos, &SlotReelLayer::openSpecialSymbol);
    // The special symbols get a second to open before the eagle sets off.
    m_screen.runLater(&BonusWildPiece::playFlyEagle, 1);
}

void BonusWildPiece::playFlyEagle() {
    constexpr float kFlightSeconds = 3;
    const engine::Size window = engine::visibleSize();
    SymbolSpriteUnit* eagle = makeWild("Eagle.ccbi");
    eagle->setPosition(0, window.height / 3);
    m_screen.addChild(eagle, kFigureZOrder);
    // Crosses the whole window while climbing: in one of 1200 by 600 it goes from (0, 200) to
    // (1200, 400) in three seconds.
    eagle->run(act::sequence(act::moveTo(kFlightSeconds, {window.width, window.height * 2 / 3}),
                             act::call(this, &BonusWildPiece::clearFlyEagle)));
    playSound("eagle_fly.mp3");
    m_screen.playTimeline("Untitled Timeline copy");
}

// The wilds are scheduled from here, at the end of the flight, so the length of the flight can
// change without adjusting another delay.
void BonusWildPiece::clearFlyEagle(engine::Node* eagle) {
    eagle->removeFromParent();
    m_screen.runLater(&BonusWildPiece::playBonusRoundChangeToWildAnima);
}

// ---- Beans.

void BonusWildPiece::getExistBonusChangeWild() {
    m_vecBonusSymbolPos = outcome().getVecSpecialSymbolPos();
    m_vecCurChangeToWildPos = listedCells(featureKey::kExistBonusChangeWild);
    m_screen.runLater(&BonusWildPiece::playExistBonusAnima);
}

void BonusWildPiece::playExistBonusAnima() {
    showBonusSymbols("%s_bonus_play.mp3");
    m_screen.runLater(&BonusWildPiece::playExistBonusChangeWild, kBeanDelay);
}

void BonusWildPiece::playExistBonusChangeWild() {
    // An empty list of landing pictures makes the beans vanish on arrival, just as the cells begin
    // to change.
    throwBeans(m_vecCurChangeToWildPos, {});
    m_screen.runLater(&BonusWildPiece::playBonusRoundChangeToWildAnima, kJumpSeconds);
}

void BonusWildPiece::getFSExistBonusChangeWild() {
    m_vecBonusSymbolPos = outcome().getVecSpecialSymbolPos();
    m_vecExistBonusBigWildPos = listedCells(featureKey::kExistBonusChangeBigWild);
    m_screen.runLater(&BonusWildPiece::playFSExistBonusAnima);
}

void BonusWildPiece::playFSExistBonusAnima() {
    showBonusSymbols("%s_bonus_play.mp3");
    m_screen.runLater(&BonusWildPiece::playFSExistBonusChangeWild, kBeanDelay);
}

void BonusWildPiece::playFSExistBonusChangeWild() {
    constexpr int kSproutFrames = 16;
    // The sheet must be in the cache before the beans run, since the sprout pictures are looked up
    // by frame name.
    engine::FrameCache::get().addSheet("Jack_effect.plist", "Jack_effect.png");
    std::vector<std::string> sprout;
    for (int frame = 0; frame < kSproutFrames; ++frame) {
        sprout.push_back(fmt::format("Jack_effect_{}.png", frame));
    }
    throwBeans(m_vecExistBonusBigWildPos, sprout);
    // The sixteen pictures last 16 x 0.09 = 1.44 seconds after landing, but the big wilds start as
    // the beans touch down, so the sprouts play over their growth.
    m_screen.runLater(&BonusWildPiece::playBeanGrowUp, kJumpSeconds);
}

void BonusWildPiece::throwBeans(const Cells& targets, const std::vector<std::string>& landing) {
    constexpr int kZOrder = 500;
    constexpr float kJumpHeight = 150;
    constexpr float kStartScale = 0.4f;
    constexpr float kFrameSeconds = 0.09f;
    constexpr float kTrailSeconds = 1.2f;
    // All beans leave from the last bonus symbol in the list; with no bonus symbol they start at
    // the zero point, which avoids calling back() on an empty list.
    const engine::Vec2 origin =
        m_vecBonusSymbolPos.empty() ? engine::Vec2{} : cellCenter(m_vecBonusSymbolPos.back());
    for (const MatrixPos& cell : targets) {
        const engine::Action jump = act::jumpTo(kJumpSeconds, cellCenter(cell), kJumpHeight);
        auto* bean = engine::create<engine::Sprite>("Jack_bean2.png");
        bean->setScale(kStartScale);
        bean->setPosition(origin);
        m_screen.addChild(bean, kZOrder);
        // The growth takes a third of a second and the jump half a second. The spawned group lasts
        // as long as its longest part, so the landing pictures wait for the jump to finish.
        bean->run(act::sequence(act::spawn(act::scaleTo(1.0f / 3, 1), jump, act::rotateBy(kJumpSeconds, 360)),
                                landing.empty() ? act::delay(0) : act::animate(kFrameSeconds, landing),
                                act::removeSelf()));
        // The trail runs the same jump as its bean, which keeps the two together in the air.
        emitFrom(origin, "beam_buling.plist", kTrailSeconds, kZOrder)->run(jump);
    }
}

void BonusWildPiece::playBeanGrowUp() {
    // The row is ignored because a big wild is requested from the reel as a whole.
    onRows(m_vecExistBonusBigWildPos, [](SlotReelLayer& reel, int) { reel.addChangeBigWildSymbol(); });
    playSoundFor(m_vecExistBonusBigWildPos, "%s_change_to_big_wild.mp3");
    continueWithLines(2.2f);
}

// ---- The wilds of a gift choice.

void BonusWildPiece::getChangeWildInfoAniPlayAnima() {
    m_changeWildPos = listedCells(featureKey::kChangeWildPos);
    m_screen.runLater(&BonusWildPiece::playChangeToWildAnima);
}

void BonusWildPiece::playChangeToWildAnima() {
    for (const MatrixPos& cell : m_changeWildPos) {
        // A cell without a stopped symbol is skipped, because the wild takes its place from that
        // symbol.
        if (const SymbolSpriteUnit* stopped = m_screen.getReelCopySymbol(cell)) {
            SymbolSpriteUnit* wild = makeWild(art::kWild2);
            wild->runAnimation(ANIM_ACTION_2);
            layOver(wild, *stopped);
            // The grid position goes in as reel, then row: y is the reel and x the row throughout
            // these pieces.
            gameState().pushSprite(wild, cell.y, cell.x);
        }
    }
    m_screen.showNextEffectTime(2);
}
