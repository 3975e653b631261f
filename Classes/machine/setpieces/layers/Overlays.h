#pragma once

// The overlays of the set pieces. Each shows its layout's timelines, and takes no touches.

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

/// Gives an overlay its `create`, from the `kClass` and `kFile` that it names.
template <class T>
class Overlay : public engine::Layer, public engine::LayoutOwner {
public:
    /// Null, with a content fault, when the layout is missing.
    static T* create() { return engine::loadLayoutAs<T>(T::kClass, T::kFile); }

    void remove() { removeFromParent(); }
};

// Over a reel that turns wild, from its bottom left corner.

struct AirPlaneAnima : Overlay<AirPlaneAnima> {
    static constexpr const char* kClass = "AirPlaneAnimaLayer";
    static constexpr const char* kFile = "AirPlaneAnima.ccbi";
};
using AirPlaneAnimaLoader = engine::Loader<AirPlaneAnima>;

struct ArabLightAnima : Overlay<ArabLightAnima> {
    static constexpr const char* kClass = "ArabAnimaLayer";
    static constexpr const char* kFile = "ArabAnima.ccbi";
};
using ArabLightAnimaLoader = engine::Loader<ArabLightAnima>;

struct TerracottaAnima : Overlay<TerracottaAnima> {
    static constexpr const char* kClass = "TerracottaAnima";
    static constexpr const char* kFile = "TerracottaAnima";
};
using TerracottaAnimaLoader = engine::Loader<TerracottaAnima>;

struct Vir777Anima : Overlay<Vir777Anima> {
    static constexpr const char* kClass = "Vir777AnimaLayer";
    static constexpr const char* kFile = "Vir777Anima";
};
using Vir777AnimaLoader = engine::Loader<Vir777Anima>;

/// A pot of gold that spills from the row `SpinFields::goldPotRow`.
struct CrockGoldAnima : Overlay<CrockGoldAnima> {
    static constexpr const char* kClass = "CrockGoldAnimaLayer";
    static constexpr const char* kFile = "CrockGoldAnima";

    void onNodeLoaded() override;
};
using CrockGoldAnimaLoader = engine::Loader<CrockGoldAnima>;

/// The leaves over such a reel, from its middle. They remove themselves.
struct RerEriChangeAnima : Overlay<RerEriChangeAnima> {
    static constexpr const char* kClass = "RerEriChangeAnimaLayer";
    static constexpr const char* kFile = "RereriLeaf.ccbi";

    void onNodeLoaded() override;
};
using RerEriChangeAnimaLoader = engine::Loader<RerEriChangeAnima>;

/// The figure that swings across the window before them, and removes itself.
struct RerEriFlyAnima : Overlay<RerEriFlyAnima> {
    static constexpr const char* kClass = "RerEriFlyAnimaLayer";
    static constexpr const char* kFile = "Rereri.ccbi";

    void onNodeLoaded() override;
};
using RerEriFlyAnimaLoader = engine::Loader<RerEriFlyAnima>;

/// The warrior who strikes multiplier wilds onto the reels.
struct SpartaAnima : Overlay<SpartaAnima> {
    static constexpr const char* kClass = "SpartaAnima";
    static constexpr const char* kFile = "SpartaAnima.ccbi";
};
using SpartaAnimaLoader = engine::Loader<SpartaAnima>;

/// The diamond whose colour tells the chosen symbol. Its timelines must end before it removes itself.
class DiamondAnima : public Overlay<DiamondAnima> {
public:
    static constexpr const char* kClass = "DiamondAnimaLayer";
    static constexpr const char* kFile = "Diamond"; // key-literal: a layout
    static constexpr int kTimelines = 3;

    void bind(engine::LayoutBinder& layout) override;
    void replaceSprite(int symbolType);

private:
    engine::WeakPtr<engine::Sprite> m_diamond;
};
using DiamondAnimaLoader = engine::Loader<DiamondAnima>;

/// The dragon that gathers the lights of its symbols, and removes itself.
struct QDragonChangeAnima : Overlay<QDragonChangeAnima> {
    static constexpr const char* kClass = "QDragonChangeLayer";
    static constexpr const char* kFile = "QDragonChange.ccbi";

    void onNodeLoaded() override;
};

/// One of the three dragons of the choice before free spins.
struct QDragonChooseAni : engine::Layer, engine::LayoutOwner {
    /// The types are 1 (red), 2 (yellow) and 3 (green); any other gives null.
    static QDragonChooseAni* create(int type);

    void playAnima() { playTimeline("actionframe"); }
};
