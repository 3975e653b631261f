/*
 * Puts overlays on the reels as they stop, then plays the spin's effects one after another on top
 * of them. Fuse overlays move between a spare pool and the list in use, while the wilds flying
 * from a blast are kept in the screen's wilds object, which other steps here read too. Each effect
 * holds the screen's queue until it calls showNewAllEffect or showNextEffectTime, so every path
 * through an effect, including one whose layout fails to load, has to end in such a call or in a
 * layer that makes it later.
 */
#include "themes/rovivazad2018/Rovivazad2018SetPieces.h"

#include "dialogs/PopUpLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/screen/GameMainBgLayer.h"
#include "machine/wins/ParticleCoin3DLayer.h"
#include "themes/common/CellRules.h"
#include "themes/rovivazad2018/Rovivazad2018ChooseFSNumLayer.h"
#include "themes/rovivazad2018/Rovivazad2018GameLayer.h"
#include "util/Draw.h"

using namespace machine;
namespace act = engine::act;

namespace {

/// Where the spare overlays wait.
constexpr engine::Vec2 kParked{-99999, -99999};
constexpr float kScatterCelebration = 4.5f;
// Later than the 4.5 after which the queue moves on, so the scatters are still celebrating for the
// first 0.5 of the next effect.
constexpr float kScatterIdleAfter = 5;
constexpr float kAfterBlast = 3;
constexpr int kCoinShowerKind = 6;
constexpr int kCoinShowerZ = 100;
constexpr int kCoinShowerTag = 2222;
// The sound files count from 1: a draw of 0 to 3, plus one, names lastwin1 to lastwin4.
constexpr int kLastWinSounds = 4;

/// One of the machine's own sounds, whose "{}" is its level key.
std::string effectFile(const char* pattern) {
    // The pattern is a parameter, not a constant, so fmt can check it only when it runs; a
    // malformed one throws here.
    return fmt::format(fmt::runtime(pattern), levelKey());
}

} // namespace

// The scatter sound's name is built here once, so levelKey() must already name this machine when
// the screen constructs its set pieces.
Rovivazad2018SetPieces::Rovivazad2018SetPieces(Rovivazad2018GameLayer& screen)
    : m_screen(screen), m_scatters(screen, Rovivazad2018GameLayer::symbolLayout("Scatter"),
                                   effectFile("{}_scatterbulling_effect.mp3")) {}

// ---- The overlays on the stopped reels.

void Rovivazad2018SetPieces::makeSparePool() {
    // Without this layer the pool stays empty. The pool is no limit: coverReel makes another
    // overlay when it runs dry, and clearOverlays takes that one in as well, so the pool grows to
    // the largest number ever shown together.
    engine::Node* npc = m_screen.getNpcLayer();
    for (int spare = 0; npc && spare < kSparePool; ++spare) {
        SymbolSpriteUnit* overlay =
            SymbolSpriteUnit::createWithName(Rovivazad2018GameLayer::symbolLayout("9"));
        overlay->setPosition(kParked);
        npc->addChild(overlay);
        m_vecFuseSpritePool.emplace_back(overlay);
    }
}

void Rovivazad2018SetPieces::hop(engine::Node& overlay) const {
    const ReelMotion& motion = reelConfig().getReelMotion();
    // The jump's target is the overlay's own position, so it ends where it began; the overlay must
    // therefore be placed before it hops.
    overlay.run(act::jumpTo(motion.downJumpTime, overlay.position(), -motion.downJumpHeight, 1));
}

// Called for one reel at a time. The scatter search ends at the reel's first scatter, so a reel
// gets one scatter copy at most. The fuse part looks at the symbol alone: each cell with that
// symbol gets an overlay, whether or not a wild stands on it.
void Rovivazad2018SetPieces::coverReel(int reel, bool hops) {
    for (const MatrixPos& scatter : GameModeRovivazad2018::getOneSymbolPosVec(SYMBOL_SCATTER)) {
        if (scatter.y == reel) {
            scatterBlingUp(scatter, hops);
            break;
        }
    }
    engine::Node* npc = m_screen.getNpcLayer();
    for (int row = 0; npc && row < reelConfig().getReelSymbolNum(reel); ++row) {
        if (reelConfig().symbolAt(row, reel) != Rovivazad2018Rules::kFuseSymbol) {
            continue;
        }
        engine::RefPtr<SymbolSpriteUnit> overlay;
        if (!m_vecFuseSpritePool.empty()) {
            // The reference is copied out before the erase drops the pool's own. Spares leave at
            // the front and return at the back, so they take turns.
            overlay = m_vecFuseSpritePool.front();
            m_vecFuseSpritePool.erase(m_vecFuseSpritePool.begin());
        } else {
            overlay = SymbolSpriteUnit::createWithName(Rovivazad2018GameLayer::symbolLayout("9"));
            npc->addChild(overlay);
        }
        const MatrixPos cell{.x = row, .y = reel};
        overlay->setSymbolPos(cell);
        overlay->setPosition(m_screen.getSymbolMatrixPosChangeNpcLayerPos(row, reel));
        overlay->setZOrder(Rovivazad2018Wilds::cellZOrder(kFuseSymbolZ, cell));
        m_vecFuseTopSprite.push_back(overlay);
        if (hops) {
            hop(*overlay);
        }
    }
}

// Decides whether a landing scatter gets its bling. With three or more in the grid each one does.
// With fewer, one on the last reel never does, and one on reel 3 does only if reels 0 to 2 hold
// another. On five reels, scatters on 0 and 3 both bling, while a pair on 3 and 4 stays quiet. A
// scatter put up without a hop is quiet in any case.
void Rovivazad2018SetPieces::scatterBlingUp(const MatrixPos& cell, bool hops) {
    const std::vector<MatrixPos> scatters = GameModeRovivazad2018::getOneSymbolPosVec(SYMBOL_SCATTER);
    const int lastReel = reelConfig().getReelColumnNum() - 1;
    const bool earlyScatter =
        std::ranges::any_of(scatters, [](const MatrixPos& each) { return each.y <= 2; });
    // Judged by the spin's whole grid, not only the reels stopped so far.
    const bool bling = std::ssize(scatters) >= Rovivazad2018Rules::kScattersForFreeSpins ||
                       (cell.y != lastReel && !(cell.y == 3 && !earlyScatter));
    // A cell whose reel made no symbol for it gets no copy.
    if (SymbolSpriteUnit* copy = m_scatters.up(cell, bling && hops)) {
        copy->setSymbolPos(cell);
        if (hops) {
            hop(*copy);
        }
    }
}

void Rovivazad2018SetPieces::clearOverlays() {
    // The scatter copies are dropped, whereas the fuse overlays are kept for reuse. The exchange
    // empties the list in use before the loop, so no overlay is in both lists afterwards.
    m_scatters.clear();
    for (SymbolSpriteUnit* overlay : std::exchange(m_vecFuseTopSprite, {})) {
        // Must come before the parking: a hop still running would set the overlay's position again
        // and bring it back onto the reels.
        overlay->stopAllActions();
        overlay->setPosition(kParked);
        overlay->runAnimationByName("idleframe");
        m_vecFuseSpritePool.emplace_back(overlay);
    }
}

// ---- 2: the wilds act once their descent is over.

void Rovivazad2018SetPieces::showWildAction() {
    // Returning here leaves the queue waiting on purpose; descentDone calls this method again when
    // the wilds have arrived.
    if (!m_screen.wilds().isDescentDone()) {
        return;
    }
    // With fuses they act after the blast.
    if (m_screen.rules().rules().getVecFusePos().empty()) {
        playWildActionframe();
    }
    m_screen.showNewAllEffect();
}

void Rovivazad2018SetPieces::descentDone() {
    // If the descent ends before the queue gets to this effect, nothing happens here, and
    // showWildAction finds the descent done when its turn comes. Without this test the queue would
    // be moved on during some other effect.
    if (m_curEffectType == Rovivazad2018Rules::kWildAction) {
        showWildAction();
    }
}

// Runs once the descent is over, or after the blast when there are fuses. Sticky wilds at or above
// the window's height are left out: in a window of 4 rows, rows 0 to 3 act and row 4 waits. The
// blast's wilds need no such test, since blastSquare keeps to the window.
void Rovivazad2018SetPieces::playWildActionframe() {
    const int rows = reelConfig().getReelRowNum();
    bool played = false;
    const auto act = [&](SymbolSpriteUnit& wild) {
        const MatrixPos& cell = wild.getSymbolPos();
        for (SymbolSpriteUnit* scatter : m_scatters.all()) {
            // On a shared cell the scatter's copy plays a combined animation for both, so the wild
            // and the reel's own symbol are hidden to keep them from showing along with it.
            if (scatter->getSymbolPos() == cell) {
                wild.setVisible(false);
                scatter->runAnimationByName("idleframeScatterWild");
                if (SymbolSpriteUnit* symbol = m_screen.getReelCopySymbol(cell)) {
                    symbol->setVisible(false);
                }
            }
        }
        wild.runAnimationByName("actionframe");
    };
    for (SymbolSpriteUnit* wild : m_screen.wilds().sprites()) {
        if (wild->getSymbolPos().x < rows) {
            act(*wild);
            played = true;
        }
    }
    for (SymbolSpriteUnit* wild : m_screen.wilds().blastWilds()) {
        act(*wild);
    }
    if (played) {
        ::sound().playEffectMusic(effectFile("{}_wildaction_effect.mp3"));
    }
}

// ---- 88: the scatters celebrate.

void Rovivazad2018SetPieces::showScatterAction() {
    // Copies left from the reel stops are reused if there are at least three. Otherwise all are
    // cleared and rebuilt from the rules' list, so that no cell ends up with two.
    if (std::ssize(m_scatters.all()) < Rovivazad2018Rules::kScattersForFreeSpins) {
        // The scatters as the reels stopped, wilds or not over them.
        m_scatters.clear();
        for (const MatrixPos& cell : m_screen.rules().getScatterPos()) {
            m_scatters.up(cell, false);
        }
    }
    for (SymbolSpriteUnit* scatter : m_scatters.all()) {
        scatter->runAnimationByName("actionframe");
    }
    ::sound().stopBackgroudMusic();
    ::sound().playEffectMusic(effectFile("{}_scatter_effect.mp3"));
    m_screen.showNextEffectTime(kScatterCelebration);
    // The list is read when the timer fires, not now, so copies cleared in the meantime are simply
    // not touched.
    m_screen.after(kScatterIdleAfter, [this] { scatterActionIdle(); });
}

void Rovivazad2018SetPieces::scatterActionIdle() {
    for (SymbolSpriteUnit* scatter : m_scatters.all()) {
        scatter->runAnimationByName("idleframe");
    }
}

// ---- 89: the intro of the ball pick, and the pick.

void Rovivazad2018SetPieces::showStartChooseFSLayer() {
    ::sound().playEffectMusic(effectFile("{}_popupstart_effect.mp3"));
    // The style changes before either layer opens, so it holds for the intro and for the pick that
    // follows directly when the intro's layout is missing.
    m_screen.setLayerStyleType(Rovivazad2018GameLayer::LayerStyle::FreeSpins);
    if (PopUpLayer* intro = PopUpLayer::createLayer("Rovivazad2018_FreespinPick.ccbi", 0)) {
        rootLayer().addChild(intro);
    } else {
        showChooseFSNumLayer();
    }
}

void Rovivazad2018SetPieces::removeStartChooseFSLayer() {
    showChooseFSNumLayer();
}

void Rovivazad2018SetPieces::showChooseFSNumLayer() {
    if (Rovivazad2018ChooseFSNumLayer* pick = Rovivazad2018ChooseFSNumLayer::createLayer(&m_screen)) {
        // The tag is how showFreeSpinLayer finds the pick again, to start the count's flight from
        // it.
        rootLayer().addChild(pick, 0, kBallPickTag);
        ::sound().playBackgroudMusic(effectFile("{}_game_bg.mp3"));
    } else {
        // Without its layout the pick shows nothing: the award stands as the rules drew it.
        m_screen.showNewAllEffect();
    }
}

void Rovivazad2018SetPieces::startRemoveChooseFSNumLayer() {
    m_screen.showNewAllEffect();
    ::sound().stopBackgroudMusic();
}

// ---- 99: the banner.

void Rovivazad2018SetPieces::showFreeSpinLayer() {
    // Read once, before the banner exists: it chooses the banner's layout and later rules out the
    // flight, as a retrigger has no ball pick to fly from.
    const bool more = isFreeSpinning();
    CustomFreeSpinLayer* banner = CustomFreeSpinLayer::show(
        &m_screen, fmt::format("{}_{}", levelKey(), more ? "FreespinMore" : "FreespinStart"),
        m_screen.rules().rules().getTotalAddFreespinNum(), true);
    if (!banner) {
        // With no banner to lead into them, the free spins are set up at once; otherwise the queue
        // would stay stuck on this effect.
        m_screen.initFreeSpinTime();
        return;
    }
    ::sound().playEffectMusic(effectFile("{}_popupstart_effect.mp3"));
    if (auto* pick = more ? nullptr : rootLayer().child<Rovivazad2018ChooseFSNumLayer>(kBallPickTag)) {
        // The count flies from the pick to the machine's counter.
        banner->startFreeSpinNumLabMove(pick->getFreespinNumLabPos(), pick->zOrder() - 1);
    }
}

// ---- 112: the fuses blast their squares wild.

void Rovivazad2018SetPieces::startProduceFuseWild() {
    // Re-arms the guard in fuseWildMoveEnd; left set from an earlier blast, it would swallow this
    // landing and the queue would never move on.
    m_blastLanded = false;
    ::sound().playEffectMusic(effectFile("{}_fuse_effect.mp3"));
    const std::vector<MatrixPos>& fuses = m_screen.rules().rules().getVecFusePos();
    for (SymbolSpriteUnit* wild : m_screen.wilds().sprites()) {
        if (rulekit::holds(fuses, wild->getSymbolPos())) {
            wild->runAnimationByName("actionframeStart");
        }
    }
    // Counts back from the landing: with a landing at 2 and a flight of 0.5, the wilds leave at
    // 1.5. A flight longer than kBlastLands leaves at once and lands late instead of giving a
    // negative delay.
    m_screen.after(std::max(kBlastLands - m_screen.levelSeconds("fusewild_movetime"), 0.0f),
                   [this] { produceFuseWild(); });
}

void Rovivazad2018SetPieces::produceFuseWild() {
    ::sound().playEffectMusic(effectFile("{}_blast_effect.mp3"));
    const float seconds = m_screen.levelSeconds("fusewild_movetime");
    const int side = m_screen.levelInt("fuse_latticenumber");
    engine::Node* npc = m_screen.getNpcLayer();
    std::vector<engine::RefPtr<SymbolSpriteUnit>>& blast = m_screen.wilds().blastWilds();
    bool first = true;
    // Every wild starts on its fuse and flies to its own cell of the square. With a side of 3 a
    // fuse well inside the window sends nine, one in a corner only four.
    for (const MatrixPos& fuse : m_screen.rules().rules().getVecFusePos()) {
        for (const MatrixPos& cell : Rovivazad2018Rules::blastSquare(fuse, side, reelConfig().getReelRowNum(),
                                                                     reelConfig().getReelColumnNum())) {
            if (!npc) {
                break;
            }
            SymbolSpriteUnit* wild =
                SymbolSpriteUnit::createWithName(Rovivazad2018GameLayer::symbolLayout("Wild"));
            wild->setSymbolPos(cell);
            wild->setPosition(m_screen.getSymbolMatrixPosChangeNpcLayerPos(fuse.x, fuse.y));
            wild->runAnimationByName("idleframeMove");
            // One wild a cell: an extra one flies, and goes when it lands.
            wild->setFlyIsEnd(
                m_screen.wilds().hasWildOn(cell) ||
                std::ranges::any_of(blast, [&](const engine::RefPtr<SymbolSpriteUnit>& earlier) {
                    return earlier->getSymbolPos() == cell;
                }));
            npc->addChild(wild, Rovivazad2018Wilds::cellZOrder(Rovivazad2018Wilds::kWildZ, cell));
            // Added only after the check above, or the wild would match itself and be marked as
            // extra. If two fuses both reach a cell, the first one's wild stays and the second's
            // is marked.
            blast.emplace_back(wild);
            const engine::Vec2 target = m_screen.getSymbolMatrixPosChangeNpcLayerPos(cell.x, cell.y);
            // All flights take the same time, so the first wild's landing stands for all of them
            // and only it carries the callback.
            if (std::exchange(first, false)) {
                wild->run(
                    act::sequence(act::moveTo(seconds, target), act::call([this] { fuseWildMoveEnd(); })));
            } else {
                wild->run(act::moveTo(seconds, target));
            }
        }
    }
    // A blast without a wild to land still hands the queue back.
    if (first) {
        fuseWildMoveEnd();
    }
}

void Rovivazad2018SetPieces::fuseWildMoveEnd() {
    // Only the first call of a blast gets through; a second would play the wilds again and move
    // the queue twice.
    if (std::exchange(m_blastLanded, true)) {
        return;
    }
    // The extras go before the wilds act, so that no cell animates two of them. Those that stay
    // remain in the list, which playWildActionframe reads next.
    std::erase_if(m_screen.wilds().blastWilds(), [](const engine::RefPtr<SymbolSpriteUnit>& wild) {
        if (wild->getFlyIsEnd()) {
            wild->removeFromParent();
            return true;
        }
        return false;
    });
    // This is the act that showWildAction left out because there were fuses; now the sticky wilds
    // and the landed ones play it together.
    playWildActionframe();
    m_screen.showNextEffectTime(kAfterBlast);
}

// ---- 113: the lines, and the win.

void Rovivazad2018SetPieces::startLine() {
    // The queue is released first, so the effects after this one do not wait for the lines to
    // finish.
    m_screen.showNewAllEffect();
    m_screen.displayValidLine();
}

void Rovivazad2018SetPieces::symbolLinePlayWildAni() {
    // The overlays cover the reels' own symbols, so those on a winning cell have to play the win
    // themselves. One that lies on two winning lines is started twice.
    for (const LineInfoTag& line : lineLogic().getSpinValidLineInfo()) {
        for (SymbolSpriteUnit* overlay : m_vecFuseTopSprite) {
            if (rulekit::holds(line.winCells, overlay->getSymbolPos())) {
                overlay->runAnimation(ANIM_ACTION);
            }
        }
    }
}

void Rovivazad2018SetPieces::playNormalWinEffect() {
    // Which of its sounds a small win plays is look alone: drawn from the decoration's stream, so that the
    // spins after it draw as they would have.
    ::sound().playEffectMusic(fmt::format("{}_lastwin{}_effect.mp3", levelKey(),
                                          Draw::below(engine::Random::decoration(), kLastWinSounds) + 1));
    // The shower is optional: if it cannot be made, the sound still plays and the queue still
    // moves on.
    if (ParticleCoin3DLayer* coins = ParticleCoin3DLayer::create(TAG_PARTICLE_TYPE{kCoinShowerKind})) {
        rootLayer().addChild(coins, kCoinShowerZ, kCoinShowerTag);
    }
    m_screen.showNewAllEffect();
}
