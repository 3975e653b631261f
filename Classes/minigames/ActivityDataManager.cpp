#include "minigames/ActivityDataManager.h"

void ActivityDataManager::downloadActivitZipOK() {
    // TODO(minigames)
}
