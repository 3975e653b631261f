#include "store/PiggyBank.h"

void PiggyBank::open(engine::Node* /*parent*/) {
    // TODO(store)
}
