/*
 * Defines the free function that the header declares for its callers.
 */
#include "snakeladder/SnakeLadderResources.h"

void removeSnakeLadderResources() {
    // TODO(snakeladder)
}
