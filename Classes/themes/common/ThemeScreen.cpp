#include "themes/common/ThemeScreen.h"

#include "engine/scene/Director.h"
#include "machine/MachineServices.h"

using namespace machine;

void ThemeScreen::setDisplayVaildLine() {
    const bool held = std::ranges::any_of(m_lineHolders, [](SymbolLinkTypeTag effect) {
        return lineLogic().checkCopyCurrSpinEffectType(effect);
    });
    if (!held) {
        displayValidLine();
    }
}

void ThemeScreen::pushBonusScene(engine::Scene* scene) {
    reelConfig().setCurrGoScreen(TAG_SCREEN_TYPE::BonusGame);
    engine::director().pushScene(scene);
}
