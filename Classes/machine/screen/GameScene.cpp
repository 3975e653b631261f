#include "machine/screen/GameScene.h"
#include "machine/screen/ScreenRow.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/io/Files.h"
#include "engine/scene/DrawnArea.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainBgLayer.h"
#include "machine/screen/LevelBgLayer.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinBtnNode.h"
#include "machine/screen/WindowFit.h"
#include "state/LevelInfoManager.h"
#include "tables/CsvUtil.h"
#include "util/SceneManage.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <utility>
#include <vector>

using namespace machine;

namespace {

constexpr int kRootLayerZOrder = 2;
constexpr float kLoweredBy = 10;

struct MachineScenes {
    engine::WeakPtr<GameScene> current;
    std::map<std::string, engine::NodeFactory> screens;
};

MachineScenes& machineScenes() {
    return engine::Registry::get<MachineScenes>();
}

float narrowWindowScale() {
    constexpr float kUsual = 0.845f;
    const float scale = screenRow().narrowWindowScale;
    return scale > 0 ? scale : kUsual;
}

/// Characters of the theme's world stand beside the frame, outside its posts, and reach further out than
/// them.
void fitCharactersInWindow(GameMainLayer& screen) {
    static constexpr std::string_view kCharacterName = "machine_character";
    // Wings are raised at the frame's shoulders, not stood on the ground: they keep their height there.
    static constexpr std::string_view kWingsName = "machine_wings";
    // Wings and what else stands behind the frame may go that far behind the frame's post before they shrink.
    constexpr float kBehindTheFrame = 0.2f;
    constexpr float kLeastCharacterScale = 0.5f;
    const engine::Node* frame = screen.nodes().m_spriteInvalidReel.get();
    engine::Node* body = frame ? frame->parent() : nullptr;
    if (!body) {
        return;
    }
    const std::optional<engine::Rect> asDrawn = frameAsDrawn(frame);
    const std::optional<engine::Rect> rim = engine::drawnArea(frame);
    // One whose near end runs in under the frame's rim, as a cart on its track, keeps that share of itself
    // there; one that goes no further in than the posts shrinks beside them.
    const auto runsUnder = [&asDrawn, &rim](const engine::Node& part) {
        const std::optional<engine::Rect> drawn = engine::drawnArea(&part);
        return asDrawn && rim && drawn && drawn->maxX() > rim->minX() && drawn->minX() < rim->maxX();
    };
    std::vector<std::pair<engine::Node*, float>> standing;
    for (const auto& part : body->children()) {
        // A character on its feet keeps clear of the privileges' fold button too; wings are raised above it.
        if (part->name() == kCharacterName && runsUnder(*part)) {
            fitRunningUnderTheFrame(*part, *asDrawn, kFoldButtonRoom);
        } else if (part->name() == kCharacterName) {
            // One that the room would leave at less than half its size reads as a speck beside the post:
            // that window shows the backdrop there instead.
            const float scale = fitBesideTheReels(*part, KeptInPlace::Feet, 0, kFoldButtonRoom);
            if (scale < kLeastCharacterScale) {
                part->setVisible(false);
            } else {
                standing.emplace_back(part.get(), scale);
            }
        } else if (part->name() == kWingsName) {
            fitBesideTheReels(*part, KeptInPlace::Top, kBehindTheFrame);
        } else if (part->name() == kBehindTheFrameName) {
            fitBesideTheReels(*part, KeptInPlace::Feet, kBehindTheFrame, kFoldButtonRoom);
        }
    }
    // The characters at the two sides stand as a pair, at one size: the fold button's room at the right
    // shrinks the one there, which stood smaller than its twin at the left.
    if (standing.empty()) {
        return;
    }
    const float smallest =
        std::ranges::min_element(standing, {}, &std::pair<engine::Node*, float>::second)->second;
    for (const auto& [part, scale] : standing) {
        shrinkBesideTheReels(*part, smallest / scale);
    }
}

/// So that the lobby offers the machine's download again.
void markAsNotDownloaded() {
    const bool fromVipRoom = SceneManage::GetSceneIdOld() == eSceneId::VipRoom;
    const eSceneId list = fromVipRoom ? eSceneId::VipRoom : eSceneId::Lobby;
    gameState().setDownloadStatusForTag(LEVEL_DOWNLOAD_STATUS::NotDownloaded,
                                        gameState().getCurrTouchLevelIdxTag(), static_cast<int>(list));
}

/// Whether the screen's layout and its backdrop's are each of their own class. Another of the machine's
/// layouts under one's name, as a swapped archive leaves it, reads and shows its pictures, but would put a
/// second backdrop in the screen's place, or build a screen as the backdrop. A layout that is missing or does
/// not read is told as it loads.
bool layoutsAreTheirOwn(const std::string& screen) {
    for (const auto& [file, rootClass] : {std::pair{screen + "Bg.ccbi", LevelInfoManager::kBackdropClass},
                                          std::pair{screen + ".ccbi", LevelInfoManager::kScreenClass}}) {
        const std::optional<std::string> bytes = engine::Files::shared().readOptional(file);
        const std::string built = bytes ? LevelInfoManager::layoutClassOf(*bytes) : std::string();
        if (!built.empty() && built != rootClass) {
            engine::log::error("The layout {} of {} is of {}, not of {}", file, levelKey(), built, rootClass);
            return false;
        }
    }
    return true;
}

bool hasEveryReel(GameMainLayer& screen) {
    const auto& reels = screen.nodes().m_spriteReelUnit;
    const auto count = std::min(reels.size(), static_cast<std::size_t>(reelConfig().getReelColumnNum()));
    for (std::size_t reel = 0; reel < count; ++reel) {
        if (!reels[reel]) {
            return false;
        }
    }
    return true;
}

} // namespace

void GameScene::registerScreen(const std::string& levelKey, engine::NodeFactory loader) {
    machineScenes().screens[levelKey] = std::move(loader);
}

engine::Scene* GameScene::createScene() {
    auto* scene = engine::create<GameScene>();
    scene->setAnchor({});
    return engine::Scene::with(scene);
}

std::vector<std::string> GameScene::sharedLayouts(bool inGems) {
    return {LevelBgLayer::topBarLayout(inGems), LevelBgLayer::bottomBarLayout(inGems),
            SpinBtnNode::kGlowLayout};
}

GameScene* GameScene::Instance() {
    return machineScenes().current;
}

bool GameScene::init() {
    machineScenes().current = this;
    InitRes();
    return true;
}

void GameScene::InitRes() {
    gameState().machine.tabletLayout = false;
    const std::string screenName = CsvUtil::sharedCsvUtil()->getCsvLevelInfoSlotGameUI();
    m_levelBgLayer = engine::create<LevelBgLayer>();
    if (!m_levelBgLayer) {
        return;
    }
    addChild(m_levelBgLayer, kRootLayerZOrder);
    if (!layoutsAreTheirOwn(screenName)) {
        // Left as a screen that did not load: Home leads out, and the lobby offers its download again.
        markAsNotDownloaded();
        placeScreen();
        return;
    }
    BrintleBuilderBgLoader(screenName + "Bg.ccbi", LevelInfoManager::kBackdropClass, GAME_SCENE_BACKGROUND,
                           GameMainBgLayerLoader());
    setLoarderLayer(screenName);
}

engine::Node* GameScene::BrintleBuilderBgLoader(const std::string& file, const char* className,
                                                GAME_SCENE_TAG tag, engine::NodeFactory loader) {
    engine::registerLoader(className, std::move(loader));
    engine::Node* root = engine::loadLayout(file);
    addChild(root, tag, tag);
    return root;
}

engine::Node* GameScene::BrintleBuilderLoader(const std::string& file, const char* className,
                                              GAME_SCENE_TAG tag, engine::NodeFactory loader) {
    engine::Node* root = BrintleBuilderBgLoader(file, className, tag, std::move(loader));
    if (!root) {
        markAsNotDownloaded();
    }
    return root;
}

void GameScene::setLoarderLayer(const std::string& layout) {
    const auto& screens = machineScenes().screens;
    const auto row = screens.find(levelKey());
    engine::NodeFactory loader = row != screens.end() ? row->second : CCbLoaderGameMainLayer();
    m_gameMainLayer = dynamic_cast<GameMainLayer*>(
        BrintleBuilderLoader(layout, LevelInfoManager::kScreenClass, GAME_SCENE_SCREEN, std::move(loader)));
    if (m_gameMainLayer && !hasEveryReel(*m_gameMainLayer)) {
        // Its spins would never end. It goes as a screen that did not load: left by Home, fetched again.
        engine::log::error("The screen {} of {} lacks one of its reels", layout, levelKey());
        removeChild(m_gameMainLayer.get());
        m_gameMainLayer.reset();
        markAsNotDownloaded();
    }
    placeScreen();
}

void GameScene::placeScreen() {
    if (isNarrowWindow()) {
        m_fGameLayerScale = narrowWindowScale();
    } else if (m_gameMainLayer) {
        m_fGameLayerScale = m_levelBgLayer->machineAreaHeight() / m_gameMainLayer->getReelHeight();
    }
    if (!m_gameMainLayer) {
        return;
    }
    m_gameMainLayer->setScale(m_fGameLayerScale);
    m_gameMainLayer->setY(m_levelBgLayer->machinePosY() - (screenRow().sitsLower ? kLoweredBy : 0));
    fitCharactersInWindow(*m_gameMainLayer);

    engine::Sprite* reelBackground = m_gameMainLayer->nodes().m_spriteReelBg;
    if (reelBackground && screenRow().stretchesReelBackground) {
        const float stretch = 2 - m_fGameLayerScale;
        reelBackground->setScaleY(stretch);
        // The picture stands in for the frame and grows taller about its middle: the title that stands on the
        // frame's top rail rises with the rail, where it came down over it.
        if (engine::Node* header = m_gameMainLayer->nodes().m_header.get()) {
            header->setY(header->y() + (stretch - 1) * reelBackground->height() / 2);
        }
    }
}
