#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string_view>

namespace engine {
class Node;
}

namespace machine {

/// What of a figure beside the reels stays in place as it shrinks: the feet of one that stands on the ground,
/// or the top of one raised at the frame's shoulders, such as a pair of wings.
enum class KeptInPlace { Feet, Top };

/// The name of a piece that stands behind the frame beside the reels with only its root or its glow nearest
/// it, such as a torch: it may go a little behind the frame's post before it shrinks.
inline constexpr std::string_view kBehindTheFrameName = "machine_behind";

/// The width at the window's right edge, low over the bottom bar, where the privileges' fold button stands
/// while a privilege runs: what stands on the ground there keeps clear of it.
inline constexpr float kFoldButtonRoom = 62;

/// Keeps a figure that stands beside the reels, outside the frame's posts, whole inside the window: where the
/// window's edge would cut it, it shrinks towards the reels, its near edge and its feet (or its top) kept in
/// place, so that it comes no nearer them. A figure that stands behind the frame may first go
/// `behindTheFrame` of its width (a share) behind the frame's post, and shrinks only as much as that leaves
/// wanting. At the right, `roomAtTheRight` of the window's edge counts as beyond it. A figure that shows
/// whole, or draws nothing, is left as it is. Gives the scale that it took, 1 where it was left.
float fitBesideTheReels(engine::Node& figure, KeptInPlace kept = KeptInPlace::Feet, float behindTheFrame = 0,
                        float roomAtTheRight = 0);

/// Shrinks a figure that stands beside the reels by `shrink` towards them, its near edge and its feet (or its
/// top) kept in place, as `fitBesideTheReels` does: so that one of a pair stands as large as the other, which
/// the room at its side left smaller.
void shrinkBesideTheReels(engine::Node& figure, float shrink, KeptInPlace kept = KeptInPlace::Feet);

/// Keeps whole inside the window a figure whose near end runs in under the frame as drawn (`frame`), such as
/// an ore cart on a track that passes under it: where the window's edge would cut it, it shrinks towards the
/// reels with the same share of itself under the frame, so that what rides in it comes no further under it.
/// At the right, `roomAtTheRight` of the window's edge counts as beyond it, as for `fitBesideTheReels`.
void fitRunningUnderTheFrame(engine::Node& figure, const engine::Rect& frame, float roomAtTheRight = 0);

/// The box, in world points, around the reels' frame as it is drawn: its rim, the posts at its sides and the
/// cabinet behind it, which reach past the rim. None when the screen has no frame.
std::optional<engine::Rect> frameAsDrawn(const engine::Node* frame);

} // namespace machine
