#pragma once

#include "engine/scene/Node.h"
#include "machine/screen/ScreenPart.h"

/// Shows the boosts that are running: the double-experience tip, and the panel of special privileges.
class BoostIndicators : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    void onEnter();
    void updateDoubleExpUI();
    void addDoubleExpEffect();

private:
    void updateDoubleExp();
    void addDoubleExpTip();
    void removeDooubleExpTip(float fadeSeconds);
    void addSpecialPrivilege();

    engine::WeakPtr<engine::Node> m_nodeDoubleExp;
    engine::WeakPtr<engine::Node> m_nodeSpecialPrivilege;
};
