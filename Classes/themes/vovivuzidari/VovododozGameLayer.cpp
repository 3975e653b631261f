#include "themes/vovivuzidari/VovododozGameLayer.h"

void VovododozGameLayer::addScreenHooks(ScreenHooks::Rows /*rows*/) {}
