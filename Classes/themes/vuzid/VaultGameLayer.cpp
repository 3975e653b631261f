#include "themes/vuzid/VaultGameLayer.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Label.h"
#include "engine/scene/ScissorClip.h"
#include "engine/scene/Sprite.h"
#include "jackpots/popups/JackpotWinLayer.h"
#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/results/CustomRespinWinLayer.h"
#include "machine/freespins/results/ResultSteps.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinState.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/AmountText.h"
#include "state/RewardMarks.h"
#include "util/SoundEffectControl.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "themes/common/MachineScreen.h"
#include "themes/vuzid/VuzidMachine.h"
#include <fmt/format.h>

using namespace machine;

namespace {

const LinkChoicePopup::Look kChoiceLook{
    .layout = "Vault_ChooseView",
    .freeSpinArea = "touch_sprite2",
    .roundArea = "touch_sprite1",
    .freeSpinTimeline = "freespin",
    .roundTimeline = "lock",
    .offerLabel = "freespin_num",
    .freeSpinSound = "Orchard_sound_slots_click.mp3",
    .roundSound = "Orchard_sound_slots_click.mp3",
    .passesAfterAnswer = true,
};

constexpr float kChoiceDelay = 4.0f;
// The banner of spins added in free spins closes by itself; the queue goes on a little after.
constexpr float kMoreSpinsBanner = 3.0f;
constexpr float kMoreSpinsPause = 3.5f;
constexpr float kAnswerDelay = 3.0f;
constexpr float kBlockPace = 0.5f;
// A round's start: the coins become doors half a second after the reels are dimmed, and its introduction
// follows half a second later. Its banner comes two seconds into the introduction and stands for three and a
// half; it goes half a second after that, as the first doors are revealed.
constexpr float kDoorsAfterCover = 0.5f;
constexpr float kIntroAfterDoors = 0.5f;
constexpr float kBannerPause = 2.0f;
constexpr float kBannerStands = 3.5f;
constexpr int kBannerDepth = 200;
constexpr int kBannerTag = 106;
// The sweep that reveals new doors: a fixed step a frame, from beyond one side of the window to the other.
constexpr float kSweepStep = 28;
constexpr float kSweepMargin = 100;
constexpr int kSweepDepth = 4000;
// The layout children of a block picture: its value and its jackpot tier.
constexpr int kValueHolder = 123;
constexpr int kValueLabel = 1234;
constexpr int kJackpotHolder = 124;
constexpr int kJackpotSprite = 1235;
// Over the reels' art, under the popups: a one-cell door lies over those of the rows above it, and a bigger
// door over every smaller one.
constexpr int kBlockDepth = 3000;

int doorDepth(int cells, int row) {
    return cells > 1 ? kBlockDepth + cells : kBlockDepth - row;
}

/// A replaced door of more cells than this, which the round drew earlier, goes only once the sweep is this
/// part of its own width past the column of its origin.
constexpr int kLateGoneAbove = 3;
constexpr float kLateGoneShare = 0.75f;

/// The cells of a block key on a window of `rows` rows, and the reels that they span.
int cellsOf(int key) {
    return std::popcount(static_cast<unsigned>(key));
}
int reelsOf(int key, int rows) {
    int reels = 0;
    for (int reel = 0; key >> (reel * rows) != 0; ++reel) {
        reels += (key >> (reel * rows)) & ((1 << rows) - 1) ? 1 : 0;
    }
    return reels;
}

/// The picture of a jackpot tier on a block.
const char* jackpotTypeName(JACKPOT_TYPE tier) {
    switch (tier) {
    case JACKPOT_MINI:
        return "Vault_font_mini_1.png";
    case JACKPOT_MINOR:
        return "Vault_font_minor_1.png";
    case JACKPOT_MAJOR:
        return "Vault_font_major_1.png";
    case JACKPOT_GRAND:
        return "Vault_font_grand_1.png";
    default:
        return "";
    }
}

std::string blockLayout(std::string_view name) {
    return fmt::format("Socre_{}_TemplateMartix_{}.ccbi", levelKey(), name);
}

} // namespace

VaultGameLayer::VaultGameLayer() : m_choice(*this, vault(), kChoiceLook, kAnswerDelay) {
    holdLinesFor({LinkRules::kRoundStarts, LinkRules::kLockNew, LinkRules::kRoundEnds, VuzidRules::kChoice,
                  VuzidRules::kMoreFreeSpins});
}

// The reels show their stopped symbols only after the queue has started, so the round waits a frame.
void VaultGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(LinkRules::kRoundStarts, nextFrame<&VaultGameLayer::startRound>, LinkRound::settleStart)
        .effect(LinkRules::kLockNew, nextFrame<&VaultGameLayer::lockNewSpecials>, settleRespins)
        .effect(LinkRules::kRoundEnds, nextFrame<&VaultGameLayer::collectRound>, settleRound)
        // The free spins that follow either are effect 99's, which plays on in the measuring tools.
        .effect(VuzidRules::kChoice, now<&VaultGameLayer::showChoice>, [](GameMainLayer&) {})
        // Scatters in free spins add free spins in place of the award's own effect, with its banner.
        .effect(VuzidRules::kMoreFreeSpins, now<&VaultGameLayer::addFreeSpins>,
                [](GameMainLayer&) { lineLogic().addFreeSpinCount(); });
}

void VaultGameLayer::bind(engine::LayoutBinder& layout) {
    GameMainLayer::bind(layout);
    m_jackpotNodes.bind(layout);
}

void VaultGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    m_pools.attach(nodes().m_jackpotLayer);
    listen(FeatureMessage::kRepeatOwnRound, &VaultGameLayer::resetNextDataForRespin);
    listen(FeatureMessage::kRespinWinClosed, &VaultGameLayer::roundWinClosed);
    listen(JackpotPopup::kMsgWonClosed, &VaultGameLayer::jackpotWinFrameRemove);
}

float VaultGameLayer::poolScale(JACKPOT_TYPE tier, const std::array<std::int64_t, 4>& pools) {
    constexpr std::int64_t kWidest = 999'999'999;
    const bool shrinks = (tier == JACKPOT_MINOR || tier == JACKPOT_MINI) && pools[tier] > kWidest;
    return shrinks ? 0.8f : 1.0f;
}

void VaultGameLayer::onCleanup() {
    GameMainLayer::onCleanup();
    gameState().respin.isInRespinMode = false;
    gameState().respin.mergedCells.clear();
}

void VaultGameLayer::showGameAnima() {
    scatterActionEnd();
    if (std::exchange(m_roundPaidOut, false)) {
        if (gameState().freeSpin.isInFreeSpin) {
            playFreeSpinMusic();
        } else {
            playOwnMusic();
        }
        clearDoors();
        LinkRound::uncoverReels(*this);
        gameState().respin.isInRespinMode = false;
        gameState().respin.mergedCells.clear();
    }
}

void VaultGameLayer::showGameSpecialEffect(SymbolLinkTypeTag /*effect*/) {
    // Every effect of the vault has its row; any other is not the vault's.
    showNewAllEffect();
}

// ---- The round.

void VaultGameLayer::startRound() {
    // A round stops an auto spin. Unlike the other machines of its kind, the vault counts no bonus game on a
    // quest for it: its doors count their coins as they pay.
    endAutoSpin();
    LinkRound::coverReels(*this);
    runLater(&VaultGameLayer::placeFirstDoors, kDoorsAfterCover);
}

void VaultGameLayer::placeFirstDoors() {
    layBlocks();
    oweBlocksOnShow();
    runLater(&VaultGameLayer::playEnterRewardSpinMusic, kIntroAfterDoors);
}

void VaultGameLayer::playEnterRewardSpinMusic() {
    // The round's introduction plays in silence until its own music.
    m_musicFade.cancel();
    sound().stopBackgroudMusic();
    sound().playEffectMusic("music_vault_goin_respin.mp3");
    runLater(&VaultGameLayer::openBanner, kBannerPause);
}

void VaultGameLayer::openBanner() {
    sound().playEffectMusic("music_vault_normal_frame.mp3");
    engine::Node* banner = engine::loadOptionalLayout(fmt::format("{}_ReSpinStart.ccbi", levelKey()));
    if (!banner || !banner->hasTimeline("show")) {
        if (banner) {
            banner->removeFromParent();
        }
        closeBanner();
        return;
    }
    banner->setPosition(engine::screenCenter());
    rootLayer().addChild(banner, kBannerDepth, kBannerTag);
    m_banner = banner;
    banner->playTimeline("show");
    // The banner stands for its own time, however long its animation runs.
    runLater(&VaultGameLayer::closeBanner, kBannerStands);
}

void VaultGameLayer::closeBanner() {
    runLater(&VaultGameLayer::removeBanner, kBlockPace);
    sound().playBackgroudMusic("music_vault_respin_bg.mp3");
    runLater(&VaultGameLayer::beginRespins, kBlockPace);
}

void VaultGameLayer::removeBanner() {
    if (engine::Node* banner = m_banner.get()) {
        banner->removeFromParent();
    }
    m_banner = nullptr;
}

void VaultGameLayer::beginRespins() {
    revealBlocks();
}

void VaultGameLayer::lockNewSpecials() {
    layBlocks();
    oweBlocksOnShow();
    revealBlocks();
}

void VaultGameLayer::oweBlocksOnShow() {
    // Should the game end before the doors open, the next launch pays what the blocks on show will; the
    // doors' payment clears it in the write that pays the round.
    ResultSteps::oweFeatureWin(vault().blocksOnShow());
}

void VaultGameLayer::layBlocks() {
    // Each stop cuts every locked special afresh. A block that stands as it stood keeps its door; a coin that
    // has just landed on its own shows at once; a door that merges older coins waits for the sweep, which
    // takes the doors it replaces away as it passes. The reels hide what lies under the doors.
    std::map<int, engine::RefPtr<SymbolSpriteUnit>> doors;
    engine::Node* npc = getNpcLayer();
    const int rows = reelConfig().getReelRowNum();
    const float halfCell = reelConfig().getReelWidth() / 2;
    for (const auto& [key, block] : vault().blocks()) {
        if (const auto kept = m_doors.find(key); kept != m_doors.end()) {
            doors[key] = kept->second;
            m_doors.erase(kept);
            continue;
        }
        SymbolSpriteUnit* door = SymbolSpriteUnit::createWithName(blockLayout(block.templateName));
        if (!npc || !door) {
            continue;
        }
        door->setPosition(getSymbolMatrixPosChangeNpcLayerPos(block.originPos.x, block.originPos.y));
        npc->addChild(door, doorDepth(block.cellNum, block.originPos.x));
        if (block.cellNum > 1) {
            door->setVisible(false);
            m_arriving.push_back({.door = door,
                                  .left = door->position().x - halfCell,
                                  .width = doorWidth(block.originPos, block.reelNum)});
        } else {
            door->runAnimationByName("reloadframe");
        }
        doors[key] = door;
    }
    for (auto& [key, door] : m_doors) {
        // It goes as the sweep passes the column of its origin; a big one drawn earlier in the round a while
        // after.
        const float late = cellsOf(key) > kLateGoneAbove
                               ? kLateGoneShare * doorWidth({.x = 0, .y = 0}, reelsOf(key, rows))
                               : 0;
        const float goneAt = door->position().x + halfCell + late;
        m_leaving.push_back({.door = std::move(door), .goneAt = goneAt});
    }
    m_doors = std::move(doors);
    // The coins that landed into a door still to be revealed stand as one-cell doors until the sweep passes.
    for (const specialSymbolRaseInfo& special : vault().stopSpecials()) {
        const bool waits = std::ranges::any_of(vault().blocks(), [&](const auto& entry) {
            const ValidMatrixInfo& block = entry.second;
            return block.cellNum > 1 && m_doors.contains(entry.first) &&
                   !m_doors.at(entry.first)->isVisible() &&
                   std::ranges::find(block.cells, special.pos) != block.cells.end();
        });
        SymbolSpriteUnit* single =
            waits && npc ? SymbolSpriteUnit::createWithName(blockLayout("1x1")) : nullptr;
        if (single) {
            single->setPosition(getSymbolMatrixPosChangeNpcLayerPos(special.pos.x, special.pos.y));
            npc->addChild(single, doorDepth(1, special.pos.x));
            single->runAnimationByName("reloadframe");
            m_leaving.push_back({.door = single, .goneAt = single->position().x + halfCell});
        }
    }
    std::vector<MatrixPos>& hidden = gameState().respin.mergedCells;
    hidden.clear();
    for (const auto& [key, block] : vault().blocks()) {
        hidden.insert(hidden.end(), block.cells.begin(), block.cells.end());
    }
    for (const specialSymbolRaseInfo& special : vault().stopSpecials()) {
        std::erase(hidden, special.pos);
    }
    fillUnderNewCoins();
}

void VaultGameLayer::fillUnderNewCoins() {
    for (const specialSymbolRaseInfo& special : vault().stopSpecials()) {
        const MatrixPos cell = special.pos;
        if (std::ranges::find(m_filledUnder, cell) != m_filledUnder.end()) {
            continue;
        }
        m_filledUnder.push_back(cell);
        // Drawn for every new coin, with a sprite beneath it or not, so that the stream moves alike.
        const TAG_SYMBOL_TYPE type = ProbabilityCtrl::randomReplaceSymbol(SYMBOL_SCORE_8, SYMBOL_SCORE_1);
        SlotReelLayer* reel = reelLayer(cell.y);
        SymbolSpriteUnit* sprite = reel ? reel->getSpUnitInRow(cell.x) : nullptr;
        if (!sprite) {
            continue;
        }
        reel->reloadChangeSprite(cell.x, type);
        sprite->setZOrder(reel->getSymbolTypeZoderMap(type));
    }
}

void VaultGameLayer::revealBlocks() {
    engine::Node* npc = getNpcLayer();
    engine::Node* sweep =
        m_arriving.empty() || !npc ? nullptr : engine::loadOptionalLayout("Vault_MoveEffect.ccbi");
    if (!sweep) {
        endSweep();
        return;
    }
    m_sweepX = -engine::visibleSize().width / 2 - kSweepMargin;
    sweep->setPosition({m_sweepX, 0});
    npc->addChild(sweep, kSweepDepth);
    // Each new door is wiped in behind the sweep, a copy of it in a window that opens from its left edge as
    // high as the reels; the door itself shows once the sweep has crossed.
    const float cellHeight = reelConfig().getReelHeigth() / static_cast<float>(reelConfig().getReelRowNum());
    for (Arriving& arriving : m_arriving) {
        SymbolSpriteUnit* copy = SymbolSpriteUnit::createWithName(arriving.door->getCCBName());
        if (!copy) {
            continue;
        }
        const float bottom = getSymbolMatrixPosChangeNpcLayerPos(0, 0).y - cellHeight / 2;
        auto* wipe = engine::create<engine::ScissorClip>(engine::Size{0, reelConfig().getReelHeigth()});
        wipe->setAnchor({0, 0});
        wipe->setPosition({arriving.left, bottom});
        wipe->addChild(copy);
        copy->setPosition(arriving.door->position() - engine::Vec2{arriving.left, bottom});
        npc->addChild(wipe, arriving.door->zOrder());
        arriving.wipe = wipe;
    }
    // The sweep crosses in silence: a door's sound is its opening, as the round pays it.
    m_sweep = sweep;
    runEvery(&VaultGameLayer::updateEffectPos);
}

void VaultGameLayer::updateEffectPos() {
    // A fixed step a frame, whatever the frame's time.
    m_sweepX += kSweepStep;
    engine::Node* sweep = m_sweep.get();
    if (!sweep || m_sweepX > engine::visibleSize().width / 2 + kSweepMargin) {
        cancel(&VaultGameLayer::updateEffectPos);
        endSweep();
        return;
    }
    sweep->setPosition({m_sweepX, 0});
    for (const Arriving& arriving : m_arriving) {
        // The window opens a step behind the sweep, and no wider than the door.
        if (engine::ScissorClip* wipe = arriving.wipe.get(); wipe && m_sweepX > arriving.left + kSweepStep) {
            wipe->setSize({std::min(m_sweepX - arriving.left, arriving.width), wipe->size().height});
        }
    }
    std::erase_if(m_leaving, [this](const Leaving& leaving) {
        if (leaving.goneAt > m_sweepX) {
            return false;
        }
        leaving.door->removeFromParent();
        return true;
    });
}

float VaultGameLayer::doorWidth(const MatrixPos& origin, int reels) {
    // From the left edge of its first reel to the right edge of its last.
    const int last = std::min(origin.y + std::max(reels, 1) - 1, reelConfig().getReelColumnNum() - 1);
    return getSymbolMatrixPosChangeNpcLayerPos(origin.x, last).x -
           getSymbolMatrixPosChangeNpcLayerPos(origin.x, origin.y).x + reelConfig().getReelWidth();
}

void VaultGameLayer::endSweep() {
    if (engine::Node* sweep = m_sweep.get()) {
        sweep->removeFromParent();
    }
    m_sweep = nullptr;
    for (const Arriving& arriving : std::exchange(m_arriving, {})) {
        if (engine::ScissorClip* wipe = arriving.wipe.get()) {
            wipe->removeFromParent();
        }
        if (!arriving.door->isVisible()) {
            arriving.door->setVisible(true);
            arriving.door->runAnimationByName("reloadframe");
        }
    }
    for (const Leaving& leaving : std::exchange(m_leaving, {})) {
        leaving.door->removeFromParent();
    }
    // Only one sweep runs at a time: the next respin starts once it has crossed.
    m_round.goOn();
}

void VaultGameLayer::clearDoors() {
    cancel(&VaultGameLayer::updateEffectPos);
    if (engine::Node* sweep = m_sweep.get()) {
        sweep->removeFromParent();
    }
    m_sweep = nullptr;
    for (const Arriving& arriving : std::exchange(m_arriving, {})) {
        if (engine::ScissorClip* wipe = arriving.wipe.get()) {
            wipe->removeFromParent();
        }
        arriving.door->removeFromParent();
    }
    for (const Leaving& leaving : std::exchange(m_leaving, {})) {
        leaving.door->removeFromParent();
    }
    for (const auto& [key, door] : std::exchange(m_doors, {})) {
        door->removeFromParent();
    }
    m_filledUnder.clear();
}

void VaultGameLayer::collectRound() {
    // Every door stands open to pay, those of the last stop too.
    layBlocks();
    for (const Arriving& arriving : std::exchange(m_arriving, {})) {
        if (engine::ScissorClip* wipe = arriving.wipe.get()) {
            wipe->removeFromParent();
        }
        arriving.door->setVisible(true);
    }
    for (const Leaving& leaving : std::exchange(m_leaving, {})) {
        leaving.door->removeFromParent();
    }
    {
        // The pools that the doors win start again in the write that pays them.
        const RewardMarks::Paying paying({});
        m_payout = vault().payout(rules().game());
        m_lastWinBeforeRound = rules().game().lastWin();
        m_round.creditPriced(m_payout.total);
    }
    m_round.saveBooked();
    m_opened = 0;
    m_jackpotShowing = false;
    sound().stopBackgroudMusic();
    openNextBlock();
}

void VaultGameLayer::openNextBlock() {
    if (m_jackpotShowing) {
        return;
    }
    if (m_opened >= m_payout.blocks.size()) {
        showRoundWin();
        return;
    }
    const ValidMatrixInfo& block = m_payout.blocks[m_opened];
    const auto found = m_doors.find(vaultblock::keyOf(block.cells, reelConfig().getReelRowNum()));
    sound().playEffectMusic("music_vault_open_door.mp3");
    // The next door opens once this one has played; a door without that timeline opens at once.
    SymbolSpriteUnit* picture = found != m_doors.end() ? found->second.get() : nullptr;
    engine::Node* art = picture ? picture->getFirstNode() : nullptr;
    if (!art || !art->hasTimeline("WinActionframe")) {
        blockOpened();
        return;
    }
    picture->setZOrder(kBlockDepth + 5000);
    if (engine::Node* value = art->child(kValueHolder)) {
        value->setVisible(!block.isJackpot);
        if (auto* label = value->child<engine::Label>(kValueLabel)) {
            label->setText(gameState().getStarLevelCoin(gameState().getTotalBetNum() * block.rase, 1));
        }
    }
    if (engine::Node* jackpot = art->child(kJackpotHolder)) {
        jackpot->setVisible(block.isJackpot);
        if (auto* tier = jackpot->child<engine::Sprite>(kJackpotSprite); tier && block.isJackpot) {
            tier->setTexture(jackpotTypeName(block.jackpotType));
        }
    }
    engine::WeakPtr<VaultGameLayer> screen = this;
    picture->runAnimationThen("WinActionframe", [screen] {
        if (VaultGameLayer* shown = screen.get()) {
            shown->runLater(&VaultGameLayer::blockOpened);
        }
    });
}

void VaultGameLayer::blockOpened() {
    if (m_opened >= m_payout.blocks.size()) {
        return;
    }
    const ValidMatrixInfo& block = m_payout.blocks[m_opened];
    ++m_opened;
    if (block.isJackpot) {
        m_jackpotShowing = true;
        playJackpotWinAni();
    }
    showLastWinSoFar();
    runLater(&VaultGameLayer::openNextBlock, kBlockPace);
}

void VaultGameLayer::showLastWinSoFar() {
    // The round was credited whole at the collect; the bottom bar's win grows door by door up to it.
    std::int64_t opened = m_lastWinBeforeRound;
    for (std::size_t door = 0; door < m_opened && door < m_payout.amounts.size(); ++door) {
        opened += m_payout.amounts[door];
    }
    if (engine::Label* lastWin = nodes().m_labelLastWin.get()) {
        lastWin->setText(AmountText::changeNumToString(opened));
    }
}

void VaultGameLayer::playJackpotWinAni() {
    const std::size_t index = m_opened - 1;
    const ValidMatrixInfo& block = m_payout.blocks[index];
    sound().playEffectMusic("music_vault_normal_frame.mp3");
    JackpotWinLayer* popup =
        JackpotWinLayer::create(this, "JackpotWinLayer", fmt::format("{}_JackpotWin.ccbi", levelKey()),
                                static_cast<int>(block.jackpotType));
    if (!popup) {
        m_jackpotShowing = false;
        return;
    }
    popup->setPosition(engine::screenCenter());
    rootLayer().addChild(popup);
    popup->setCoinNum(index < m_payout.amounts.size() ? m_payout.amounts[index] : 0);
}

void VaultGameLayer::jackpotWinFrameRemove() {
    if (!std::exchange(m_jackpotShowing, false)) {
        return;
    }
    showLastWinSoFar();
    runLater(&VaultGameLayer::openNextBlock, kBlockPace);
}

void VaultGameLayer::showRoundWin() {
    sound().playEffectMusic("music_vault_normal_frame.mp3");
    CustomRespinWinLayer* win = CustomRespinWinLayer::create(this, "Vault_ReSpinOver");
    if (!win) {
        roundWinClosed();
        return;
    }
    win->setWinNum(m_payout.total);
    rootLayer().addChild(win, 10005, 10005);
}

void VaultGameLayer::roundWinClosed() {
    if (!vault().roundRunning() && vault().phase() == LinkRules::Phase::Collecting && !m_roundPaidOut) {
        updateFSOverAddCoin();
        m_roundPaidOut = true;
        runLater(&VaultGameLayer::removeCoverAndCleanAllVec, kBlockPace);
        showNextEffectTime(kBlockPace);
    }
}

void VaultGameLayer::removeCoverAndCleanAllVec() {
    // Unless the next spin has already cleared them, the doors are handed to the reels, which are no longer
    // dimmed: each is drawn into the cell of its origin and scrolls away with the next spin.
    if (m_roundPaidOut && !m_doors.empty()) {
        handBlocksToReels();
        clearDoors();
    }
    LinkRound::uncoverReels(*this);
}

void VaultGameLayer::handBlocksToReels() {
    for (const ValidMatrixInfo& block : m_payout.blocks) {
        const MatrixPos origin = block.originPos;
        SlotReelLayer* reel = reelLayer(origin.y);
        if (!reel || !reel->getSpUnitInRow(origin.x)) {
            continue;
        }
        reel->reloadObTemplateMatrix(origin.x, SYMBOL_SPECIAL_1, block.rase, blockLayout(block.templateName),
                                     jackpotTypeName(block.jackpotType), block.isJackpot);
        // The rest of its cells stay hidden beneath it; the cell of its origin had been hidden under the
        // door.
        SymbolSpriteUnit* cell = reel->getSpUnitInRow(origin.x);
        cell->setVisible(true);
        cell->setZOrder(reel->getSymbolTypeZoderMap(SYMBOL_SPECIAL_1));
    }
}

void VaultGameLayer::settleRespins(GameMainLayer& screen) {
    LinkRound::settleGoOn(screen);
}

void VaultGameLayer::settleRound(GameMainLayer& screen) {
    if (auto* own = dynamic_cast<VaultGameLayer*>(&screen)) {
        LinkRound::settleCredit(screen, own->vault().payout(own->rules().game()).total);
    }
}

void VaultGameLayer::addFreeSpins() {
    // The award's own effect is not played: the banner of the spins added stands in for it.
    lineLogic().removeAnimationOrEffectType(EFFECT_FREE_SPIN);
    m_freeSpinRetrigger = true;
    showFreeSpinLayer();
}

void VaultGameLayer::showFreeSpinLayer() {
    const bool more = gameState().getCurrSpinMode() == SPIN_MODE::Free;
    CustomFreeSpinLayer* banner =
        CustomFreeSpinLayer::create(this, more ? "Vault_FreeSpinMore.ccbi" : "Vault_FreeSpinStart.ccbi",
                                    CustomFreeSpinLayer::kClassName, false);
    if (std::exchange(m_freeSpinRetrigger, false)) {
        // The spins are added at once; the queue goes on while the banner closes by itself.
        lineLogic().addFreeSpinCount();
        gameState().freeSpin.isInFreeSpin = true;
        runLater(&GameMainLayer::showNewAllEffect, kMoreSpinsPause);
        sound().playEffectMusic("music_vault_normal_frame.mp3");
        if (banner) {
            banner->setIsAddTimes(true);
            banner->setAutoRemove(kMoreSpinsBanner);
        }
    } else if (!banner) {
        initFreeSpinTime();
        return;
    }
    if (banner) {
        rootLayer().addChild(banner, CustomFreeSpinLayer::kZOrder, CustomFreeSpinLayer::kZOrder);
    }
}

void VaultGameLayer::addLevelModeTestCode(SymbolLinkTypeTag effect) {
    // Its round's end leaves the specials' lock and the forced big win's mark as they are.
    if (const std::optional<std::int64_t> won = LinkRound::followTestRound(
            *this, vault(), effect, {.clearsLocks = false, .countsRewardPlays = true})) {
        visitStats().m_lServerWinTotalA += *won;
        visitStats().m_lServerWinTotalB += *won;
    }
}

// ---- The choice.

void VaultGameLayer::showChoice() {
    // The free spins won wait for the answer.
    lineLogic().removeAnimationOrEffectType(EFFECT_FREE_SPIN);
    m_musicFade.cancel();
    sound().stopBackgroudMusic();
    sound().playEffectMusic("music_vault_goin_respin.mp3");
    runLater(&VaultGameLayer::showChooseView, kChoiceDelay);
    // The free spins that the scatters won are already counted in: only their spin mode tells a free spin.
    if (gameState().getCurrSpinMode() != SPIN_MODE::Free) {
        showScatterAction();
    }
}

void VaultGameLayer::showScatterAction() {
    // Over the reel's own scatter, which the reel keeps drawing beneath.
    scatterActionEnd();
    for (const MatrixPos& cell : vault().scatterCells()) {
        if (SymbolSpriteUnit* scatter = m_scatters.add(linkName("Socre_%s_Scatter.ccbi"), cell)) {
            scatter->runAnimationByName("actionframe");
        }
    }
}

void VaultGameLayer::scatterActionEnd() {
    m_scatters.clear();
}

void VaultGameLayer::showChooseView() {
    sound().playEffectMusic("music_vault_normal_frame.mp3");
    m_choice.open(vault().offeredFreeSpins());
}

MachineScreen VuzidMachine::screen() {
    return screenOf<VaultGameLayer>();
}
