// The screen of each themed machine. A level key without a row gets the generic machine.
#include "app/FactoryTables.h"

#include "machine/screen/GameScene.h"
#include "themes/orchard/OrchardGameLayer.h"

void FactoryTables::fillMachines() {
    GameScene::registerScreen("OrchardNew", CCbLoaderOrchardGameLayer());
}
