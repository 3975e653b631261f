/*
 * Builds showers from particle emitters and times their phases. A small win runs in two steps:
 * `displayParticleWinLevel` starts the falling emitters and queues `addJumpParticle`, which adds
 * the jumping ones and queues the removal of the node. The table, big win and level-up showers
 * start their emitters at once and queue nothing. `ParticleLayer` follows the same two steps with
 * fixed files, starting from `init`.
 */
#include "machine/wins/ParticleCoin3DLayer.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/scene/Particles.h"
#include "machine/screen/LevelBgLayer.h"

namespace {

constexpr float kFallSeconds = 0.8f;
constexpr float kJumpSeconds = 2;
constexpr int kShowerZOrder = 100;

/// The emitters of a small win, by the numbers that end their file names; 0 for none.
struct WinShower {
    std::array<int, 3> fall;
    std::array<int, 3> jump;
    float spread = 0; ///< The second and third fall this far to the right and left.
};

// Indexed by level - 1. A number left out becomes 0, so {11, 12} is {11, 12, 0} and starts two
// emitters. The falling loop stops at the first 0, so zeros belong at the end of a row.
constexpr WinShower kWinShowers[] = {
    {{11, 12}, {11, 12}},         {{21, 22, 23}, {21, 22, 23}},     {{31, 32, 33}, {31, 32, 33}},
    {{41, 42, 43}, {41, 42, 43}}, {{21, 42, 43}, {41, 42, 43}, 50},
};
// Indexed by the type's value, so it needs one entry for each small win, in the order of the enum:
// PARTICLE_WIN_5 is 4 and gives level 2.
constexpr int kLevelOfWin[] = {1, 1, 2, 2, 2, 3, 3};
constexpr const char* kBigWinEmitters[] = {"win1", "win2", "win3"};

// The name "win1" becomes "Orchard_win1.plist".
std::string emitterFile(std::string_view name) {
    return fmt::format("Orchard_{}.plist", name);
}

engine::Vec2 bottomEdge() {
    return {engine::visibleSize().width / 2, 0};
}

engine::Vec2 topEdge() {
    return bottomEdge() + engine::Vec2{0, engine::visibleSize().height};
}

} // namespace

ParticleCoin3DLayer* ParticleCoin3DLayer::create(TAG_PARTICLE_TYPE type) {
    auto* shower = engine::create<ParticleCoin3DLayer>();
    const float height = engine::visibleSize().height;
    if (type >= PARTICLE_WIN_1 && type <= PARTICLE_WIN_7) {
        shower->displayParticleWinLevel(kLevelOfWin[type]);
    } else if (type == PARTICLE_SPIN_TABLE) {
        for (const char* side : {"left1", "left2", "middle", "right2", "right1"}) {
            shower->addEmitter(fmt::format("table{}", side), bottomEdge());
        }
    } else if (type == PARTICLE_BIG_WIN) {
        for (const char* name : kBigWinEmitters) {
            shower->addEmitter(name, {0, -height / 2});
        }
    } else if (type == PARTICLE_LEVEL_UP) {
        for (const char* name : {"levelup1", "levelup2", "levelup3"}) {
            shower->addEmitter(name, {0, height});
        }
    }
    return shower;
}

// An earlier shower is not removed first, so two wins in quick succession can leave two children
// with the same tag.
void ParticleCoin3DLayer::showOnMachine(TAG_PARTICLE_TYPE type) {
    LevelBgLayer::Instance()->addChild(create(type), kShowerZOrder, RootTag::kCoinShower);
}

void ParticleCoin3DLayer::displayParticleWinLevel(int level) {
    const WinShower& shower = kWinShowers[level - 1];
    const float offsets[] = {0, shower.spread, -shower.spread};
    // The size is tested before the slot is read, because a row with three emitters has no 0 to
    // end it.
    for (std::size_t index = 0; index < shower.fall.size() && shower.fall[index] != 0; ++index) {
        addEmitter(fmt::format("smallwinfall{}", shower.fall[index]),
                   topEdge() + engine::Vec2{offsets[index], 0});
    }
    // The level is captured by value, since this call has returned by the time the jump starts.
    after(kFallSeconds, [this, level] { addJumpParticle(level); });
}

void ParticleCoin3DLayer::addJumpParticle(int level) {
    for (const int number : kWinShowers[level - 1].jump) {
        if (number != 0) {
            addEmitter(fmt::format("smallwinjump{}", number), bottomEdge());
        }
    }
    // Counted from the start of the jump, so a small win's shower lasts 0.8 + 2 = 2.8 seconds in
    // all.
    after(kJumpSeconds, [this] { removeFromParent(); });
}

void ParticleCoin3DLayer::addEmitter(const std::string& name, engine::Vec2 position) {
    auto* emitter = add<engine::Particles>(emitterFile(name));
    emitter->setPosition(position);
    emitter->setAutoRemove(true);
}

// Goes through the same names and `emitterFile` as `create`, so what is decoded here is what a big
// win then shows.
void ParticleCoin3DLayer::preloadBigWinPictures() {
    for (const char* name : kBigWinEmitters) {
        engine::preloadParticlePictures(emitterFile(name));
    }
}

bool ParticleLayer::init() {
    for (const char* file : {"Waterfall1.plist", "Waterfall2.plist"}) {
        add<engine::Particles>(file)->setPosition(topEdge());
    }
    scheduleOnce(&ParticleLayer::addParticle, kFallSeconds);
    return true;
}

void ParticleLayer::addParticle() {
    constexpr float kBeanSeconds = 1.8f;
    for (const char* file : {"JumpingBean1.plist", "JumpingBean2.plist", "JumpingBean3.plist"}) {
        add<engine::Particles>(file)->setPosition(bottomEdge());
    }
    // Counted from the start of the beans: 0.8 + 1.8 = 2.6 seconds after `init`.
    after(kBeanSeconds, [this] { removeFromParent(); });
}
