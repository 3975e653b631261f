/*
 * Loads the common free-spin banner, dresses it in the machine's look, plays its sound and shows
 * the number of spins as a picture.
 */
#include "machine/freespins/FreeSpinLayer.h"
#include "machine/freespins/FreeSpinRow.h"

#include "engine/scene/Sprite.h"
#include "machine/MachineLook.h"
#include "machine/MachineServices.h"

using namespace machine;

FreeSpinLayer* FreeSpinLayer::create() {
    return engine::loadLayoutAs<FreeSpinLayer>("FreeSpins", "Orchard_FreeSpinNum");
}

void FreeSpinLayer::bind(engine::LayoutBinder& layout) {
    layout.member("freenum", m_count);
    layout.optionalMember("machine_look", m_look);
    layout.optionalMember("machine_face", m_face);
}

void FreeSpinLayer::onNodeLoaded() {
    dressInMachineLook(m_look, kPopupLook);
    dressInMachineLook(m_face, kPopupFace);
    // A machine's own sound is used only for spins won inside a running round; a null one falls
    // back to the common sound.
    const char* inRound = gameState().freeSpin.isInFreeSpin ? freeSpinRow().freeSpinBannerSound : nullptr;
    sound().playEffectMusic(inRound ? inRound : "Orchard_scatter.mp3");
    // Ten spins show Orchard_free_10.png, so each number that can be granted needs its picture.
    if (m_count) {
        m_count->reset(fmt::format("Orchard_free_{}.png", lineLogic().getCurrFreeSpinEffectTimes()));
    }
}
