#include "themes/rovivazad2018/Rovivazad2018Sled.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawnArea.h"
#include "engine/scene/Particles.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameScene.h"
#include "state/LevelMap.h"
#include "tables/CsvUtil.h"
#include "themes/rovivazad2018/Rovivazad2018GameLayer.h"
#include "themes/rovivazad2018/Rovivazad2018SantaClaus.h"
#include "util/StringUtil.h"

using namespace machine;
namespace act = engine::act;

namespace {

constexpr int kSledLayerZ = 2;
constexpr int kSantaZ = 100;
constexpr int kSnowZ = 3;
// The sled's children: its art, with the picture and the marker the wilds drop from, and the snow trail.
constexpr int kSledArtTag = 135;
constexpr int kSledPictureTag = 122;
constexpr int kDropMarkerTag = 123;
constexpr int kSnowTrailTag = 123;
// The figure's children shown with the hint.
constexpr int kHintChildTags[] = {107, 108};
constexpr float kTurnPause = 1;

} // namespace

int Rovivazad2018Sled::actionLevel(const std::vector<int>& thresholds, int betIndex) {
    int level = 0;
    while (level < std::ssize(thresholds) && betIndex >= thresholds[static_cast<std::size_t>(level)]) {
        ++level;
    }
    return level;
}

void Rovivazad2018Sled::addSantaClaus() {
    engine::Node* parent = m_screen.santaClausParent();
    m_santaClausNode = Rovivazad2018SantaClaus::createNode(&m_screen);
    if (parent && m_santaClausNode) {
        parent->addChild(m_santaClausNode);
        // Beside the reels, as the layout puts him, but inside the window: on a narrow one he stands smaller,
        // at its right edge, over the last reel.
        constexpr float kHalfWidth = 70;
        const engine::Size window = engine::visibleSize();
        const GameScene* scene = GameScene::Instance();
        const float reach = kHalfWidth * (scene ? scene->reelScale() : 1);
        m_santaClausHomePos = parent->position();
        if (const engine::Node* space = parent->parent();
            space && space->toWorld(m_santaClausHomePos).x + reach > window.width) {
            m_santaClausNode->setScale(0.85f);
            m_santaClausHomePos.x = space->toLocal({window.width - reach, 0}).x;
        }
        parent->setPosition(m_santaClausHomePos);
        parent->setZOrder(kSantaZ);
    }
    m_vecSantaClausBetIdx = StringUtil::tokenizeStrInt(m_screen.levelString("santaclaus_action"), ",");
    const std::vector<std::int64_t>& ladder = reelConfig().getBetCoinNum(LevelMap::getTotalLevelNum());
    if (m_santaClausNode && firstThreshold() >= 0 && firstThreshold() < std::ssize(ladder)) {
        m_dialogBoxNode = m_santaClausNode->addDialogBox(ladder[static_cast<std::size_t>(firstThreshold())] *
                                                         CsvUtil::sharedCsvUtil()->getLineTotalNum());
        fitDialogBox();
    }
    SantaClausAction();
}

// The hint stands over Santa, between the last reel's symbols and the window's right edge: it may lean over
// the frame, but not over a symbol that the player reads. Where that gap is too slim for it, as beside a
// narrow window's reels, it stands smaller, down to a size that still reads.
void Rovivazad2018Sled::fitDialogBox() {
    constexpr float kWindowMargin = 4;
    constexpr float kSmallestScale = 0.7f;
    engine::Node* place = m_dialogBoxNode ? m_dialogBoxNode->parent() : nullptr;
    engine::Node* npc = m_screen.getNpcLayer();
    const GameScene* scene = GameScene::Instance();
    const int last = reelConfig().getReelColumnNum() - 1;
    const std::optional<engine::Rect> area = engine::drawnArea(m_dialogBoxNode.get());
    if (!place || !place->parent() || !npc || last < 0 || !area || area->size.width <= 0) {
        return;
    }
    const float halfSymbol = reelConfig().getSymboleSize() * (scene ? scene->reelScale() : 1) / 2;
    const float reelsRight =
        npc->toWorld(m_screen.getSymbolMatrixPosChangeNpcLayerPos(0, last)).x + halfSymbol;
    const float windowRight = engine::visibleSize().width - kWindowMargin;
    const float room = windowRight - reelsRight;
    if (area->size.width > room) {
        // The place is the hint's middle, so it shrinks about itself.
        place->setScale(place->scale() * std::max(kSmallestScale, room / area->size.width));
    }
    const std::optional<engine::Rect> fitted = engine::drawnArea(m_dialogBoxNode.get());
    if (!fitted) {
        return;
    }
    // Right of the reels' edge first; where even its smallest size is wider than the gap, the window's edge
    // wins, so that it is never cut.
    float shift = std::max(0.0f, reelsRight - fitted->minX());
    shift = std::min(shift, windowRight - fitted->maxX());
    const engine::Node* space = place->parent();
    const engine::Vec2 at = space->toWorld(place->position());
    place->setPosition(space->toLocal({at.x + shift, at.y}));
}

void Rovivazad2018Sled::SantaClausAction() {
    const int level = actionLevel(m_vecSantaClausBetIdx, gameState().getLastBetValueIdx());
    setSantaClausDialogBoxState(level == 0 ? 0 : 1);
    if (level != m_santaClausActionID) {
        m_santaClausActionID = level;
        m_screen.rules().rules().setSantaLevel(level);
        if (m_santaClausNode) {
            m_santaClausNode->playTimeline(fmt::format("actionframe{}", level));
        }
    }
}

void Rovivazad2018Sled::setSantaClausDialogBoxState(int state) {
    if (state == m_dialogBoxState) {
        return;
    }
    m_dialogBoxState = state;
    if (m_dialogBoxNode) {
        m_dialogBoxNode->playTimeline(state == 0 ? "start" : "over");
    }
    if (m_santaClausNode) {
        for (const int tag : kHintChildTags) {
            if (engine::Node* child = m_santaClausNode->child(tag)) {
                child->setVisible(state == 0);
            }
        }
    }
}

void Rovivazad2018Sled::unLockSantaClausCallback() {
    const int first = firstThreshold();
    if (first >= 0 && first < std::ssize(reelConfig().getBetCoinNum()) &&
        m_screen.betLock().betIsCanChange(Rovivazad2018BetLock::kSantaStep)) {
        m_screen.setBetCoinNum(first, true);
    }
}

// ---- The sled.

engine::Node* Rovivazad2018Sled::dropMarker() const {
    engine::Node* art = m_sled ? m_sled->child(kSledArtTag) : nullptr;
    return art ? art->child(kDropMarkerTag) : nullptr;
}

void Rovivazad2018Sled::releaseQuickStop() {
    gameState().spin.isQuickStopBlocked = false;
}

void Rovivazad2018Sled::produceSled() {
    releaseQuickStop();
    m_santaWildLandedNum = 0;
    const std::vector<MatrixPos>& drops = m_screen.rules().rules().getVecSantaClausWildPos();
    if (drops.empty()) {
        return;
    }
    gameState().spin.isQuickStopBlocked = true;
    const engine::Size window = engine::visibleSize();
    if (!m_sledLayer) {
        m_sledLayer = engine::create<engine::Node>();
        m_sledLayer->setPosition({window.width / 2, window.height / 2});
        m_screen.addChild(m_sledLayer, kSledLayerZ);
    }
    const float bornX = m_screen.levelFloat("sled_bornposx");
    const float bornY = m_screen.levelFloat("sled_bornposy");
    m_sled = SymbolSpriteUnit::createWithName("Socre_Rovivazad2018_symbols_xueqiao.ccbi");
    m_sled->setPosition({window.width / 2 + bornX, bornY});
    m_sledLayer->addChild(m_sled);
    m_sled->runAnimationByName("actionframe");
    auto* snow = engine::create<engine::Particles>("Rovivazad2018_Snowflake_0.plist");
    snow->setPosition({m_screen.levelFloat("sled_tuoweiposx"), m_screen.levelFloat("sled_tuoweiposy")});
    m_sled->addChild(snow, kSnowZ, kSnowTrailTag);
    SantaClausOutScreen();

    const float santaTime = m_screen.levelSeconds("santaclaus_movetime");
    const float endTime = m_screen.levelSeconds("sled_endtime");
    const engine::Vec2 from{-window.width / 2 - bornX, 0};
    const engine::Vec2 to{window.width / 2 + bornX, -bornY};
    const float markerX = dropMarker() ? dropMarker()->x() : 0;
    std::vector<engine::Action> legs{
        act::delay(santaTime),
        act::call(
            [this] { sound().playEffectMusic(fmt::format("{}_sledrighttoleft_effect.mp3", levelKey())); }),
        act::moveTo(m_screen.levelSeconds("sled_outofscrrentime"), from),
        act::call([this] { changeSledOrientation(); }),
        act::delay(kTurnPause),
        act::call(
            [this] { sound().playEffectMusic(fmt::format("{}_sledlefttoright_effect.mp3", levelKey())); })};
    // Across the reels at one speed, dropping each reel's wilds over it.
    const float across = to.x - from.x;
    float x = from.x;
    engine::Node* npc = m_screen.getNpcLayer();
    for (int reel = 0; reel < reelConfig().getReelColumnNum() && npc && across > 0; ++reel) {
        const engine::Vec2 cell =
            m_sledLayer->toLocal(npc->toWorld(m_screen.getSymbolMatrixPosChangeNpcLayerPos(0, reel)));
        // The turn mirrors the marker to -markerX, so the sled stops markerX past the cell to drop over it.
        const float legX = std::clamp(cell.x + markerX, x, to.x);
        const float legY = from.y + (legX - from.x) / across * (to.y - from.y);
        legs.push_back(act::moveTo(endTime * (legX - x) / across, {legX, legY}));
        legs.push_back(act::call([this, reel] { produceSantaClausWild(reel); }));
        x = legX;
    }
    legs.push_back(act::moveTo(across > 0 ? endTime * (to.x - x) / across : 0, to));
    legs.push_back(act::call([this] { removeSled(); }));
    m_sled->run(act::sequence(std::move(legs)));
}

void Rovivazad2018Sled::changeSledOrientation() {
    engine::Node* art = m_sled ? m_sled->child(kSledArtTag) : nullptr;
    if (engine::Node* picture = art ? art->child(kSledPictureTag) : nullptr) {
        picture->setScaleX(-1);
    }
    for (engine::Node* turned : {dropMarker(), m_sled ? m_sled->child(kSnowTrailTag) : nullptr}) {
        if (turned) {
            turned->setX(-turned->x());
        }
    }
}

void Rovivazad2018Sled::produceSantaClausWild(int reel) {
    const float seconds = m_screen.levelSeconds("santaclauswild_entertime");
    const std::vector<MatrixPos>& drops = m_screen.rules().rules().getVecSantaClausWildPos();
    engine::Node* npc = m_screen.getNpcLayer();
    if (!m_sled || !npc) {
        return;
    }
    const engine::Vec2 marker = dropMarker() ? dropMarker()->position() : engine::Vec2{};
    const engine::Vec2 from = npc->toLocal(m_sledLayer->toWorld(m_sled->position() + marker));
    const bool landedAll = m_santaWildLandedNum >= std::ssize(drops);
    for (const MatrixPos& cell : drops) {
        if (cell.y != reel || m_santaWildLandedNum >= std::ssize(drops)) {
            continue;
        }
        sound().playEffectMusic(fmt::format("{}_sledwild_effect.mp3", levelKey()));
        m_screen.wilds().dropWild(cell, from, seconds);
        ++m_santaWildLandedNum;
    }
    // The wilds come down once, after the last of them: the sled's passes over the reels after it drop
    // nothing and bring nothing down.
    if (!landedAll && m_santaWildLandedNum >= std::ssize(drops)) {
        m_screen.after(seconds, [this] { m_screen.wilds().allWildDescendARow(); });
    }
}

void Rovivazad2018Sled::removeSled() {
    // A wild that no leg reached lands now, so that the descent comes.
    if (const std::vector<MatrixPos>& drops = m_screen.rules().rules().getVecSantaClausWildPos();
        m_santaWildLandedNum < std::ssize(drops)) {
        for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
            produceSantaClausWild(reel);
        }
    }
    if (m_sled) {
        m_sled->removeFromParent();
        m_sled = nullptr;
    }
    SantaClausInScreen();
}

void Rovivazad2018Sled::SantaClausOutScreen() {
    if (engine::Node* parent = m_screen.santaClausParent()) {
        parent->run(act::moveTo(m_screen.levelSeconds("santaclaus_movetime"),
                                {engine::visibleSize().width + m_screen.levelFloat("santaclaus_movedistance"),
                                 m_santaClausHomePos.y}));
    }
}

void Rovivazad2018Sled::SantaClausInScreen() {
    if (engine::Node* parent = m_screen.santaClausParent()) {
        parent->run(act::moveTo(m_screen.levelSeconds("santaclaus_movetime"), m_santaClausHomePos));
    }
}
