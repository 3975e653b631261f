// The screen of each themed machine. A level key without a row gets the generic machine.
#include "app/FactoryTables.h"

void FactoryTables::fillMachines() {
    // TODO(themes): a GameScene::registerScreen(levelKey, loader) for each.
}
