/*
 * Compares each drawn frame with the one before it and charges the pixels of shapes found in just
 * one of them to the node that drew them. The renderer lists its shapes into a member of
 * DamageListing; frameDrawn copies that list, names the nodes, matches the copy against the kept
 * frame, merges what is left into one box per path, and keeps the copy for the next call. It has
 * to run after each frame while the listed nodes still exist, since it follows their pointers.
 * DamageTally adds up such results by path.
 */
#include "tools/driver/DamageListing.h"

#include <algorithm>

namespace {

using engine::Renderer;
using Shapes = std::vector<Renderer::ListedShape>;

/// How far ahead a mismatch looks for a match, as the renderer does.
constexpr std::size_t kLookAhead = 8;

// An empty box adds nothing, so it cannot stretch the result to its own corner. The result covers
// gaps too: x 0 with width 10 and x 20 with width 5 give x 0 with width 25.
Renderer::Viewport united(const Renderer::Viewport& a, const Renderer::Viewport& b) {
    if (a.width <= 0 || a.height <= 0) {
        return b;
    }
    if (b.width <= 0 || b.height <= 0) {
        return a;
    }
    const int left = std::min(a.x, b.x);
    const int bottom = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int top = std::max(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

/// Marks the shapes of each frame that the other one does not draw in the same order.
void unmatched(const Shapes& last, const Shapes& current, std::vector<bool>& lastLeft,
               std::vector<bool>& currentLeft) {
    lastLeft.assign(last.size(), true);
    currentLeft.assign(current.size(), true);
    std::size_t head = 0;
    while (head < last.size() && head < current.size() && last[head] == current[head]) {
        lastLeft[head] = currentLeft[head] = false;
        ++head;
    }
    // Stopping at head keeps a shape from being matched twice: with A A before and A now, the
    // front pass takes the only A, and the second old one stays unmatched.
    std::size_t lastEnd = last.size();
    std::size_t currentEnd = current.size();
    while (lastEnd > head && currentEnd > head && last[lastEnd - 1] == current[currentEnd - 1]) {
        lastLeft[--lastEnd] = currentLeft[--currentEnd] = false;
    }
    std::size_t i = head;
    std::size_t j = head;
    while (i < lastEnd && j < currentEnd) {
        if (last[i] == current[j]) {
            lastLeft[i++] = currentLeft[j++] = false;
            continue;
        }
        // The nearest place ahead where the frames agree again, both counted; what is skipped to reach it is
        // unmatched.
        bool isFound = false;
        // Distance is the sum of both skips. Distance 1 tries a shape added to the current frame,
        // then one removed from the last; one shape replaced by another is found at distance 2,
        // with one skipped on each side.
        for (std::size_t distance = 1; distance <= kLookAhead && !isFound; ++distance) {
            for (std::size_t lastSkip = 0; lastSkip <= distance && !isFound; ++lastSkip) {
                const std::size_t skipped = distance - lastSkip;
                if (i + lastSkip < lastEnd && j + skipped < currentEnd &&
                    last[i + lastSkip] == current[j + skipped]) {
                    // The flags of the matching pair are cleared by the next pass of the outer
                    // loop, not here.
                    i += lastSkip;
                    j += skipped;
                    isFound = true;
                }
            }
        }
        if (!isFound) {
            ++i;
            ++j;
        }
    }
}

} // namespace

DamageListing::DamageListing(engine::Renderer& renderer) : m_renderer(renderer) {
    m_renderer.listShapes(&m_shapes);
}

DamageListing::~DamageListing() {
    // The renderer holds the address of m_shapes, which is about to be destroyed.
    m_renderer.listShapes(nullptr);
}

// Climbs to the root, then writes the names in reverse. An unnamed Sprite with tag 3 under "Lobby"
// gives "Lobby/Sprite#3". Siblings with equal names and tags share a path, and so share a box.
std::string DamageListing::pathOf(const engine::Node& node) {
    std::vector<const engine::Node*> line;
    for (const engine::Node* step = &node; step; step = step->parent()) {
        line.push_back(step);
    }
    std::string path;
    for (auto step = line.rbegin(); step != line.rend(); ++step) {
        const engine::Node& each = **step;
        if (!path.empty()) {
            path += '/';
        }
        path += each.name().empty() ? engine::classNameOf(each) : each.name();
        if (each.tag() != engine::kNoTag) {
            path += '#' + std::to_string(each.tag());
        }
    }
    return path;
}

std::vector<DamageListing::Change> DamageListing::frameDrawn() {
    Frame current{m_shapes, {}};
    std::map<const engine::Node*, std::string> paths;
    for (const Renderer::ListedShape& shape : current.shapes) {
        auto [known, isNew] = paths.try_emplace(shape.node);
        if (isNew) {
            known->second = shape.node ? pathOf(*shape.node) : "(no node)";
        }
        // Kept as text because the next call needs this frame's paths when the nodes may be gone.
        current.paths.push_back(known->second);
    }
    std::vector<bool> lastLeft;
    std::vector<bool> currentLeft;
    unmatched(m_last.shapes, current.shapes, lastLeft, currentLeft);
    std::map<std::string, Renderer::Viewport> boxes;
    // Both frames count, so a shape that moved damages the place it left as well as the place it
    // reached.
    for (const auto& [frame, left] : {std::pair{&m_last, &lastLeft}, std::pair{&current, &currentLeft}}) {
        for (std::size_t index = 0; index < frame->shapes.size(); ++index) {
            if ((*left)[index]) {
                Renderer::Viewport& box = boxes[frame->paths[index]];
                box = united(box, frame->shapes[index].reach);
            }
        }
    }
    std::vector<Change> changes;
    for (const auto& [path, box] : boxes) {
        if (box.width > 0 && box.height > 0) {
            changes.push_back({path, box});
        }
    }
    std::ranges::sort(changes, [](const Change& a, const Change& b) { return a.pixels() > b.pixels(); });
    // Only now may the old frame go, as the matching and the boxes read it.
    m_last = std::move(current);
    return changes;
}

void DamageTally::add(const std::vector<DamageListing::Change>& changes) {
    for (const DamageListing::Change& change : changes) {
        Row& row = m_rows[change.path];
        row.path = change.path;
        // Counts frames only if each call passes the changes of one frame, where a path occurs
        // once.
        ++row.frames;
        row.pixels += change.pixels();
    }
}

std::vector<DamageTally::Row> DamageTally::rows() const {
    std::vector<Row> rows;
    rows.reserve(m_rows.size());
    for (const auto& [path, row] : m_rows) {
        rows.push_back(row);
    }
    std::ranges::sort(rows, [](const Row& a, const Row& b) { return a.pixels > b.pixels; });
    return rows;
}
