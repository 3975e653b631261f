/*
 * Turns a parsed layout into a tree of nodes and ties its members, buttons and timelines to the
 * classes that take them. One `Reader` handles one file: it makes the root, builds the children
 * depth first, then binds and calls the hooks. A node of type "layout" starts another `Reader` one
 * level deeper. They share one `Owner`, whose scope gathers members from the whole nest until the
 * outermost reader binds it. Class loaders live in the registry and are looked up as nodes are
 * made.
 */
#include "engine/layout/Layout.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/layout/LayoutScope.h"
#include "engine/layout/NodeTypes.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine {
namespace {

/// Stops layouts that nest each other.
constexpr int kMaxNesting = 8;

struct Loaders {
    std::map<std::string, NodeFactory, std::less<>> byClass;
};

// Null marks a scope that takes no callbacks; `scopeFor`, `reportMissing` and `addCallback` all
// test for it. A binder that is also an `Object` is noted, so that `LayoutCallbacks::call` can
// refuse once it is gone. Any other binder is called without that check and must outlive the nodes
// that call it.
std::shared_ptr<LayoutCallbacks> callbacksFor(LayoutOwner* binder) {
    if (!binder) {
        return nullptr;
    }
    auto callbacks = std::make_shared<LayoutCallbacks>();
    if (auto* object = dynamic_cast<Object*>(binder)) {
        callbacks->binder = object;
    }
    return callbacks;
}

// The binder refers to the scope only during this call. What lasts is the handlers, which go into
// the scope's shared callbacks.
void bindTo(LayoutOwner& target, LayoutScope& scope) {
    LayoutBinder binder(scope);
    target.bind(binder);
}

// Applies only what the spec states, so a second pass for a placement leaves the rest as the
// nested root set it. The size comes first because cover and span measure the node with its new
// size and scale.
void applyGeometry(Node& node, const NodeSpec& spec, Size parentSize) {
    if (spec.size) {
        const Vec2 size = spec.size->resolve(parentSize);
        node.setSize({size.x, size.y});
    }
    if (spec.position) {
        node.setPosition(spec.position->resolve(parentSize));
    }
    if (spec.anchor) {
        node.setAnchor(*spec.anchor);
    }
    if (spec.rotation) {
        node.setRotation(*spec.rotation);
    }
    if (spec.scale || spec.fitWidth > 0) {
        // Shrinks but never enlarges: with a fit of 640, a window 480 wide gives 0.75 and one 960
        // wide gives 1.
        const float fit = spec.fitWidth > 0 ? std::min(1.0f, visibleSize().width / spec.fitWidth) : 1;
        const Vec2 scale = spec.scale.value_or(Vec2{node.scaleX(), node.scaleY()}) * fit;
        node.setScale(scale.x, scale.y);
    }
    // Pictures drawn for the design's shape reach the edges of a wider window: a backdrop grows evenly until
    // it covers the window, a bar stretches along it.
    const Size window = visibleSize();
    const Size shown{node.width() * node.scaleX(), node.height() * node.scaleY()};
    // The tests for a positive size prevent a division by zero and leave out nodes mirrored by a
    // negative scale.
    if (spec.keys["cover"].asBool() && shown.width > 0 && shown.height > 0) {
        // The larger ratio wins, so no edge is left bare: 400 by 300 shown in a window of 600 by
        // 300 gives 1.5, and the height overhangs.
        const float cover = std::max({1.0f, window.width / shown.width, window.height / shown.height});
        node.setScale(node.scaleX() * cover, node.scaleY() * cover);
    }
    if (spec.keys["span"].asBool() && shown.width > 0) {
        node.setScale(node.scaleX() * std::max(1.0f, window.width / shown.width), node.scaleY());
    }
}

// Runs once with a node's own spec and, for a nested root, again with the outer spec. Falling back
// to the node's present values is what lets the outer spec override single keys without resetting
// the others.
void applyCommonKeys(Node& node, const NodeSpec& spec, Size parentSize) {
    applyGeometry(node, spec, parentSize);
    node.setTag(spec.tag.value_or(node.tag()));
    node.setZOrder(spec.z.value_or(node.zOrder()));
    node.setVisible(spec.visible.value_or(node.isVisible()));
    node.setOpacity(spec.opacity.value_or(node.opacity()));
    node.setColor(spec.color.value_or(node.color()));
    if (!spec.name.empty()) {
        node.setName(spec.name);
    }
}

/// The owner of a read, shared by the layouts nested in it.
struct Owner {
    LayoutOwner* object;
    LayoutScope scope;
    /// An owner that the layout has nothing for is not asked to bind.
    bool isAddressed = false;
};

/// The node of an outer layout that a nested layout's root stands for.
struct Placement {
    const NodeSpec& spec;
    Size parentSize;
};

/// Builds the nodes of one file.
class Reader {
public:
    Reader(std::shared_ptr<const LayoutDocument> document, Owner& owner, int depth)
        : m_document(std::move(document)), m_owner(owner), m_depth(depth) {}

    Node* read(const Placement* placement) {
        const NodeSpec& spec = m_document->root;
        Node* root = makeNode(spec, visibleSize());
        if (!root) {
            return nullptr;
        }
        // Comes before `populate`, since children given in percent resolve against the root's
        // final size.
        if (placement) {
            applyCommonKeys(*root, placement->spec, placement->parentSize);
        }
        // A root of type "layout" was bound and told by its own reader; treating it as a binder
        // here would call its hook twice.
        auto* binder = spec.type == "layout" ? nullptr : dynamic_cast<LayoutOwner*>(root);
        m_rootScope = {m_document->file, &propertiesOf(spec, placement), {}, callbacksFor(binder)};
        m_routes = {m_rootScope.callbacks, m_owner.scope.callbacks};
        // A root that stands for another layout keeps that one's timelines, unless it has its own.
        if (!root->timelines() || !m_document->timelines.empty()) {
            // Made before `populate`, which hands it the node for each slot. It stays null when an
            // inner layout's timelines are kept, and then slots and autoplay are passed over.
            m_player = create<TimelinePlayer>(*root, m_document, m_routes);
            root->setTimelines(m_player);
        }
        populate(*root, spec);
        noteKeyframeCalls();

        if (binder) {
            bindTo(*binder, m_rootScope);
        }
        // Only the outermost reader binds the owner, once, when the nested layouts have added
        // their members and any binding that addresses it has been seen.
        if (m_depth == 0 && m_owner.isAddressed) {
            bindTo(*m_owner.object, m_owner.scope);
        }
        if (binder) {
            binder->onNodeLoaded();
        }
        // After the hook, which so measures the nodes at rest and may choose another timeline.
        if (m_player && m_player->running().empty()) {
            m_player->play(m_document->autoplay);
        }
        return root;
    }

private:
    // The placement's properties replace the root's as a whole and are not merged. If the root has
    // a and b and the placement gives only a, then b counts as missing and its field keeps its
    // value.
    static const Json& propertiesOf(const NodeSpec& spec, const Placement* placement) {
        const bool overridden = placement && placement->spec.keys.has("properties");
        return (overridden ? placement->spec : spec).keys["properties"];
    }

    Node* readNested(const std::string& file, const Placement* placement) {
        // Depths 0 to 8 are read, and a reader at depth 8 may not nest further. A layout that
        // nests itself therefore ends in a fault and a null node, which the parent leaves out.
        if (m_depth >= kMaxNesting) {
            log::fault("Layout {} nests {} too deeply", m_document->file, file);
            return nullptr;
        }
        auto document = LayoutDocument::load(file);
        return document ? Reader(std::move(document), m_owner, m_depth + 1).read(placement) : nullptr;
    }

    // Gives null when a nested layout cannot be read or a loader returns null; the caller then
    // skips the node with its children. An unknown type becomes a plain node instead, so its
    // children still appear.
    Node* makeNode(const NodeSpec& spec, Size parentSize) {
        if (spec.type == "layout") {
            const Placement placement{spec, parentSize};
            return readNested(spec.keys["file"].asString(), &placement);
        }
        const NodeType* type = NodeType::named(spec.type);
        if (!type) {
            log::fault("Layout {} has a node of the unknown type \"{}\"", m_document->file, spec.type);
            type = NodeType::named("node");
        }
        Node* node = instantiate(spec.className, *type);
        if (node) {
            // The type's own keys go first, so that a size or scale stated in the spec has the
            // last word over what `configure` sets.
            if (type->configure) {
                type->configure(*node, spec.keys);
            }
            applyCommonKeys(*node, spec, parentSize);
        }
        return node;
    }

    Node* instantiate(const std::string& className, const NodeType& type) const {
        if (className.empty()) {
            return type.make();
        }
        const auto& loaders = Registry::get<Loaders>().byClass;
        if (const auto found = loaders.find(className); found != loaders.end()) {
            const NodeFactory loader = found->second; // a copy: the node's `init` may register loaders
            return loader();
        }
        log::fault("Layout {} needs a loader for the class \"{}\"", m_document->file, className);
        return type.make();
    }

    // For a "layout" child, `makeNode` has already filled the nested root from its own file. This
    // then adds the member name, slot and children that the outer file gives to the same node.
    void populate(Node& node, const NodeSpec& spec) {
        if (spec.slot && m_player) {
            m_player->setTarget(*spec.slot, node);
        }
        if (LayoutScope* scope = scopeFor(spec.member)) {
            scope->members.push_back({spec.member.name, &node, m_depth});
        }
        if (spec.type == "button") {
            connectButton(node, readBinding(spec.keys, "callback", "callbackOf"));
        }
        Node& parent = spec.type == "scroll" ? containerOf(node, spec) : node;
        for (const NodeSpec& childSpec : spec.children) {
            if (Node* child = makeNode(childSpec, parent.size())) {
                // The child is filled, bound and told before it is added, so its `onNodeLoaded`
                // runs while this parent does not hold it yet.
                populate(*child, childSpec);
                finishChild(*child, childSpec);
                parent.addChild(child);
            }
        }
    }

    // Gives a node with its own class its custom properties and its hook. A "layout" child is left
    // out because its own reader has done this.
    void finishChild(Node& child, const NodeSpec& spec) const {
        auto* binder =
            spec.className.empty() || spec.type == "layout" ? nullptr : dynamic_cast<LayoutOwner*>(&child);
        if (binder) {
            // Without callbacks in the scope, a `bind` that also asks for members or adds handlers
            // finds nothing and reports no fault. Names inside this file belong to its root or to
            // the owner.
            LayoutScope propertiesOnly{m_document->file, &spec.keys["properties"]};
            bindTo(*binder, propertiesOnly);
            binder->onNodeLoaded();
        }
    }

    // Chooses the node that receives a scroll node's children, which also sets the size their
    // percentages refer to. A node that is not a `ScrollView` takes them itself.
    Node& containerOf(Node& node, const NodeSpec& spec) {
        auto* view = dynamic_cast<ScrollView*>(&node);
        if (!view) {
            return node;
        }
        view->setContentSize(view->size());
        if (spec.keys.has("container")) {
            view->setContainer(readNested(spec.keys["container"].asString(), nullptr));
        }
        return *view->container();
    }

    void connectButton(Node& node, Binding callback) {
        auto* item = dynamic_cast<MenuItem*>(&node);
        if (item && scopeFor(callback)) {
            // The press comes long after this reader is gone, so the routes and the binding are
            // captured by value. The handlers need not exist yet: binding fills the shared
            // callbacks later.
            item->onPress([routes = m_routes, callback](Node* sender) { routes.call(callback, sender); });
        }
    }

    // Called for the side effect of `scopeFor`: an owner that is named only by a keyframe must
    // still be marked as addressed, or it would never be asked to bind. Sound cues have no binding
    // name and change nothing.
    void noteKeyframeCalls() {
        for (const Timeline& timeline : m_document->timelines) {
            for (const Timeline::Cue& cue : timeline.cues) {
                scopeFor(cue.callback);
            }
        }
    }

    /// Who takes a binding: the one it names or, failing that, the other.
    LayoutScope* scopeFor(const Binding& binding) {
        if (binding.name.empty()) {
            return nullptr;
        }
        // The owner also takes what is meant for the root when the root cannot bind, and the root
        // takes what is meant for an owner when none was passed. Marking the owner here is what
        // makes `read` bind it.
        if (m_owner.object && (binding.toOwner || !m_rootScope.callbacks)) {
            m_owner.isAddressed = true;
            return &m_owner.scope;
        }
        return m_rootScope.callbacks ? &m_rootScope : nullptr;
    }

    std::shared_ptr<const LayoutDocument> m_document;
    Owner& m_owner;
    int m_depth;
    LayoutScope m_rootScope;
    CallbackRoutes m_routes;
    TimelinePlayer* m_player = nullptr;
};

} // namespace

void registerLoader(std::string_view className, NodeFactory loader) {
    Registry::get<Loaders>().byClass[std::string(className)] = std::move(loader);
}

void purgeLoaders() {
    Registry::get<Loaders>().byClass.clear();
}

Node* detail::readLayout(std::string_view name, LayoutOwner* owner) {
    auto document = LayoutDocument::load(name);
    if (!document) {
        return nullptr;
    }
    // The owner's scope has no properties, as those belong to nodes. The file name is taken here
    // because the next statement moves the document away.
    Owner shared{owner, {document->file, nullptr, {}, callbacksFor(owner)}};
    return Reader(std::move(document), shared, 0).read(nullptr);
}

void detail::reportWrongRoot(std::string_view name, const Node& root) {
    log::fault("Layout {} has a root of the wrong class, {}", name, classNameOf(root));
}

} // namespace engine
