/*
 * Plays what the machine's presentation row asks for on entry and around free spins, and times the
 * win lines by the effects that a derived screen registered with `holdLinesFor` and
 * `delayLinesFor`. The row is read again on each call. The symbol helpers put a node over a cell
 * and register it in the game state under reel and row.
 */
#include "themes/common/ThemeScreen.h"

#include "engine/scene/Director.h"
#include "machine/MachineServices.h"
#include "machine/freespins/RewardSpins.h"
#include "machine/screen/GameMainBgLayer.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinState.h"
#include "reels/ReelTags.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/PresentationRow.h"
#include "util/SoundEffectControl.h"

#include <utility>

using namespace machine;

void ThemeScreen::setDisplayVaildLine() {
    const auto queued = [](SymbolLinkTypeTag effect) {
        return lineLogic().checkCopyCurrSpinEffectType(effect);
    };
    // Holders are asked first: a spin that queued both a holder and a delayer shows no lines from
    // here, not late ones.
    if (std::ranges::any_of(m_lineHolders, queued)) {
        return;
    }
    const auto delayers = std::ranges::count_if(m_lineDelayers, queued);
    if (delayers == 0) {
        return displayValidLine();
    }
    // The delay grows with each listed effect that is queued: at 1.5 seconds, two of three listed
    // effects queued give 3 seconds.
    runLater(&GameMainLayer::displayValidLine, m_lineDelay * static_cast<float>(delayers));
}

void ThemeScreen::onEnter() {
    GameMainLayer::onEnter();
    const PresentationRow::Entry& entry = presentationRow().entry;
    // The exchange stands first so that the visit is recorded whether or not `firstOnly` is set.
    // With `firstOnly`, a return plays no entry sound, and music only by `musicOnReturn`.
    if (std::exchange(m_enteredBefore, true) && entry.firstOnly) {
        if (entry.musicOnReturn) {
            playOwnMusic();
        }
        return;
    }
    // Without an entry sound the method ends here, so the running music is not stopped and the
    // entry's music is not scheduled.
    if (entry.sound.empty()) {
        return;
    }
    sound().stopBackgroudMusic();
    sound().playEffectMusic(presentationFile(entry.sound));
    // Free spins are checked now, at entry, while a running round is checked when the music falls
    // due, in `playEntryMusic`.
    if (!entry.music.empty() && !(entry.musicOutsideFreeSpins && gameState().freeSpin.isInFreeSpin)) {
        runLater(&ThemeScreen::playEntryMusic, entry.musicAfter);
    }
}

void ThemeScreen::playEntryMusic() {
    // A round started before the music was due has its own sounds; its end brings the music back.
    if (!roundHoldsMusic()) {
        playOwnMusic();
    }
}

void ThemeScreen::playOwnMusic() {
    m_musicFade.fadeIn(presentationFile(presentationRow().entry.music));
}

void ThemeScreen::setFsEffectChange() {
    // The three parts are independent: an empty name leaves that part as it is.
    const PresentationRow::FreeSpinLook& look = presentationRow().freeSpinLook;
    if (!look.backdrop.empty()) {
        GameMainBgLayer::playOnBackdrop(look.backdrop);
    }
    if (!look.screen.empty()) {
        playTimeline(look.screen);
    }
    if (!look.music.empty()) {
        playFreeSpinMusic();
    }
}

void ThemeScreen::setFsOverEffectChange() {
    const PresentationRow::FreeSpinLook& look = presentationRow().freeSpinLook;
    if (!look.backdropBack.empty()) {
        GameMainBgLayer::playOnBackdrop(look.backdropBack);
    }
    if (!look.screenBack.empty()) {
        playTimeline(look.screenBack);
    }
    // The two flags are separate; with both set, the own music is started after the machine's.
    if (look.machineMusicBack) {
        playMachineMusic();
    }
    if (look.ownMusicBack) {
        playOwnMusic();
    }
}

std::string ThemeScreen::freeSpinMusic() {
    const std::string_view music = presentationRow().freeSpinLook.music;
    return music.empty() ? gameState().getCurrLevelFreeSpinMusic() : presentationFile(music);
}

void ThemeScreen::playFreeSpinMusic() {
    sound().playBackgroudMusic(freeSpinMusic());
}

void ThemeScreen::pushBonusScene(engine::Scene* scene) {
    reelConfig().setCurrGoScreen(TAG_SCREEN_TYPE::BonusGame);
    engine::director().pushScene(scene);
}

void ThemeScreen::setReelZOrder(int reel, int zOrder) {
    // An index outside the units is ignored, and so is a place whose unit is null.
    if (reel < 0 || reel >= std::ssize(nodes().m_spriteReelUnit)) {
        return;
    }
    if (engine::Sprite* unit = nodes().m_spriteReelUnit[static_cast<std::size_t>(reel)]) {
        unit->setZOrder(zOrder);
    }
}

void ThemeScreen::setSymbolDepths(const std::map<TAG_SYMBOL_TYPE, int>& depths) {
    // The loop ends at the first index without a layer, so reels are taken as numbered from 0
    // without gaps.
    for (int reel = 0; SlotReelLayer* layer = reelLayer(reel); ++reel) {
        layer->setSymbolTypeZoderMap(depths);
    }
}

void ThemeScreen::startRewardSpins(float interval) {
    spinState().m_bRewardSpinMode = true;
    rewardSpins().keepTimerRunning(interval);
}

SymbolSpriteUnit* ThemeScreen::putWildOver(const MatrixPos& cell) {
    SymbolSpriteUnit* wild = changeSpiteToWild(getReelCopySymbol(cell), cell);
    // When no wild was made, the cell keeps the sprite already registered for it.
    if (wild) {
        gameState().pushSprite(wild, cell.y, cell.x);
    }
    return wild;
}

SymbolSpriteUnit* ThemeScreen::layOverCell(const MatrixPos& cell, const std::string& layout) {
    constexpr int kOverCellZOrder = 1;
    SymbolSpriteUnit* stopped = getReelCopySymbol(cell);
    // The layout is created only for a symbol that has a parent to hold it; on null nothing has
    // been hidden or registered.
    SymbolSpriteUnit* over =
        stopped && stopped->parent() ? SymbolSpriteUnit::createWithName(layout) : nullptr;
    if (!over) {
        return nullptr;
    }
    // Both nodes share a parent, so the position is copied without converting it.
    over->setPosition(stopped->position());
    over->setSymbolPos(cell);
    stopped->parent()->addChild(over, kOverCellZOrder, ReelTag::kRowOverlay);
    stopped->setVisible(false);
    // The overlay stands for its cell in the win lines: the cell's own symbol is hidden under it, and a line
    // through the cell would show nothing.
    gameState().pushSprite(over, cell.y, cell.x);
    return over;
}
