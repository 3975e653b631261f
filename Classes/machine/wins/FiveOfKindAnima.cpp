#include "machine/wins/FiveOfKindAnima.h"

#include "engine/layout/Layout.h"
#include "util/SoundEffectControl.h"

FiveOfKindAnima* FiveOfKindAnima::create() {
    return engine::loadLayoutAs<FiveOfKindAnima>("FiveOfKind", "Orchard_FiveOfKind");
}

bool FiveOfKindAnima::init() {
    sound().playEffectMusic("Orchard_five_of_kind.mp3");
    return true;
}
