/*
 * Builds the root layer of the machine scene: it loads the top and bottom bars, fits them to the
 * window's width and works out the free area left between them for the machine. `init` does this
 * in a fixed order, since the area is measured with the scales that the fitting has just set. The
 * layer registers itself so that the bars can find it through `Instance` and send their presses
 * back to `onButtonClicked`.
 */
#include "machine/screen/LevelBgLayer.h"

#include "engine/core/Registry.h"
#include "engine/scene/Director.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameScene.h"
#include "machine/screen/GameSceneBars.h"
#include "util/SceneManage.h"

namespace {

constexpr int kEmptyNodeTag = 3;

// The registry holds the layer weakly: it does not keep the layer alive, and `Instance` gives null
// once the layer is gone.
engine::WeakPtr<LevelBgLayer>& currentRootLayer() {
    return engine::Registry::get<engine::WeakPtr<LevelBgLayer>>();
}

} // namespace

LevelBgLayer* LevelBgLayer::Instance() {
    return currentRootLayer();
}

LevelBgLayer::LevelBgLayer() = default;
LevelBgLayer::~LevelBgLayer() = default;

template <class Bar>
Bar* LevelBgLayer::BrintleBuilderLoaderUI(const std::string& file, const char* className,
                                          engine::Loader<Bar> loader) {
    // The loader has to be known under its class name before the file is read, since the layout
    // names the class of its root.
    engine::registerLoader(className, std::move(loader));
    Bar* bar = engine::loadLayout<Bar>(file);
    addChild(bar);
    return bar;
}

std::string LevelBgLayer::topBarLayout(bool inGems) {
    return inGems ? "Orchard_GameMainUp_Diamond" : "Orchard_GameMainUp";
}

std::string LevelBgLayer::bottomBarLayout(bool inGems) {
    return inGems ? "Orchard_GameMainDown_Diamond" : "Orchard_GameMainDown";
}

bool LevelBgLayer::init() {
    // Set before the bars load, so `Instance` already answers while they are being built. A newer
    // layer simply takes the place of an older one.
    currentRootLayer() = this;
    const bool inGems = machine::betsInGems();
    m_topUI = BrintleBuilderLoaderUI(topBarLayout(inGems), "game_screen_top_ui", CCbLoaderGameSceneTopUI());
    m_bottomUI = BrintleBuilderLoaderUI(bottomBarLayout(inGems), "game_screen_bottom_ui",
                                        CCbLoaderGameSceneBottomUI());
    if (!m_topUI || !m_bottomUI) {
        return false;
    }

    engine::Node* topBar = m_topUI->nodes().m_spriteShotTop;
    engine::Node* bottomBar = m_bottomUI->nodes().m_spriteMiddleBg;
    // Fitting by width alone gives both axes the same scale, so the `scaleY` read below is the
    // width's ratio too.
    ScaleToScreenSize(m_topUI->content(), topBar, true, false);
    ScaleToScreenSize(m_bottomUI->content(), bottomBar, true, false);
    machine::gameState().setGuideScale("guide_game_spin", bottomBar->scale());

    const float top = m_topUI->content()->height() * topBar->scaleY();
    const float bottom = m_bottomUI->content()->height() * bottomBar->scaleY();
    // Half the difference of the bars shifts the centre. With a top bar of 120, a bottom bar of
    // 200 and a window 1000 high, the centre lies 40 above the window's and the area is 680 high.
    m_fMachinePosY = (bottom - top) / 2;
    m_fMachineAreaHeight = engine::visibleSize().height - top - bottom;
    m_fTopBarWidth = m_topUI->content()->width();

    addChild(engine::create<engine::Node>(), kEmptyNodeTag, kEmptyNodeTag);
    return true;
}

void LevelBgLayer::ScaleToScreenSize(const engine::Node* node, engine::Node* target, bool scaleX,
                                     bool scaleY) {
    if (!node || !target) {
        return;
    }
    const engine::Size window = engine::visibleSize();
    // `node` only has to have a size; the scale comes from the window and the design size.
    if (scaleX && node->width() > 0 && window.width > 0) {
        const float scale = window.width / engine::kDesignSize.width;
        target->setScale(scale, scaleY ? target->scaleY() : scale);
    }
    // Asked for both axes, this keeps the width's scale for x and replaces y: a window 1.2 times
    // as wide and 1.5 times as high as the design gives (1.2, 1.5). By height alone both become
    // 1.5.
    if (scaleY && node->height() > 0 && window.height > 0) {
        const float scale = window.height / engine::kDesignSize.height;
        target->setScale(scaleX ? target->scaleX() : scale, scale);
    }
}

void LevelBgLayer::onButtonClicked(engine::Node* sender) {
    const GameScene* scene = GameScene::Instance();
    if (GameMainLayer* screen = scene ? scene->gameMainLayer() : nullptr) {
        screen->onButtonClicked(sender);
    } else if (sender && BarButton{sender->tag()} == BarButton::Home) {
        // A machine whose screen did not load can only be left, for the lobby that offers its download again.
        SceneManage::switchThroughTransition(eSceneId::Lobby);
    }
}
