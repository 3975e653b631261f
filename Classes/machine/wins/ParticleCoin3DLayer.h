#pragma once

#include "engine/scene/Layer.h"

/// The first seven are small wins, by the whole bets that they exceed.
enum TAG_PARTICLE_TYPE : int {
    PARTICLE_WIN_1 = 0,
    PARTICLE_WIN_2 = 1,
    PARTICLE_WIN_3 = 2,
    PARTICLE_WIN_4 = 3,
    PARTICLE_WIN_5 = 4,
    PARTICLE_WIN_6 = 5,
    PARTICLE_WIN_7 = 6,
    PARTICLE_SPIN_TABLE = 7,
    PARTICLE_BIG_WIN = 8,
    PARTICLE_LEVEL_UP = 9,
};

/// A shower of coins. That of a small win falls from the top of the screen, jumps up from the bottom and
/// then removes itself; the others stay until their parent goes. An unknown type shows nothing.
class ParticleCoin3DLayer : public engine::Layer {
public:
    static ParticleCoin3DLayer* create(TAG_PARTICLE_TYPE type);
    /// Rains on the machine screen.
    static void showOnMachine(TAG_PARTICLE_TYPE type = PARTICLE_WIN_7);
    /// Has the pictures of the big win's shower decoded ahead of its start.
    static void preloadBigWinPictures();

    /// The shower of a small win, from 1 to 5; no type chooses the last two.
    void displayParticleWinLevel(int level);

private:
    void addJumpParticle(int level);
    void addEmitter(const std::string& name, engine::Vec2 position);
};

/// A plainer shower: a waterfall, and then jumping beans.
class ParticleLayer : public engine::Layer {
public:
    bool init() override;

private:
    void addParticle();
};
