/*
 * Plays Zazariro's three effects: the bonus that makes wilds, the taiji that announces the change
 * type, and the covers laid over whole reels. Each effect starts by copying what it needs from the
 * rules into members, which the delayed steps then read. The cover effect also uses its copies as
 * work lists, taking entries off until none are left. A missing symbol or node skips only its own
 * drawing, and the chain still ends in `showNextEffectTime`, which passes control to the next
 * effect.
 */
#include "themes/retired/zazariro/ZazariroGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "reels/ReelTags.h"
#include "reels/SymbolSpriteUnit.h"

#include <fmt/format.h>

#include "themes/common/MachineScreen.h"
#include "themes/retired/zazariro/ZazariroMachine.h"
#include <array>

using namespace machine;
namespace act = engine::act;

namespace {

constexpr float kChangeToWildAfter = 1;
constexpr float kTaijiSeconds = 4;
constexpr float kCoverAfter = 0.5f;
constexpr float kCoverInterval = 0.2f;
constexpr float kNextReelAfter = 0.5f;
constexpr float kRowStepSeconds = 0.3f;
constexpr float kOldHiddenAfter = 0.6f;
// These tags find the count and picture nodes inside the loaded scenes, so they have to match the
// tags set there.
constexpr int kTaijiCountTag = 2;
constexpr int kTaijiPictureTag = 3;
constexpr int kCoverPictureTag = 10;
constexpr int kOtherReelsZOrder = 10;
constexpr int kCoveredReelZOrder = 20;
constexpr std::size_t kMostScattersTurningWild = 2;

// Indexed by the symbol's value, so the order must follow the pay symbols from 0 to 8; `at` throws
// for a larger value.
constexpr std::array kPictures{"Zazariro_anine00.png", "Zazariro_aeight00.png", "Zazariro_aseven00.png",
                               "Zazariro_asix00.png",  "Zazariro_afive00.png",  "Zazariro_afour00.png",
                               "Zazariro_ak00.png",    "Zazariro_aq00.png",     "Zazariro_aj00.png"};

// A node that is null or no sprite, or an empty name, leaves the picture as it was.
void showPicture(engine::Node* node, const std::string& picture) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node); sprite && !picture.empty()) {
        sprite->reset(picture);
    }
}

} // namespace

void ZazariroGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(ZazariroRules::kBonusWilds, now<&ZazariroGameLayer::playBonusWilds>)
        .effect(ZazariroRules::kChangeToSame, now<&ZazariroGameLayer::playChangeToSame>)
        .effect(ZazariroRules::kChangeType, now<&ZazariroGameLayer::playChangeType>);
}

std::string ZazariroGameLayer::getReloadPicName(TAG_SYMBOL_TYPE type) {
    return isPaySymbol(type) ? kPictures.at(static_cast<std::size_t>(type)) : "";
}

ZazariroGameLayer::ZazariroGameLayer() {
    // The taiji effect isn't in this list; only the two effects that change symbols on the reels
    // ask for the lines to wait.
    holdLinesFor({ZazariroRules::kBonusWilds, ZazariroRules::kChangeToSame});
}

void ZazariroGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    // The taiji is made once and stays hidden between uses; entering again must not add another.
    if (m_bigTaiji) {
        return;
    }
    SymbolSpriteUnit* taiji = SymbolSpriteUnit::create(SymbolInfoTag::named("Socre_Zazariro_Bigtaiji.ccbi"));
    taiji->setPosition(engine::screenCenter());
    taiji->setVisible(false);
    rootLayer().addChild(taiji);
    m_bigTaiji = taiji;
}

// ---- The bonus draws its row's wilds.

void ZazariroGameLayer::playBonusWilds() {
    m_bonusPos = rules().rules().getBonusPosStore();
    m_specialWildPos = rules().rules().getSpecailWildPosStore();
    m_bonusChangeWildPos = rules().rules().getBonusChangeWildPos();
    runLater(&ZazariroGameLayer::showBonusAni);
}

void ZazariroGameLayer::showBonusAni() {
    if (SymbolSpriteUnit* bonus = getReelCopySymbol(m_bonusPos)) {
        bonus->runAnimation(ANIM_ACTION);
    }
    for (const MatrixPos& cell : m_specialWildPos) {
        if (SymbolSpriteUnit* wild = getReelCopySymbol(cell)) {
            wild->runAnimation(ANIM_ACTION);
        }
    }
    runLater(&ZazariroGameLayer::showChangeToWildAni, kChangeToWildAfter);
}

void ZazariroGameLayer::showChangeToWildAni() {
    for (const MatrixPos& cell : m_bonusChangeWildPos) {
        // A cell that yields no wild is passed over, and the others still change. `pushSprite`
        // takes the reel first, then the row, the reverse of `MatrixPos`.
        if (SymbolSpriteUnit* wild = changeSpiteToWild(getReelCopySymbol(cell), cell)) {
            gameState().pushSprite(wild, cell.y, cell.x);
            wild->runAnimation(ANIM_ACTION_1);
        }
    }
    showNextEffectTime(1);
}

// ---- The taiji.

void ZazariroGameLayer::playChangeType() {
    m_changeType = rules().rules().getChangeType();
    m_scatterPos = rules().rules().getScatterPosZazariro();
    // The count and picture are set before the taiji becomes visible, so it doesn't open with
    // those of an earlier award.
    changeBigTaijiPro();
    showChangeType();
}

void ZazariroGameLayer::changeBigTaijiPro() {
    SymbolSpriteUnit* taiji = m_bigTaiji.get();
    engine::Node* face = taiji ? taiji->getFirstNode() : nullptr;
    if (!face) {
        return;
    }
    if (auto* count = dynamic_cast<engine::Label*>(face->child(kTaijiCountTag))) {
        count->setText(fmt::format("{}", rules().rules().getFreeSpinTimeStore()));
    }
    showPicture(face->child(kTaijiPictureTag), getReloadPicName(m_changeType));
}

void ZazariroGameLayer::showChangeType() {
    if (SymbolSpriteUnit* taiji = m_bigTaiji.get()) {
        taiji->setVisible(true);
        taiji->runAnimation(ANIM_ACTION);
        taiji->run(act::after(kTaijiSeconds, act::hide()));
    }
    // As long as the taiji stays visible, so it hides about when the next effect starts.
    showNextEffectTime(kTaijiSeconds);
}

// ---- The covers of free spins.

std::vector<MatrixPos> ZazariroGameLayer::reelTopDown(int reel) {
    // A reel of three symbols gives rows 2, 1, 0, since row 0 is the bottom one.
    std::vector<MatrixPos> cells;
    for (int row = reelConfig().getReelSymbolNum(reel) - 1; row >= 0; --row) {
        cells.push_back({row, reel});
    }
    return cells;
}

void ZazariroGameLayer::playChangeToSame() {
    m_scatterPos = rules().rules().getScatterPosZazariro();
    m_specialSymbolPos = rules().rules().getSpecialSymbolPos();
    m_changeType = rules().rules().getChangeType();
    m_changeToSamePos.clear();
    // Sorted by reel, so that the covers go through the reels in rising order: special cells on
    // reels 3 and 1 are handled as 1, then 3.
    std::ranges::stable_sort(m_specialSymbolPos, {}, &MatrixPos::y);
    if (!m_specialSymbolPos.empty()) {
        m_changeToSamePos = reelTopDown(m_specialSymbolPos.front().y);
    }
    runLater(&ZazariroGameLayer::showChangeToSameSymbolAni, kCoverAfter);
}

void ZazariroGameLayer::showChangeToSameSymbolAni() {
    // One or two scatters turn wild before the covers start; with none, or with three or more, the
    // symbols stay as they are.
    if (!m_scatterPos.empty() && m_scatterPos.size() <= kMostScattersTurningWild) {
        for (const MatrixPos& cell : m_scatterPos) {
            if (SymbolSpriteUnit* wild = changeSpiteToWild(getReelCopySymbol(cell), cell)) {
                gameState().pushSprite(wild, cell.y, cell.x);
                wild->runAnimation(ANIM_ACTION_1);
            }
        }
    }
    runLater(&ZazariroGameLayer::showChangeToSameSymbolAni4);
}

void ZazariroGameLayer::cover(const MatrixPos& cell) {
    SymbolSpriteUnit* old = getReelCopySymbol(cell);
    // The cover is placed in the old symbol's parent at its position, so without either there is
    // nowhere to put it.
    if (!old || !old->parent()) {
        return;
    }
    SymbolSpriteUnit* special = SymbolSpriteUnit::create(SymbolInfoTag::named("Socre_Zazariro_special.ccbi"));
    special->runAnimation(ANIM_ACTION_1);
    special->setPosition(old->position());
    special->setSymbolPos(cell);
    gameState().pushSprite(special, cell.y, cell.x);
    old->parent()->addChild(special, 1, ReelTag::kRowOverlay);
    // The old symbol stays for 0.6 seconds under the cover's opening animation. The next cover
    // starts after 0.2, so several cells can be in this change at once.
    old->run(act::after(kOldHiddenAfter, act::hide()));
    if (engine::Node* face = special->getFirstNode()) {
        showPicture(face->child(kCoverPictureTag), getReloadPicName(m_changeType));
    }
}

void ZazariroGameLayer::showChangeToSameSymbolAni4() {
    if (!m_changeToSamePos.empty()) {
        const MatrixPos cell = m_changeToSamePos.front();
        // The reel being covered is raised above the rest, so its covers aren't drawn behind a
        // neighbouring reel.
        for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
            setReelZOrder(reel, reel == cell.y ? kCoveredReelZOrder : kOtherReelsZOrder);
        }
        cover(cell);
        m_changeToSamePos.erase(m_changeToSamePos.begin());
        runLater(&ZazariroGameLayer::showChangeToSameSymbolAni4, kCoverInterval);
        return;
    }
    // The front entry belongs to the reel just finished. The list may already be empty here, when
    // the spin had no special cell, and then the effect simply ends.
    if (!m_specialSymbolPos.empty()) {
        m_specialSymbolPos.erase(m_specialSymbolPos.begin());
    }
    if (m_specialSymbolPos.empty()) {
        showNextEffectTime(0);
        return;
    }
    m_changeToSamePos = reelTopDown(m_specialSymbolPos.front().y);
    runLater(&ZazariroGameLayer::showChangeToSameSymbolAni4, kNextReelAfter);
}

void ZazariroGameLayer::coverRow(int row) {
    for (const MatrixPos& special : m_specialSymbolPos) {
        cover({row, special.y});
    }
}

void ZazariroGameLayer::showChangeToSameSymbolAni1() {
    coverRow(2);
    runLater(&ZazariroGameLayer::showChangeToSameSymbolAni2, kRowStepSeconds);
}

void ZazariroGameLayer::showChangeToSameSymbolAni2() {
    coverRow(1);
    runLater(&ZazariroGameLayer::showChangeToSameSymbolAni3, kRowStepSeconds);
}

void ZazariroGameLayer::showChangeToSameSymbolAni3() {
    coverRow(0);
    showNextEffectTime(0);
}

MachineScreen ZazariroMachine::screen() {
    return screenOf<ZazariroGameLayer>();
}
