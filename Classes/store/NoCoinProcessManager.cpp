#include "store/NoCoinProcessManager.h"

void NoCoinProcessManager::setInNoCoinPrecess(bool /*running*/) {
    // TODO(store)
}
