#include "tournaments/TournamentGameNode.h"

TournamentGameNode* TournamentGameNode::create(engine::Node* /*owner*/) {
    // TODO(tournaments)
    return nullptr;
}

void TournamentGameNode::btnClickeGameLayerNode() {
    // TODO(tournaments)
}
