#include "tournaments/TaskTip.h"

TaskTip* TaskTip::create(engine::Node* /*owner*/) {
    // TODO(tournaments)
    return nullptr;
}

void TaskTip::initUIByID(int /*task*/) {
    // TODO(tournaments)
}
