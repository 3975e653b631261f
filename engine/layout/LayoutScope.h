// What passes between a layout and one of the two objects that it binds to, its root or its owner.
#pragma once

#include "engine/layout/LayoutDocument.h"
#include "engine/scene/Node.h"

#include <map>

namespace engine {

/// The callbacks that one object bound. They fall silent when it is destroyed.
struct LayoutCallbacks {
    std::map<std::string, std::function<void(Node*)>, std::less<>> handlers;
    /// Set when the binder is an Object.
    std::optional<WeakPtr<Object>> binder;

    bool call(std::string_view name, Node* sender) const;
};

/// Leads a button or a call keyframe to its handler.
struct CallbackRoutes {
    std::shared_ptr<LayoutCallbacks> root;
    std::shared_ptr<LayoutCallbacks> owner;

    void call(const Binding& binding, Node* sender) const;
};

struct LayoutScope {
    struct Member {
        std::string name;
        Node* node;
        /// In how many nested layouts it lies; the outermost of a name counts.
        int depth;
    };

    std::string file;
    const Json* properties = nullptr;
    std::vector<Member> members;
    /// Null for a node below the root, which takes only properties.
    std::shared_ptr<LayoutCallbacks> callbacks;
};

} // namespace engine
