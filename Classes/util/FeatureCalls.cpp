/*
 * Hands out the run's one call table from the engine's registry.
 */
#include "util/FeatureCalls.h"

#include "engine/core/Registry.h"

FeatureCalls& FeatureCalls::shared() {
    return engine::Registry::get<FeatureCalls>();
}
