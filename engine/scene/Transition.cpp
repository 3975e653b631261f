/*
 * Draws one moment of a change between two scenes from a progress value alone, with no state of
 * its own. Fades and flips show one scene at a time and change over at the halfway point, when
 * nothing of either can be seen; slides and covers draw both, the new one last.
 */
#include "engine/scene/Transition.h"

#include "engine/actions/Easing.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace {

using Kind = Transition::Kind;

/// Where the new scene starts.
Vec2 entryOffset(Kind kind, Size screen) {
    switch (kind) {
    case Kind::SlideFromLeft:
    case Kind::CoverFromLeft:
        return {-screen.width, 0};
    case Kind::SlideFromRight:
    case Kind::CoverFromRight:
        return {screen.width, 0};
    case Kind::SlideFromTop:
    case Kind::CoverFromTop:
        return {0, screen.height};
    default:
        return {0, -screen.height};
    }
}

// The clip moves with the scene, so nodes that lie beyond its edges don't show over the other
// scene.
void drawOnScreen(Renderer& renderer, Node& scene, const Affine& transform) {
    renderer.pushScissor(transform.apply(Rect{{}, visibleSize()}));
    scene.visit(renderer, {transform, kWhite});
    renderer.popScissor();
}

} // namespace

void Transition::draw(Renderer& renderer, Node& from, Node& to, float progress) const {
    const Size screen = visibleSize();
    Node& facing = progress < 0.5f ? from : to;
    if (kind == Kind::Fade) {
        // Rises from 0 to 1 at the halfway point and falls again: 0.5 at progress 0.25 and at
        // 0.75.
        const float cover = 1 - std::abs(2 * progress - 1);
        facing.visit(renderer, {});
        renderer.fillRect({{}, color.withAlpha(static_cast<int>(cover * kOpaque))}, {{}, screen});
    } else if (kind == Kind::FlipX || kind == Kind::FlipY) {
        // The width or height shrinks to 0 at progress 0.5, just as facing changes, then grows
        // back.
        const float squeeze = std::abs(std::cos(progress * kPi));
        const Affine turn = kind == Kind::FlipX ? Affine::scaling(squeeze, 1) : Affine::scaling(1, squeeze);
        drawOnScreen(renderer, facing,
                     Affine::translation(screen.center()) * turn * Affine::translation(-screen.center()));
    } else {
        const float moved = ease(Ease::SineOut, progress);
        const Vec2 entry = entryOffset(kind, screen);
        // Relies on the order of Kind: slides stand before CoverFromLeft and covers from there on.
        const bool pushes = kind < Kind::CoverFromLeft;
        // Both scenes move by the same amount and stay edge to edge. For SlideFromLeft on a screen
        // 800 wide with moved at 0.25, the old scene is at 200 and the new one at -600, its right
        // edge at 200.
        drawOnScreen(renderer, from, Affine::translation(pushes ? -entry * moved : Vec2{}));
        drawOnScreen(renderer, to, Affine::translation(entry * (1 - moved)));
    }
}

} // namespace engine
