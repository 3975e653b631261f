/*
 * create() gives null for whatever owner, so callers check it first.
 */
#include "machine/setpieces/RerEriFlyAnima.h"

RerEriFlyAnima* RerEriFlyAnima::create(engine::Node* /*owner*/) {
    // TODO(machine/setpieces)
    return nullptr;
}
