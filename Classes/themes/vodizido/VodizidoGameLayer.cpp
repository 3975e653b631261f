/*
 * Shows the eggs' effect and keeps the reels' drawing order in step with the big symbols of the
 * spin. playEggs() copies the stopped spin's cells, showDanSymbol() reveals the symbols there 1.2
 * seconds later and then lets the next effect follow after another 0.5.
 */
#include "themes/vodizido/VodizidoGameLayer.h"

#include "engine/layout/Layout.h"
#include "machine/MachineServices.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SymbolSpriteUnit.h"
#include "themes/common/MachineScreen.h"
#include "themes/vodizido/VodizidoMachine.h"

using namespace machine;

namespace {

constexpr float kZOrderAfter = 0.3f;
constexpr int kReelZOrder = 5;
constexpr int kBigSymbolReelZOrder = 10;

} // namespace

VodizidoGameLayer::VodizidoGameLayer() {
    holdLinesFor({VodizidoRules::kEggs, EFFECT_THEME_88});
}

void VodizidoGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(VodizidoRules::kEggs, now<&VodizidoGameLayer::playEggs>);
}

void VodizidoGameLayer::bind(engine::LayoutBinder& layout) {
    ThemeScreenWith::bind(layout);
    layout.member("vodizido_particle", m_pParticle);
}

void VodizidoGameLayer::showGameAnima() {
    runLater(&VodizidoGameLayer::resetReelZorderVodizido, kZOrderAfter);
}

void VodizidoGameLayer::resetReelZorderVodizido() {
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        const bool big = ProbabilityCtrl::SharedProbaInfo()->getCtrlBigSymLocalData(reel) != kNoBigSymbol;
        // With five reels, a big symbol on reel 0 gets 10 and so stands above a plain reel 4 at 5
        // + 4 = 9. Between two reels of the same kind the right-hand one is higher.
        setReelZOrder(reel, reel + (big ? kBigSymbolReelZOrder : kReelZOrder));
    }
}

// ---- 87: the eggs.

void VodizidoGameLayer::playEggs() {
    m_vecDanPos = rules().rules().getDanPos();
    runLater(&VodizidoGameLayer::showDanSymbol, kHatchSeconds);
}

void VodizidoGameLayer::showDanSymbol() {
    for (const MatrixPos& cell : m_vecDanPos) {
        // A cell without a symbol sprite is passed over, and the effect still goes on to the next
        // one.
        if (SymbolSpriteUnit* symbol = getReelCopySymbol(cell)) {
            symbol->setVisible(true);
        }
    }
    showNextEffectTime(kLinesAfterHatch);
}

MachineScreen VodizidoMachine::screen() {
    return screenOf<VodizidoGameLayer>();
}
