/*
 * Carries the light of the dragon symbols to the meter in a chain of timed steps: from the cells
 * to the centre, where a dragon appears, then on to the meter, which counts when the light
 * arrives. The winning lines follow on their own clock. A full meter later offers its coins
 * through a prompt.
 */
#include "machine/setpieces/symbols/DragonPiece.h"

#include "engine/scene/Particles.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/setpieces/PieceContext.h"
#include "machine/setpieces/layers/ColectProgress.h"
#include "machine/setpieces/layers/Overlays.h"
#include "machine/setpieces/layers/QDragonCollectPro.h"
#include "tables/CsvUtil.h"

using namespace machine;

namespace {
constexpr const char* kLight = "QDragon_point.plist";
/// Of the dragon and the prompt, which go when the next effect starts.
constexpr int kPassingTag = 10014;
} // namespace

void DragonPiece::addCollectProgress() {
    constexpr int kMeterTag = 1344;
    constexpr float kTabletScale = 0.89f;
    engine::Node* holder = m_screen.nodes().m_progressNode;
    // The meter is made once, and only where the screen has a holder for it; while it lives,
    // further calls do nothing.
    if (!m_colectProgress && holder && (m_colectProgress = ColectProgress::create(&m_screen))) {
        m_colectProgress->setScale(DataCenter::isGameInIPad() ? kTabletScale : 1);
        holder->addChild(m_colectProgress, 1, kMeterTag);
    }
}

void DragonPiece::getCollectSameSymbolPos() {
    m_collectCells = outcome().getVecCollectSymbol();
    m_screen.runLater(&DragonPiece::playCollectSameSymbol, 1);
}

void DragonPiece::playCollectSameSymbol() {
    constexpr int kZOrder = 10003;
    constexpr float kScale = 0.8f;
    constexpr float kGlowSeconds = 0.7f;
    constexpr float kFlightSeconds = 0.3f;
    for (const MatrixPos& cell : m_collectCells) {
        engine::Node* light = emitFrom(cellCenter(cell), kLight, kGlowSeconds, kZOrder);
        light->setScale(kScale);
        flyBowed(*light, engine::screenCenter(), kFlightSeconds);
    }
    // With no cells the dragon and the meter are skipped, but the lines still follow.
    if (!m_collectCells.empty()) {
        m_screen.runLater(&DragonPiece::addSelectAnima, kFlightSeconds);
    }
    playSound("%s_dragon_symbol.mp3");
    // The chain above takes 0.3, 0.6 and 0.7 seconds, 1.6 in all, so the meter has counted before
    // this delay is over.
    continueWithLines(2.8f);
}

void DragonPiece::addSelectAnima() {
    rootLayer().addChild(QDragonChangeAnima::create(), kFixedZOrder, kPassingTag);
    m_screen.runLater(&DragonPiece::addColectPartical, 0.6f);
}

void DragonPiece::addColectPartical() {
    constexpr float kScale = 0.6f;
    constexpr float kFlightSeconds = 0.7f;
    if (!m_colectProgress) {
        return;
    }
    const engine::Vec2 start = engine::screenCenter();
    // Half of five reel widths to the left, and 20 points back: a reel width of 120 gives -280.
    const engine::Vec2 meterHead{20 - 2.5f * reelConfig().getReelWidth(), 0};
    const engine::Vec2 end = m_colectProgress->parent()->positionIn(&m_screen) + meterHead;
    // Sets how far the path bows. From x 480 to x 80 it is 200, which puts the first control point
    // 200 left of and 100 below the start, and the second 200 below the end.
    const int half = static_cast<int>((start.x - end.x) / 2);
    engine::Node* light = emitFrom(start, kLight, 1, kFixedZOrder);
    light->setScale(kScale);
    light->run(act::bezierTo(kFlightSeconds, start - engine::Vec2{half, half / 2},
                             end - engine::Vec2{0, half}, end));
    playSound("%s_dragon_plist.mp3");
    m_screen.runLater(&DragonPiece::addProgressCount, kFlightSeconds);
}

void DragonPiece::addProgressCount() {
    constexpr int kSharesOfBet = 5;
    playSound("%s_collect.mp3");
    // A fifth of the whole bet is banked: 100 a line on 25 lines adds 500.
    m_colectProgress->addCollectCount(gameState().getLineBetNum() *
                                      CsvUtil::sharedCsvUtil()->getLineTotalNum() / kSharesOfBet);
}

void DragonPiece::showCollectProLayer() {
    if (QDragonCollectPro* prompt =
            m_colectProgress ? QDragonCollectPro::create(m_colectProgress) : nullptr) {
        rootLayer().addChild(prompt, 0, kPassingTag);
    } else {
        // With no prompt there is no answer to wait for, so the queue goes on at once.
        continueQueue();
    }
}
