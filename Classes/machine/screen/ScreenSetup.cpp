/*
 * Readies the machine screen in two stages. `bind` ties the layout's members to the screen's
 * shared nodes; `onLoaded` then adds the bars' nodes, builds the reel controller and fills in the
 * labels and controls. The steps hand their results on through `m_screen` and the game state, so
 * their order matters: the slot mode is stored before a controller is chosen by it, and the bars
 * are taken over before anything writes to their labels.
 */
#include "machine/screen/ScreenSetup.h"
#include "machine/screen/ScreenRow.h"

#include "devtools/ShowLogDataManager.h"
#include "devtools/ShowLogLayer.h"
#include "engine/core/Random.h"
#include "machine/MachineServices.h"
#include "machine/freespins/FreeSpinStage.h"
#include "machine/screen/BalanceDisplay.h"
#include "machine/screen/BetSelector.h"
#include "machine/screen/GameMainBgLayer.h"
#include "machine/screen/GameSceneBars.h"
#include "machine/screen/ReelGeometry.h"
#include "machine/screen/ScreenControls.h"
#include "machine/screen/ScreenMeters.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/screen/SlotGameModeTwo.h"
#include "machine/screen/SpinFlow.h"
#include "machine/screen/SpinSettlement.h"
#include "machine/screen/events/EventHooks.h"
#include "outcome/ProbabilityCtrl.h"

using namespace machine;

namespace {

void preloadPictures() {
    for (const ScreenRow::Preload& preload : screenRow().preloads) {
        // The last frame is included, so 1 to 3 reads three pictures. An unused entry has no
        // pattern but still runs from 0 to 0, so the pattern is tested too.
        for (int frame = preload.first; preload.pattern && frame <= preload.last; ++frame) {
            engine::Picture::optional(fmt::format(fmt::runtime(preload.pattern), frame));
        }
    }
}

void noteFirstVisit() {
    // Each machine has its own key, and every load writes it again.
    settings().setBool(fmt::format("enter_level_{}_status", levelKey()), true);
    settings().flush();
}

void drawReliefColumn() {
    constexpr int kReliefColumns = 5;
    // Once the stored count has passed the last relief time, nothing is drawn and the column keeps
    // its earlier value.
    if (settings().getInt(kReliefFundsTimesKey) <= kLastReliefFundsTime) {
        gameState().outcome.reliefColumn = engine::rng().below(kReliefColumns);
    }
}

} // namespace

void ScreenSetup::bind(engine::LayoutBinder& layout) {
    ScreenNodes& nodes = m_screen.nodes();
    // Covers just the reels this machine has: with five, the first five entries are bound and the
    // rest of the array is left alone. The count must not exceed `kMaxReels`.
    std::span reels(nodes.m_spriteReelUnit.data(), static_cast<std::size_t>(reelConfig().getReelColumnNum()));
    layout.members("reel_unit{}", reels);
    layout.member("invalid_reel", nodes.m_spriteInvalidReel);
    layout.optionalMember("machine_header", nodes.m_header);
    layout.optionalMember("downModeProgressNode", nodes.m_downModeProgressNode);
    layout.optionalMember("npclayer", nodes.m_npcLayer);
    m_screen.part<FreeSpinStage>().bind(layout);
    // Bound as a required member, unlike the optional ones above, so the row's flag must match the
    // layout.
    if (screenRow().bindsPayline) {
        layout.member("payline", nodes.m_payline);
    }
    if (screenRow().bindsProgressNode) {
        layout.member("progressNode", nodes.m_progressNode);
    }
    layout.property("reel_height", m_screen.m_fReelHeight);
    layout.callback("botton", &m_screen, &GameMainLayer::onButtonClicked);
}

void ScreenSetup::onLoaded() {
    // Comes first because `createReelController` picks the controller by the slot mode.
    m_screen.m_iSlotMode = reelConfig().getSlotMode();
    takeOverBars();
    gameState().clearSprite();
    SpinSettlement::createRecordTable();
    lineLogic().setNowPlayEffectType(EFFECT_NONE);
    m_screen.events().onLoaded();
    noteFirstVisit();
    preloadPictures();
    drawReliefColumn();

    m_screen.geometry().publish();
    lineLogic().updateLineTypeByCsv();
    setEnterLevelData();
    createReelController();
    m_screen.initAllSymbolBlockPos();

    initGameSceenData();
    m_screen.part<ScreenControls>().build();
    // The picture wins when a row sets both flags; the square symbol is then not read here.
    if (screenRow().reelBackgroundPicture) {
        addReelBackground();
    } else if (screenRow().preloadsSquareSymbol) {
        engine::preloadLayout(fmt::format("Socre_{}_11.ccbi", themeName()));
    }
    gameState().machine.jackpotBetFlag = false;
    // Draws through the controller made above, so the flag suits a machine whose mode gets a
    // `SlotGameModeOne`, not a cascading one.
    if (screenRow().fillsReelsAtLoad) {
        m_screen.gameModeOne()->drawReel();
    }
}

void ScreenSetup::takeOverBars() {
    ScreenNodes& nodes = m_screen.nodes();
    // Assigning through the base type replaces the top bar's members alone; what `bind` put in the
    // other members of `ScreenNodes` stays. The next line does the same for the bottom bar.
    static_cast<TopBarNodes&>(nodes) = rootLayer().topUI()->nodes();
    static_cast<BottomBarNodes&>(nodes) = rootLayer().bottomUI()->nodes();
    // Without a backdrop the background node keeps what it had.
    if (const GameMainBgLayer* backdrop = GameMainBgLayer::Instance()) {
        nodes.m_nodeBackground = backdrop->background();
    }
}

void ScreenSetup::setEnterLevelData() {
    lineLogic().setReelLenght();
    if (ShowLogDataManager::getInstance()->getIsShowLog()) {
        ShowLogLayer::showMachineLoaded();
    }
}

void ScreenSetup::createReelController() {
    std::vector<engine::Node*> reels;
    std::vector<engine::Vec2> origins;
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        // One missing reel means no controller at all: if the third of five is absent, the first
        // two have had their cascading switched off, but nothing is created.
        if (!m_screen.reelUnit(reel)) {
            return;
        }
        // Free spins tint the reel, but not its symbols.
        m_screen.reelUnit(reel)->setCascades(false);
        reels.push_back(m_screen.reelUnit(reel));
        origins.push_back(m_screen.geometry().reelOrigin(reel));
    }
    // A cascading mode gets one kind of controller, any other real mode the second kind, and
    // `MODE_NONE` neither, so code that uses a controller must know the mode.
    if (isCascadingMode(m_screen.slotMode())) {
        m_screen.m_layerGameModeTwo = SlotGameModeTwo::create(reels, origins, &m_screen);
        m_screen.addChild(m_screen.m_layerGameModeTwo);
    } else if (m_screen.slotMode() != MODE_NONE) {
        m_screen.m_layerGameMode = SlotGameModeOne::create(reels, origins, m_screen.slotMode(), &m_screen);
        m_screen.addChild(m_screen.m_layerGameMode);
    }
}

void ScreenSetup::initGameSceenData() {
    m_screen.balance().initLabels();
    m_screen.bets().chooseOpeningBet();
    // Scales and writes the top bar's level labels, so `takeOverBars` must have run.
    m_screen.part<ScreenMeters>().initTopBtnPosition();
}

/// Where the whole grid moves, one picture stands behind the reels in place of their frame.
void ScreenSetup::addReelBackground() {
    constexpr float kTabletScale = 0.845f;
    ScreenNodes& nodes = m_screen.nodes();
    nodes.m_spriteReelBg = engine::create<engine::Sprite>(fmt::format("reel_bg_{}.jpg", levelKey()));
    m_screen.addChild(nodes.m_spriteReelBg, 1);
    // The frame is hidden but still gives the picture its place. On a layout without a frame, the
    // picture stays where it was created.
    if (nodes.m_spriteInvalidReel) {
        nodes.m_spriteInvalidReel->setVisible(false);
        nodes.m_spriteReelBg->setPosition(nodes.m_spriteInvalidReel->worldPosition());
    }
    if (gameState().machine.tabletLayout) {
        nodes.m_spriteReelBg->setScale(kTabletScale);
    }
}
