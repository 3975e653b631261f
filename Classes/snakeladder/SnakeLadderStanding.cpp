/*
 * Answers each request with a default standing: tier 0, empty id.
 */
#include "snakeladder/SnakeLadderStanding.h"

SnakeLadderStanding currentSnakeLadderStanding() {
    // TODO(snakeladder)
    return {};
}
