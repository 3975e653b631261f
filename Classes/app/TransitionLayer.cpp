/*
 * Plays the pause between two screens and uses it to prepare the next one. Building the layer
 * shows the splash and, when a machine is the target, starts a worker that lists its files, while
 * a per-frame step parses their layouts within a time budget. Half a second later the caches are
 * purged. A machine then has its pictures preloaded and waits a further second, and other targets
 * open at once. The go-to scene id must be set before the layer is built, and it is cleared once
 * the layer has handed over.
 */
#include "app/TransitionLayer.h"

#include "app/LoadingSpinner.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "machine/screen/GameScene.h"
#include "state/DataCenter.h"
#include "state/LevelInfoManager.h"
#include "state/StateUtil.h"
#include "util/BaseUtil.h"
#include "util/Draw.h"
#include "util/JniGameForAndroidNS.h"
#include "util/SceneManage.h"
#include "util/SoundEffectControl.h"
#include "util/StringUtil.h"

using engine::Files;

namespace {

// Delays in seconds. On the way to a machine they add up: 0.5 before the purge, a frame before its
// pictures are named, then 1 before the fade starts, so the splash stands for at least 1.5.
constexpr float kPurgeDelay = 0.5f;
constexpr float kHandOverDelay = 1;
constexpr float kFadeSeconds = 1;
constexpr float kTipHeight = 150;
constexpr float kTipScale = 0.6f;
/// What a frame of the transition may spend parsing the next screen's files, well within its sixtieth of a
/// second.
constexpr std::chrono::microseconds kParseBudget{1000};
constexpr const char* kSplash = "Orchard_kaichang.png";
constexpr const char* kTipFont = "font_arial.fnt";

constexpr const char* kTips[] = {
    "Tips: Hold spin button for auto play.",
    "Tips: Spin for your hourly bonus on the main page!",
    "Tips: Get rewarded coins by completing questionnaire!",
    "Tips: Different themes,different designs,just enjoy!",
    "Tips: Watch video to get rewarded coins!",
    "Tips: Remember to collect daily bonus!",
    "Tips: Transfer your progress to another device with a specific UDID.",
    "Tips: Complete challenges to get corresponding awards.",
    "Tips: Become the top 50 players in tournament to get more rewards!",
    "Tips: Collect your daily bonus in a row and multiply your winnings.",
    "Tips: Login to Facebook to get massive coins.",
    "Tips: We don't manipulate the game.\n and you can play under offline circumstance except tournaments.",
};

/// One picture, or those numbered `first` to `last`.
struct PictureRun {
    // A row with a name alone keeps 0 and 0, so its loop runs once and the number is ignored for
    // want of a placeholder. A row with `{:02}`, 0 and 13 gives 14 names, from 00 to 13.
    const char* pattern;
    int first = 0;
    int last = 0;
};

constexpr PictureRun kCommonPictures[] = {
    {"Orchard_big_win_bg.png"},
    {"Orchard_big_win.png"},
    {"Orchard_Big.png"},
    {"Orchard_bigWin.png"},
    {"Orchard_mega.png"},
    {"Orchard_free_free.png"},
    {"Orchard_free_spin.png"},
    {"Orchard_freespin_free.png"},
    {"Orchard_freespin_kuang.png"},
    {"Orchard_freespin_spin.png"},
    {"Orchard_levelup_bg.png"},
    {"Orchard_levelup_title.png"},
    {"Orchard_levelup_title2.png"},
    {"Orchard_levelup_title_bg.png"},
    {"Orchard_levelup_star.png"},
    {"Orchard_levelup_effect_{}.png", 0, 10},
    {"Orchard_reelEffect_{}.png", 0, 8},
    {"Orchard_kind_of.png"},
    {"Orchard_kind_s.png"},
    {"Orchard_kuosan_{:02}.png", 0, 13},
    {"Orchard_coin.png"},
    {"Orchard_coin{}.png", 1, 6},
    {"Orchard_bonus.png"},
    {"Orchard_bonus_game.png"},
    {"Orchard_bonus_effect{}.png", 0, 7},
};

/// Preloading is a head start only, so a picture that the pack lacks is no fault.
void preload(const std::string& name) {
    if (engine::TextureCache::get().loadOptional(name)) {
        engine::TextureCache::get().preload(name);
    }
}

void addCommonElementToCache() {
    for (const PictureRun& run : kCommonPictures) {
        for (int number = run.first; number <= run.last; ++number) {
            preload(fmt::format(fmt::runtime(run.pattern), number));
        }
    }
}

/// The names of the machine's files, listed on a worker: on the shipped pack that is a walk of its thousands
/// of files, some milliseconds that the frame then need not wait for. What the listing needs of the game is
/// read here, on the frame's thread.
std::future<std::vector<std::string>> listMachineFiles(const std::string& key) {
    // A machine that needs no download is looked up among the shipped files, any other in the
    // profile. The lambdas hold copies of their strings, since the worker runs on after this
    // function has returned.
    if (LevelInfoManager::SharedLevelInfoManager()->getNotNeedDownLoadLevel(key)) {
        return std::async(std::launch::async, [key, package = JniGameForAndroidNS::getApkPath(),
                                               resources = Files::shared().resourceRoot()] {
            return getFilesOfPack(package, resources, key);
        });
    }
    const std::string profile = Files::shared().writablePath();
    return std::async(std::launch::async, [key, profile] {
        // One layout tells the two places apart: for a key of Candy it is
        // Level_Candy/Socre_Candy_1.ccbi. The spelling is that of the files and must stay.
        const std::string folder = fmt::format("{}Level_{}/", profile, key);
        // Older archives unpacked into the profile itself.
        const bool hasOwnFolder = Files::isFile(fmt::format("{}Socre_{}_1.ccbi", folder, key));
        // The filter looks at folder and name together. In the machine's own folder the key is
        // already in the path, so each file passes; in the profile itself the key picks out the
        // machine's files from the rest.
        return getFilesOfDir(hasOwnFolder ? folder : profile, key);
    });
}

} // namespace

engine::Scene* TransitionLayer::createScene() {
    return Scene::with(engine::create<TransitionLayer>());
}

TransitionLayer* TransitionLayer::Instance() {
    const Scene* scene = engine::director().runningScene();
    return scene ? scene->childAt<TransitionLayer>(0) : nullptr;
}

bool TransitionLayer::init() {
    setAnchor({0, 0});
    sound().stopBackgroudMusic();
    add<engine::Sprite>(kSplash)->setPosition(engine::screenCenter());
    addTip();
    addLoadingSpinner(*this);
    // Started here rather than after the purge, so that the worker and the parsing have the first
    // half second to themselves.
    if (SceneManage::GetGoSceneId() == eSceneId::Machine) {
        listMachine(DataCenter::SharedDataCenter()->getcurrLevelCvsName());
    }
    scheduleOnce(&TransitionLayer::adjustLoadPic, kPurgeDelay);
    return true;
}

// Must name what `init` puts on the stage: the splash, the pages of the tip's font and the
// spinner. A picture added there and not here would be decoded in the opening frame.
void TransitionLayer::keepReady() {
    engine::TextureCache::get().keepReady(kSplash);
    if (const engine::BitmapFont* font = engine::BitmapFont::load(kTipFont)) {
        for (const auto& [number, page] : font->pages()) {
            engine::TextureCache::get().keepReady(page->name());
        }
    }
    keepLoadingSpinnerReady();
}

void TransitionLayer::addTip() {
    // Which tip shows is look alone: drawn from the decoration's stream, so that going between screens leaves
    // the spins after it as they would have been.
    auto* tip = add<engine::BitmapLabel>(Draw::pick(engine::Random::decoration(), kTips), kTipFont);
    tip->setAlign(engine::Align::Center);
    tip->setPosition(BaseUtil::screenW() / 2, kTipHeight);
    tip->setScale(kTipScale);
}

// The purge runs before the next machine's pictures are preloaded, so it cannot sweep those away.
// The target is read afresh here, as it may have changed since `init`.
void TransitionLayer::adjustLoadPic() {
    engine::FrameCache::get().removeUnused();
    engine::TextureCache::get().removeUnused();
    engine::LayoutDocument::removeUnused();
    engine::purgeLoaders();
    const eSceneId target = SceneManage::GetGoSceneId();
    if (target == eSceneId::Machine) {
        startLoadPicCache();
    } else {
        goScreen();
    }
}

void TransitionLayer::listMachine(const std::string& key) {
    m_listedMachine = key;
    // Its files are found from now on, so that what is parsed of them ahead is what its screen reads.
    Files::shared().addSearchPath(StateUtil::getLevelPath());
    // A future from `std::async` waits for its worker when it is replaced or destroyed. Listing a
    // second machine while the first listing still runs therefore holds the frame until that one
    // ends, and so does removing the layer.
    m_machineFiles = listMachineFiles(key);
    schedule(&TransitionLayer::parseAhead);
}

// Runs once for each listing: `get` leaves the future invalid, which is how `parseAhead` and
// `startLoadPicCache` tell that the files have been taken. It blocks if the worker is still busy.
void TransitionLayer::takeMachineFiles() {
    // Despite the member's name this is the whole listing, layouts included; `updateLoadPic` picks
    // out the pictures.
    m_pendingImages = m_machineFiles.get();
    for (const std::string& layout :
         GameScene::sharedLayouts(DataCenter::getIsDiamondLevel(m_listedMachine))) {
        m_parseAhead.addLayout(layout);
    }
    for (const std::string& name : m_pendingImages) {
        if (name.ends_with(".ccbi")) {
            // By the name that the screen reads it by, along the search paths.
            m_parseAhead.addLayout(Files::nameOf(name));
        }
    }
}

void TransitionLayer::parseAhead() {
    if (m_machineFiles.valid()) {
        // A wait of zero only asks whether the worker is done, so a slow listing costs the frame
        // nothing and is asked for again on the next one.
        if (m_machineFiles.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return;
        }
        takeMachineFiles();
    }
    // The step returns false when it has no more to do, and the per-frame call then ends.
    if (!m_parseAhead.step(kParseBudget)) {
        unschedule(&TransitionLayer::parseAhead);
    }
}

void TransitionLayer::startLoadPicCache() {
    const std::string& key = DataCenter::SharedDataCenter()->getcurrLevelCvsName();
    // Covers a target that became a machine, or another machine, after `init` ran: nothing, or the
    // wrong files, would have been listed.
    if (key != m_listedMachine) {
        listMachine(key);
    }
    // Unlike `parseAhead`, this waits for the worker if need be, because the pictures have to be
    // known before they can be preloaded on the next frame.
    if (m_machineFiles.valid()) {
        takeMachineFiles();
    }
    addCommonElementToCache();
    scheduleOnce(&TransitionLayer::updateLoadPic, 0);
}

void TransitionLayer::updateLoadPic() {
    // The list is emptied as it is read, so a later call would not name the same pictures again.
    for (const std::string& name : std::exchange(m_pendingImages, {})) {
        if (StringUtil::contains(name, ".png") || StringUtil::contains(name, ".jpg")) {
            preload(name);
        }
    }
    scheduleOnce(&TransitionLayer::goScreen, kHandOverDelay);
}

void TransitionLayer::goScreen() {
    const eSceneId target = SceneManage::GetGoSceneId();
    // The range test leans on the order of `eSceneId`, with Loading first and CollectEvent last; a
    // scene added outside these two would not open from here. Transition is left out, as it would
    // lead back to itself.
    if (target >= eSceneId::Loading && target <= eSceneId::CollectEvent && target != eSceneId::Transition) {
        SceneManage::SWitchToScene(target, eAnimationType::Fade, kFadeSeconds);
    }
    // Cleared even when no scene was opened, so each transition needs its target set anew.
    SceneManage::SetGoSceneId(eSceneId::None);
}

std::vector<std::string> getFilesOfDir(const std::string& directory, const std::string& pattern) {
    std::vector<std::string> names = Files::list(directory);
    std::erase_if(names, [&](const std::string& name) {
        return !StringUtil::contains(directory + name, pattern) || !Files::isFile(directory + name);
    });
    return names;
}

std::vector<std::string> getFilesOfDirInAssets(const std::string& pattern) {
    return getFilesOfPack(JniGameForAndroidNS::getApkPath(), Files::shared().resourceRoot(), pattern);
}

std::vector<std::string> getFilesOfPack(const std::string& package, const std::string& resources,
                                        const std::string& pattern) {
    // Paths in a package start with "assets/", those on disk with the resource folder. That folder
    // must end in a slash, because its last character is cut off for the walk.
    const std::string root = package.empty() ? resources : "assets/";
    std::vector<std::string> found;
    for (const std::string& path : package.empty()
                                       ? BaseUtil::getAllFilesInFolder(root.substr(0, root.size() - 1))
                                       : BaseUtil::listZip(package)) {
        // The search starts behind the root, so a key that happens to occur in the install path
        // does not match everything. With "assets/" it starts at index 7, and the names returned
        // lose those 7 characters but keep their subfolders.
        if (path.starts_with(root) && path.find(pattern, root.size()) != std::string::npos) {
            found.push_back(path.substr(root.size()));
        }
    }
    return found;
}
