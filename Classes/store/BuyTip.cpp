#include "store/BuyTip.h"

void BuyTip::open(engine::Node* /*parent*/, int /*type*/) {
    // TODO(store)
}
