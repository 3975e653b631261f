#pragma once

#include "engine/scene/Node.h"
#include "reels/ReelRow.h"

class ReelStrip;

/// What hides or dims a reel: its clip, the shade of two machines' features, and the cover of the respins.
class ReelShade {
public:
    ReelShade(engine::Node& layer, const ReelStrip& strip);

    /// The clip in world points. It is as high as the reel's own rows, and wider than the reel by what the
    /// machine draws across the neighbours.
    engine::Rect setDisplayModeScissor() const;

    /// The shade appears, and goes, at the end of a fade.
    void setShadeLayerShowOrHide(bool show);
    engine::Node* shadeLayer() const { return m_shadeLayer; }

    void newEffectAddCover(float width, float height);
    void newEffectRemoveCover();

    /// How far the clip reaches.
    using Reach = ReelRow::ShadeReach;

private:
    void addShadeLayerForSpecialLevel();
    /// The ends of the fades.
    void setShadeShowCallBack();
    void setShadeHideCallBack();

    engine::Node& m_layer;
    const ReelStrip& m_strip;
    const Reach m_reach;
    engine::RefPtr<engine::Node> m_shadeLayer;
    bool m_isShadeWanted = false;
};
