/*
 * Changes a node or label if there is one, and passes over null.
 */
#include "dialogs/NodeSetters.h"

#include "engine/scene/Label.h"

void showIf(engine::Node* node, bool visible) {
    if (node) {
        node->setVisible(visible);
    }
}

void setLabel(engine::Label* label, std::string_view text) {
    if (label) {
        label->setText(text);
    }
}
