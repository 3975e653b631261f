#include "machine/wins/FiveOfKindAnima.h"

#include "machine/MachineLook.h"
#include "util/SoundEffectControl.h"

using namespace machine;

FiveOfKindAnima* FiveOfKindAnima::create() {
    return engine::loadLayoutAs<FiveOfKindAnima>("FiveOfKind", "Orchard_FiveOfKind");
}

bool FiveOfKindAnima::init() {
    sound().playEffectMusic("Orchard_five_of_kind.mp3");
    return true;
}

void FiveOfKindAnima::bind(engine::LayoutBinder& layout) {
    layout.optionalMember("machine_five", m_row);
}

void FiveOfKindAnima::onNodeLoaded() {
    dressInMachineLook(m_row, kFiveOfAKind);
}
