#include "themes/vuzid/VaultGameLayer.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/results/CustomRespinWinLayer.h"
#include "machine/screen/events/EventHooks.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvUtil.h"
#include "util/SoundEffectControl.h"

#include <fmt/format.h>

using namespace machine;

namespace {

constexpr ReelMotion kReelMotion{
    .normalMoveSpeed = 2000,
    .normalRunTimes = 4,
    .maxEffectRunTimes = 14,
    .normalRunIntervalReel = 1,
    .effectRunIntervalReel = 3,
    .beginRunReelIntervalTime = 0,
    .beginJumpTime = 0.2f,
    .beginJumpHeight = 20,
    .downJumpTime = 0.15f,
    .downJumpHeight = 15,
    .quickStopDownJumpTime = 0.1f,
    .quickStopDownJumpHeight = 10,
};

const LinkChoicePopup::Look kChoiceLook{
    .layout = "Vault_ChooseView",
    .freeSpinArea = "touch_sprite2",
    .roundArea = "touch_sprite1",
    .freeSpinTimeline = "freespin",
    .roundTimeline = "lock",
    .offerLabel = "freespin_num",
    .freeSpinSound = "Orchard_sound_slots_click.mp3",
    .roundSound = "Orchard_sound_slots_click.mp3",
};

constexpr float kChoiceDelay = 4.0f;
constexpr float kAnswerDelay = 3.0f;
constexpr float kBlockPace = 0.5f;
// The layout children of a block picture: its value and its jackpot tier.
constexpr int kValueHolder = 123;
constexpr int kValueLabel = 1234;
constexpr int kJackpotHolder = 124;
constexpr int kJackpotSprite = 1235;
// Over the reels' art, under the popups.
constexpr int kBlockDepth = 3000;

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
    reelConfig().setReelMotion(kReelMotion);
    holdLinesFor({LinkRules::kRoundStarts, LinkRules::kLockNew, LinkRules::kRoundEnds, VuzidRules::kChoice,
                  VuzidRules::kMoreFreeSpins});
}

// The reels show their stopped symbols only after the queue has started, so the round waits a frame.
void VaultGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(LinkRules::kRoundStarts, nextFrame<&VaultGameLayer::startRound>, settleRespins)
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
    m_jackpots.bind(layout);
}

void VaultGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    listen(FeatureMessage::kRepeatOwnRound, &VaultGameLayer::resetNextDataForRespin);
    listen(FeatureMessage::kRespinWinClosed, &VaultGameLayer::roundWinClosed);
}

void VaultGameLayer::onCleanup() {
    GameMainLayer::onCleanup();
    gameState().respin.isInRespinMode = false;
    gameState().respin.mergedCells.clear();
}

void VaultGameLayer::showGameAnima() {
    if (std::exchange(m_roundPaidOut, false)) {
        m_blockPictures.clear();
        coverReels(false);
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
    // A round is a bonus game for the quests, and it stops an auto spin.
    EventHooks::countQuestTask("BonusGame");
    endAutoSpin();
    coverReels(true);
    sound().playEffectMusic("music_vault_goin_respin.mp3");
    layBlocks();
    m_round.goOn();
}

void VaultGameLayer::lockNewSpecials() {
    layBlocks();
    m_round.goOn();
}

void VaultGameLayer::coverReels(bool covered) {
    for (int reel = 0; SlotReelLayer* layer = reelLayer(reel); ++reel) {
        if (covered) {
            // As wide as the reel's unit, as high as the reel with the distance it has run.
            const engine::Sprite* unit = reelUnit(reel);
            layer->newEffectAddCover(unit ? unit->width() : layer->width(),
                                     layer->height() - layer->getCurrActionSliderDistance());
        } else {
            layer->newEffectRemoveCover();
        }
    }
}

void VaultGameLayer::layBlocks() {
    // Each stop cuts every locked special afresh: the blocks stand over their lowest reel and row, and the
    // reels hide what lies under them.
    m_blockPictures.clear();
    std::vector<MatrixPos>& hidden = gameState().respin.mergedCells;
    hidden.clear();
    const std::vector<ValidMatrixInfo>& changed = vault().blocksToDraw();
    for (const auto& [key, block] : vault().blocks()) {
        SymbolSpriteUnit* picture = m_blockPictures.add(blockLayout(block.templateName), block.originPos);
        picture->setZOrder(kBlockDepth + block.cellNum);
        const bool isNew = std::ranges::any_of(
            changed, [&block](const ValidMatrixInfo& drawn) { return drawn.cells == block.cells; });
        picture->runAnimationByName(isNew ? "reloadframe" : "idleframe");
        hidden.insert(hidden.end(), block.cells.begin(), block.cells.end());
    }
    for (const specialSymbolRaseInfo& special : vault().stopSpecials()) {
        std::erase(hidden, special.pos);
    }
}

void VaultGameLayer::collectRound() {
    layBlocks();
    m_payout = vault().payout(rules().game());
    m_round.creditPriced(m_payout.total);
    m_opened = 0;
    sound().playEffectMusic("music_vault_normal_frame.mp3");
    openNextBlock();
}

void VaultGameLayer::openNextBlock() {
    if (m_opened >= m_payout.blocks.size()) {
        runLater(&VaultGameLayer::showRoundWin, kBlockPace);
        return;
    }
    const ValidMatrixInfo& block = m_payout.blocks[m_opened++];
    // The pictures stand in the order of the blocks' keys; the payout walks them in its own.
    const auto& blocks = vault().blocks();
    const auto found = std::ranges::find_if(
        blocks, [&block](const auto& entry) { return entry.second.cells == block.cells; });
    const auto index = static_cast<std::size_t>(std::distance(blocks.begin(), found));
    if (index < m_blockPictures.all().size()) {
        SymbolSpriteUnit& picture = *m_blockPictures.all()[index];
        picture.setZOrder(kBlockDepth + 5000);
        if (engine::Node* art = picture.getFirstNode()) {
            engine::Node* value = art->child(kValueHolder);
            engine::Node* jackpot = art->child(kJackpotHolder);
            if (value) {
                value->setVisible(!block.isJackpot);
                if (auto* label = value->child<engine::Label>(kValueLabel)) {
                    label->setText(std::to_string(block.rase * CsvUtil::sharedCsvUtil()->getLineTotalNum()));
                }
            }
            if (jackpot) {
                jackpot->setVisible(block.isJackpot);
                if (auto* tier = jackpot->child<engine::Sprite>(kJackpotSprite); tier && block.isJackpot) {
                    tier->setTexture(jackpotTypeName(block.jackpotType));
                }
            }
        }
        picture.runAnimationByName("WinActionframe");
    }
    sound().playEffectMusic("music_vault_open_door.mp3");
    runLater(&VaultGameLayer::openNextBlock, kBlockPace);
}

void VaultGameLayer::showRoundWin() {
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
        m_roundPaidOut = true;
        showNextEffectTime(kBlockPace);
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
    // As the award's own effect would: its banner, then the free spins go on with the spins added.
    lineLogic().addNewEffectToCurrSpinEffect(EFFECT_FREE_SPIN);
    showNewAllEffect();
}

// ---- The choice.

void VaultGameLayer::showChoice() {
    // The free spins won wait for the answer.
    lineLogic().removeAnimationOrEffectType(EFFECT_FREE_SPIN);
    m_musicFade.fadeOut();
    sound().playEffectMusic("music_vault_goin_respin.mp3");
    runLater(&VaultGameLayer::showChooseView, kChoiceDelay);
}

void VaultGameLayer::showChooseView() {
    sound().playEffectMusic("music_vault_normal_frame.mp3");
    m_choice.open(vault().offeredFreeSpins());
}
