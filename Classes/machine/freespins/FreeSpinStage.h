#pragma once

#include "engine/core/RefPtr.h"
#include "machine/screen/ScreenPart.h"

namespace engine {
class LayoutBinder;
class Node;
} // namespace engine

/// The stage lit for a round of free spins: a light over the backdrop and a glow round the reels' frame,
/// which the screen's layout may give. They fade in as a round starts and out as it ends, over whatever look
/// the machine gives its own free spins; a layout without them changes nothing.
class FreeSpinStage : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    void bind(engine::LayoutBinder& layout);
    /// Lights the stage, or puts it out again. Lighting a lit stage changes nothing, as on a retrigger.
    void light(bool on);

private:
    engine::RefPtr<engine::Node> m_light;
    engine::RefPtr<engine::Node> m_glow;
    bool m_lit = false;
};
