/*
 * Works through a queue of layouts and fonts, filling the caches that their loaders keep. A parsed
 * layout is searched for the files that it names, and those join the end of the same queue, so the
 * work can grow while it runs. Step takes the files in slices between frames, and finish drains
 * the rest, nested files included.
 */
#include "engine/layout/ParseAhead.h"

#include "engine/io/Files.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/render/BitmapFont.h"

namespace engine {
namespace {

constexpr std::string_view kFontExtension = ".fnt";

} // namespace

void ParseAhead::addLayout(std::string_view name) {
    add(name, false);
}

void ParseAhead::addFont(std::string_view name) {
    add(name, true);
}

void ParseAhead::add(std::string_view name, bool isFont) {
    // A name stays in the set after its file is parsed, so layouts that nest each other cannot
    // queue one another without end.
    if (!name.empty() && m_named.emplace(name).second) {
        m_queue.push_back({std::string(name), isFont});
    }
}

bool ParseAhead::step(std::chrono::microseconds budget) {
    const auto start = std::chrono::steady_clock::now();
    do {
        if (m_queue.empty()) {
            return false;
        }
        const File file = std::move(m_queue.front());
        m_queue.pop_front();
        parse(file);
    } while (std::chrono::steady_clock::now() - start < budget);
    return !m_queue.empty();
}

void ParseAhead::finish() {
    while (!m_queue.empty()) {
        const File file = std::move(m_queue.front());
        m_queue.pop_front();
        parse(file);
    }
}

void ParseAhead::parse(const File& file) {
    if (file.isFont) {
        if (Files::shared().exists(file.name)) {
            BitmapFont::load(file.name);
        }
        return;
    }
    // Asking first keeps a missing file from being loaded here, which would raise a content fault.
    const auto document = layoutExists(file.name) ? LayoutDocument::load(file.name) : nullptr;
    if (!document) {
        return;
    }
    // The lambda gets itself as an argument, since it cannot name itself to recurse.
    const auto walk = [this](const auto& self, const NodeSpec& spec) -> void {
        if (spec.type == "layout") {
            addLayout(spec.keys["file"].asString());
        }
        if (spec.type == "scroll") {
            addLayout(spec.keys["container"].asString());
        }
        if (const std::string font = spec.keys["font"].asString(); font.ends_with(kFontExtension)) {
            addFont(font);
        }
        for (const NodeSpec& child : spec.children) {
            self(self, child);
        }
    };
    walk(walk, document->root);
}

} // namespace engine
