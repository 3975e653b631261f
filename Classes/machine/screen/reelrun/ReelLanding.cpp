/*
 * Gives each landing reel its sounds, symbol animations and anticipation frames, as the machine's
 * reelRow flags direct. getReelActionVoiceCallBack turns the line logic's verdict on a reel into a
 * callback; the one for a second hit also starts the drum roll and hangs frames on the reels still
 * to come. reelStopSoundEffect picks the stop sound, may play coin landings on the way and ends
 * the drum roll through the handle in m_reelRunSound. Frames are found again by tag, so
 * showAnticipation and removeReelEffect have to agree on both tag and parent.
 */
#include "machine/screen/reelrun/ReelLanding.h"
#include "reels/ReelRow.h"

#include "engine/layout/Layout.h"
#include "lines/ReelActionType.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/SlotGameModeOne.h"
#include "outcome/SlotModeDraws.h"
#include "reels/ReelContext.h"
#include "reels/SymbolSpriteUnit.h"
#include "util/BaseUtil.h"
#include "util/SoundEffectControl.h"

using namespace reels;

namespace {

constexpr int kFirstReelFrameTag = 10000;
/// A symbol that a set piece holds on a reel's sprite.
constexpr int kHeldOnSpriteTag = 10011;
constexpr float kTabletScale = 0.845f;
constexpr float kSpecialSymbolSeconds = 1;
constexpr const char* kHitSound = "Orchard_bonus_one.mp3";

/// The frames of the machine with stepped reels, from its third reel on.
struct SteppedFrame {
    float rowsDown;
    const char* timeline;
};
constexpr int kFirstSteppedReel = 2;
// Entry 0 belongs to reel 2 and the last to reel 5, so makeFrame cannot take a higher reel on a
// machine with steppedFrames.
constexpr SteppedFrame kSteppedFrames[] = {
    {1, "actionframe1"}, {0.5f, "actionframe2"}, {0, "actionframe3"}, {0, "actionframe3"}};

std::string getReelRunName() {
    const char* layout = reelRow().anticipationFrame;
    return layout ? keyed(layout) : "Orchard_ReelEffect.ccbi";
}

/// The timeline that a symbol plays or played last, if it has a layout.
std::optional<std::string> currentTimeline(const SymbolSpriteUnit* symbol) {
    const engine::Node* root = symbol ? symbol->getFirstNode() : nullptr;
    if (!root) {
        return std::nullopt;
    }
    // An empty result means a layout with no timeline to name, which the coin landing treats
    // differently from nullopt.
    return root->runningTimeline().empty() ? root->lastTimeline() : root->runningTimeline();
}

} // namespace

bool ReelLanding::framesLieOnReels() {
    return reelRow().framesLieOnReels;
}

// ---- Symbols.

std::function<void()> ReelLanding::getReelActionVoiceCallBack(int reel) {
    // Actions without a case below still flash symbols and wake new wilds through reelNullEffect.
    void (ReelLanding::*callBack)(int) = &ReelLanding::reelNullEffect;
    switch (lineLogic().getReelActionInfo(reel)) {
    case REEL_FIRST_HIT:
    case REEL_SPEED_UP_HIT:
        callBack = &ReelLanding::bonusOrScatterSound;
        break;
    case REEL_SECOND_HIT:
        callBack = &ReelLanding::bonusOrScatterAndPreEffect;
        break;
    case REEL_SPEED_UP:
        callBack = &ReelLanding::reelSpeedUp;
        break;
    default:
        break;
    }
    // The action is read now, not when the callback runs, and the callback holds a bare `this`, so
    // this object must outlive it.
    return [this, callBack, reel] { (this->*callBack)(reel); };
}

void ReelLanding::reelNullEffect(int reel) {
    flashSymbols(reel, true, true);
    showSmallWildAni(reel);
}

void ReelLanding::bonusOrScatterSound(int reel) {
    playHitSound("repidfire_scatter_3.mp3");
    // The scatter sound is off because playHitSound has just played the same clip on a rapidPlain
    // machine.
    flashSymbols(reel, true, false);
    showSmallWildAni(reel);
}

/// The second hit: the reels after it may still complete the feature, and run on framed, to a drum roll.
void ReelLanding::bonusOrScatterAndPreEffect(int reel) {
    playHitSound("repidfire_scatter_2.mp3");
    // The handle is kept so that reelStopSoundEffect or stopReelBonusTwoVoice can end the roll.
    m_reelRunSound = sound().playReelRunEffect(gameState().getCurrLevelReelRunMusic());
    flashSymbols(reel, true, false);
    showAnticipation(reel);
    showSmallWildAni(reel);
}

void ReelLanding::reelSpeedUp(int reel) {
    // Wilds are left out here, while a scatter may sound, since no hit sound has played before it.
    flashSymbols(reel, false, true);
    showSmallWildAni(reel);
}

/// The machine that counts its scatters aloud has a sound for each hit.
void ReelLanding::playHitSound(const char* rapidSound) {
    if (reelRow().rapidPlain) {
        sound().playEffectMusic(rapidSound);
    } else {
        bonusOrScatterMusic();
    }
}

void ReelLanding::bonusOrScatterMusic() {
    if (!reelRow().silentScatterHits) {
        sound().playEffectMusic(kHitSound);
    }
}

void ReelLanding::oneBonusOrScatterSound(int reel) {
    // Plays even where silentScatterHits mutes bonusOrScatterMusic.
    sound().playEffectMusic(reelRow().rapidPlain ? "repidfire_scatter_1.mp3" : kHitSound);
    flashSymbols(reel, false, false);
    showSmallWildAni(reel);
}

void ReelLanding::flashSymbols(int reel, bool withWilds, bool withScatterSound) {
    for (int row = 0; row < config().getReelSymbolNum(reel); ++row) {
        const TAG_SYMBOL_TYPE type = config().symbolAt(row, reel);
        if (isScatterOrBonus(type) ||
            (type == SYMBOL_WILD && withWilds && reelRow().flashesWildsWithScatters)) {
            runSymbolAction(row, reel);
        }
        if (type == SYMBOL_SCATTER && withScatterSound && reelRow().rapidPlain) {
            // Once per scatter: a reel with two of them starts the clip twice.
            sound().playEffectMusic("repidfire_scatter_3.mp3");
        }
        if (isCoinOrJackpot(type)) {
            ringSpecial(row, reel);
        }
    }
}

/// A special or jackpot symbol that has landed: the screen may ring it over the reel.
void ReelLanding::ringSpecial(int row, int reel) {
    if (SymbolSpriteUnit* symbol = gameState().getPreSprite(reel, row)) {
        m_controller.screen().buildSpecialAni(symbol);
    }
}

void ReelLanding::runSymbolAction(int row, int reel) {
    SymbolSpriteUnit* symbol = gameState().getPreSprite(reel, row);
    if (!symbol) {
        return;
    }
    const bool isScatter = config().symbolAt(row, reel) == SYMBOL_SCATTER;
    // A wild that flashes goes by the bonus flag here, because only scatters are told apart.
    if (!(isScatter ? reelRow().ownScatterLanding : reelRow().ownBonusLanding)) {
        symbol->runAnimation(ANIM_BULING);
        return;
    }
    if (isScatter) {
        symbol->setSymbolPos({row, reel});
    }
    m_controller.screen().symbolBlingUp(symbol, row, reel);
}

void ReelLanding::showSmallWildAni(int reel) {
    if (!reelRow().newWildsActOnLanding) {
        return;
    }
    const std::vector<MatrixPos> wilds = outcome().getNewWildPos();
    // In MatrixPos, y is the reel and x the row; only the first new wild found on the reel moves.
    const auto wild = std::ranges::find(wilds, reel, &MatrixPos::y);
    if (SymbolSpriteUnit* symbol = wild == wilds.end() ? nullptr : gameState().getPreSprite(reel, wild->x)) {
        symbol->runAnimation(ANIM_ACTION_3);
    }
}

// ---- Sounds.

void ReelLanding::reelStopSoundEffect(int reel) {
    if (reelRow().noReelStopSounds) {
        return;
    }
    if (config().getReelSoundIsPlay(reel)) {
        if (reelRow().reelStopHook) {
            m_controller.screen().reelStopEffect(reel);
        }
        // The coin variant also animates the coins, so it is called before the tests that may mute
        // the sound.
        const std::string file = reelRow().coinStopSounds ? getReelStopSoundEffectLightningLock(reel)
                                                          : gameState().getCurrLevelReelStopMusic();
        const bool isUnderWideSymbol =
            reelRow().quietReelsUnderWideSymbol && inFreeSpin() && isOneOf(reel, 2, 3);
        if (!isUnderWideSymbol && !reelRow().silentReelStops) {
            sound().playEffectMusic(file);
        }
    }
    // If the line logic names reel 4, the roll ends as reel 3 stops, even when getReelSoundIsPlay
    // denies that reel a stop sound.
    if (reel == lineLogic().getReelNotSetEffectIdx() - 1) {
        sound().stopEffectMusic(m_reelRunSound);
    }
}

void ReelLanding::stopReelBonusTwoVoice() {
    sound().stopEffectMusic(m_reelRunSound);
    sound().playEffectMusic("Orchard_reel_stop.mp3");
}

/// Also plays the landing of the reel's coins, which decides the sound.
std::string ReelLanding::getReelStopSoundEffectLightningLock(int reel) {
    const bool hasLitCoins = reelRow().lightCoins;
    const bool hasRewardCoins = reelRow().superWilds;
    const bool isRespin = gameState().respin.isInRespinMode;
    bool showsCoin = false;
    bool showsScatter = false;
    bool coinLanded = false;
    for (int row = 0; row < config().getReelSymbolNum(reel); ++row) {
        const TAG_SYMBOL_TYPE type = config().symbolAt(row, reel);
        showsScatter = showsScatter || type == SYMBOL_SCATTER;
        if (!isCoinOrJackpot(type) && !(hasLitCoins && type == SYMBOL_SPECIAL_3)) {
            continue;
        }
        // Set before the skips below, so a coin that does not animate can still call for a coin
        // sound.
        showsCoin = true;
        SymbolSpriteUnit* coin = gameState().getPreSprite(reel, row);
        const std::optional<std::string> timeline = currentTimeline(coin);
        // Reward coins count as landed only in a respin. An unnamed timeline is skipped too,
        // except for reward coins in a respin during free spins.
        if (!timeline || (hasRewardCoins && !isRespin) ||
            (timeline->empty() && !(hasRewardCoins && inFreeSpin()))) {
            continue;
        }
        coinLanded = true;
        if (hasLitCoins) {
            coin->setSymbolPos({row, reel});
            // A coin whose timeline is `a` plays `a_buling` outside a respin and `a` itself in
            // one.
            m_controller.screen().playSpecialSymbolSpriteAnima(
                coin, isRespin ? *timeline : *timeline + "_buling", kSpecialSymbolSeconds, true);
        } else if (!hasRewardCoins && !reelRow().stillLandedCoins) {
            coin->runAnimationByName(*timeline + "_actionframe");
        }
    }

    // The first match wins. With none, as on a middle reel without landed coins while
    // getCurrIsLightningLockLevelFs holds, the pattern stays null and the reel gets the ordinary
    // stop music.
    const char* pattern = nullptr;
    if (coinLanded && hasRewardCoins) {
        pattern = "music_%s_reward_fall_%d.mp3";
    } else if (coinLanded && reelRow().layeredSpecials && !(hasLitCoins && isRespin)) {
        pattern = "%s_lightingdown%d_effect.mp3";
    } else if (!isMiddleReel(reel) || !gameState().getCurrIsLightningLockLevelFs()) {
        pattern = "music_%s_fall_%d.mp3";
    }
    // A scatter on the reel overrides the coin sound. The file names number reels from 1: for key
    // `abc` and reel 2, the last pattern gives music_abc_fall_3.mp3.
    return showsCoin && !showsScatter && pattern
               ? fmt::sprintf(pattern, BaseUtil::CustomerTolower(levelKey()), reel + 1)
               : gameState().getCurrLevelReelStopMusic();
}

// ---- Frames.

void ReelLanding::showAnticipation(int landedReel) {
    // The flag lets one call hang the frames; while it is set, further calls add no second set.
    if (std::exchange(m_anticipationShown, true)) {
        return;
    }
    for (int reel = landedReel + 1; reel <= lastReel(); ++reel) {
        if (!takesFrame(reel)) {
            continue;
        }
        if (engine::Node* frame = makeFrame(reel)) {
            scaleFrame(*frame, reel);
            frame->setTag(SlotGameModeOne::anticipationFrameTag(reel));
            if (engine::Node* sprite = m_controller.reelParent(reel); sprite && framesLieOnReels()) {
                // On the reel's sprite the frame sits at its parent's origin, so the position that
                // makeFrame took from the controller is replaced.
                frame->setPosition(0, 0);
                sprite->addChild(frame, 1);
            } else {
                m_controller.addChild(frame);
            }
        }
        // Runs even if no frame was made, as for reel 1 of a stepped machine.
        m_controller.screen().showFastReelBg(reel);
    }
}

bool ReelLanding::holdsSymbol(int reel) const {
    const engine::Node* sprite = m_controller.reelParent(reel);
    return sprite && sprite->child<SymbolSpriteUnit>(kHeldOnSpriteTag);
}

/// A reel under a big wild cannot complete anything.
bool ReelLanding::takesFrame(int reel) const {
    const bool isFixed = SlotModeDraws::hasDrawnFixedReel(config().getSlotMode()) && inFreeSpin() &&
                         reel == outcome().getFixReelNum();
    return !(reel == lineLogic().getReelNotSetEffectIdx() || holdsSymbol(reel) || isFixed ||
             reel == outcome().getFreeSpinChangeColNum() ||
             (reelRow().noFrameOnBonusReels && outcome().iColIsInVecBonus(reel)) ||
             (reel == lastReel() && reelRow().rapidPlain) ||
             (reelRow().noFrameOnFixedReels && contains(outcome().GetFixReelId(), reel)));
}

engine::Node* ReelLanding::makeFrame(int reel) const {
    const bool isStepped = reelRow().steppedFrames;
    if (isStepped && reel < kFirstSteppedReel) {
        return nullptr;
    }
    engine::Node* frame = engine::loadLayout(isStepped ? keyed("ReelEffect%s.ccbi") : getReelRunName());
    if (!frame) {
        return nullptr;
    }
    frame->setPosition(m_controller.reelOrigin(reel));
    if (isStepped) {
        const SteppedFrame& step = kSteppedFrames[reel - kFirstSteppedReel];
        // With a unit height of 100, reel 2 is lowered by 100, reel 3 by 50 and later reels not at
        // all.
        frame->setY(frame->y() - step.rowsDown * config().getOneUnitHeigh());
        frame->playTimeline(step.timeline);
    }
    return frame;
}

/// A frame that states its size is stretched over its reel. The others were drawn for one reel size.
void ReelLanding::scaleFrame(engine::Node& frame, int reel) const {
    const int rows = config().getReelSymbolNum(reel);
    if (!frame.size().isEmpty()) {
        // A frame 200 wide over a reel 150 wide gets 0.75.
        frame.setScale(config().getReelWidth(reel) / frame.width(),
                       config().getReelHeight(reel) / frame.height());
        return;
    }
    for (const ReelRow::FrameScale& rule : reelRow().frameScales) {
        // Rules apply in order and a later match wins. Rows 0 fits any reel, and a factor of 0 or
        // less leaves that axis as it is.
        if ((rule.x > 0 || rule.y > 0) && isOneOf(rule.rows, 0, rows)) {
            frame.setScale(rule.x > 0 ? rule.x : frame.scaleX(), rule.y > 0 ? rule.y : frame.scaleY());
        }
    }
    if (gameState().machine.tabletLayout) {
        // Replaces the factors set by the rules rather than multiplying them; shrunkSymbols then
        // replaces the vertical one.
        frame.setScale(kTabletScale);
    }
    if (reelRow().shrunkSymbols) {
        frame.setScaleY(kShrunkScale);
    }
}

void ReelLanding::removeReelEffect(int reel) {
    if (engine::Node* holder = framesLieOnReels() ? m_controller.reelParent(reel) : &m_controller) {
        // Reel 0 has a tag of its own, since showAnticipation starts after the landed reel and so
        // does not frame it.
        holder->removeChildByTag(reel == 0 ? kFirstReelFrameTag
                                           : SlotGameModeOne::anticipationFrameTag(reel));
    }
    m_controller.screen().hideFastReelBg(reel);
}

void ReelLanding::removeAllReelEffect() {
    for (int reel = 0; reel <= lastReel(); ++reel) {
        removeReelEffect(reel);
    }
}

void ReelLanding::runFirstReelVoice() {
    sound().playEffectMusic("panda_reel_move_bg.mp3");
}

void ReelLanding::runFirstReelFrame() {
    if (holdsSymbol(0)) {
        return;
    }
    std::string layout = reelRow().firstReelFrame ? reelRow().firstReelFrame : "PandaFrame";
    if (gameState().machine.tabletLayout && engine::layoutExists(layout + "_ipad.ccbi")) {
        layout += "_ipad.ccbi";
    }
    if (engine::Node* frame = engine::loadLayout(layout)) {
        frame->setPosition(m_controller.reelOrigin(0));
        // Without a size of its own the frame keeps its drawn scale: the rules of scaleFrame are
        // not applied to it.
        if (!frame->size().isEmpty()) {
            scaleFrame(*frame, 0);
        }
        m_controller.addChild(frame, 0, kFirstReelFrameTag);
    }
}

void ReelLanding::removeFirstReelEffect() {
    // Looks on the controller, where runFirstReelFrame hangs the frame whatever framesLieOnReels
    // says.
    m_controller.removeChildByTag(kFirstReelFrameTag);
}
