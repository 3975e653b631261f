/*
 * Fetches the one shared DialogManager, so callers draw from a single falling counter.
 */
#include "dialogs/DialogManager.h"

#include "engine/core/Registry.h"

DialogManager* DialogManager::getInstance() {
    return &engine::Registry::get<DialogManager>();
}
