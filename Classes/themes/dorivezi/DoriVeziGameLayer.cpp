#include "themes/dorivezi/DoriVeziGameLayer.h"

void DoriVeziGameLayer::setCurrSpinNum(int /*n*/) {
    // TODO: the "currspinnum" label, once the screen binds its layout.
}
