// The files that pictures are drawn by: a tiled map (TMX), a bitmap font (BMFont text), a particle emitter
// and a frame sheet (plists), each read as the game reads it. The first byte chooses: '0' to '3' in that
// order. The pictures that they name are found along REELHAVEN_FUZZ_PATHS (folders separated by ':'), which
// scripts/fuzz points at the pack.
#include "engine/core/ReleasePool.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TiledMap.h"
#include "tools/fuzz/FuzzFolder.h"
#include "tools/fuzz/FuzzStage.h"
#include "util/StringUtil.h"

namespace {

/// A running scene, which the director holds.
engine::Scene& stage() {
    static engine::Scene* scene = [] {
        fuzz::folder();
        if (const char* paths = std::getenv("REELHAVEN_FUZZ_PATHS")) {
            for (const std::string& path : StringUtil::tokenizeStr(paths, ":")) {
                engine::Files::shared().addSearchPath(path);
            }
        }
        return fuzz::runStage();
    }();
    return *scene;
}

void readMap() {
    if (engine::TiledMap* map = engine::create<engine::TiledMap>("fuzz.tmx")) {
        for (int row = -1; row <= map->rows(); ++row) {
            for (int column = -1; column <= map->columns(); ++column) {
                map->tileAt("board", column, row);
            }
        }
    }
}

void readFont() {
    if (const engine::BitmapFont* font = engine::BitmapFont::load("fuzz.fnt")) {
        for (char32_t code = 0; code < 128; ++code) {
            font->glyph(code);
            font->kerning(code, U'A');
        }
    }
}

void runParticles(engine::Scene& scene) {
    if (engine::Particles* particles = engine::create<engine::Particles>("fuzz.plist")) {
        scene.addChild(particles);
        for (int frame = 0; frame < 30; ++frame) {
            engine::Director::get().step();
        }
        particles->removeFromParent();
    }
}

void readSheet() {
    if (engine::FrameCache::get().addSheetOptional("fuzz.plist")) {
        engine::FrameCache::get().removeSheet("fuzz.plist");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Scene& scene = stage();
    if (size == 0) {
        return 0;
    }
    static const char* const kFiles[] = {"fuzz.tmx", "fuzz.fnt", "fuzz.plist", "fuzz.plist"};
    const int kind = (data[0] - '0') & 3;
    fuzz::put(kFiles[kind], data + 1, size - 1);
    switch (kind) {
    case 0:
        readMap();
        break;
    case 1:
        readFont();
        break;
    case 2:
        runParticles(scene);
        break;
    default:
        readSheet();
        break;
    }
    engine::Director::get().step();
    engine::ReleasePool::get().drain();
    return 0;
}
