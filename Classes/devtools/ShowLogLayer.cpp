#include "devtools/ShowLogLayer.h"

void ShowLogLayer::open(engine::Node* /*parent*/) {
    // TODO(devtools)
}

void ShowLogLayer::showMachineLoaded() {
    // TODO(devtools)
}

void ShowLogLayer::showSpinRequested() {
    // TODO(devtools)
}

void ShowLogLayer::showAverageBet(std::int64_t /*bet*/) {
    // TODO(devtools)
}
