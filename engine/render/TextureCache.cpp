#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/io/Files.h"
#include "engine/render/PictureDecoder.h"

namespace engine {
namespace {

/// The pictures decoded before the first frame share the processors with the graphics driver as it starts,
/// and no frame is drawn meanwhile that they would hold up.
constexpr unsigned kWorkersNow = 2;

Image decodeFile(const std::string& path) {
    auto image = Image::decode(Files::readFile(path).value_or(""));
    if (!image) {
        log::fault("Corrupt picture: {}", path);
        return {};
    }
    return std::move(*image);
}

} // namespace

TextureCache& TextureCache::get() {
    return Registry::get<TextureCache>();
}

TextureCache::TextureCache() = default;

TextureCache::~TextureCache() = default;

Texture* TextureCache::load(std::string_view name) {
    Texture* texture = loadOptional(name);
    if (!texture) {
        log::fault("{} picture: {}", Files::shared().exists(name) ? "Corrupt" : "Missing", name);
    }
    return texture;
}

Texture* TextureCache::loadOptional(std::string_view name) {
    return m_byName.get(name, [&] { return open(name); });
}

Texture* TextureCache::open(std::string_view name) {
    const auto path = Files::shared().find(name);
    if (!path) {
        return nullptr;
    }
    auto entry = m_byPath.find(*path);
    if (entry == m_byPath.end()) {
        const auto size = Image::measure(*path);
        if (!size) {
            return nullptr;
        }
        auto* texture =
            create<Texture>(std::string(name), *size, [path = *path] { return decodeFile(path); });
        entry = m_byPath.emplace(*path, texture).first;
    }
    return entry->second;
}

Texture* TextureCache::preload(std::string_view name) {
    Texture* texture = load(name);
    if (texture) {
        preload(*texture);
    }
    return texture;
}

Texture* TextureCache::keepReady(std::string_view name) {
    Texture* texture = preload(name);
    if (texture && std::ranges::find(m_kept, texture, &RefPtr<Texture>::get) == m_kept.end()) {
        m_kept.emplace_back(texture);
        m_keeps.emplace_back(texture);
    }
    return texture;
}

void TextureCache::decodePreloadsNow() {
    for (const auto& preload : takePreloads()) {
        if (preload.texture) {
            if (!m_decodingNow) {
                m_decodingNow = std::make_unique<PictureDecoder>(kWorkersNow, false);
            }
            m_decodingNow->add(*preload.texture);
        }
    }
}

std::optional<DecodedPicture> TextureCache::takeDecodedNow(const Texture& texture) {
    return m_decodingNow ? m_decodingNow->take(texture) : std::nullopt;
}

void TextureCache::endDecodingNow() {
    m_decodingNow.reset();
}

void TextureCache::preload(Texture& texture, bool alsoShrunk) {
    const auto asked =
        std::ranges::find(m_preloads, &texture, [](const Preload& preload) { return preload.texture.get(); });
    if (asked == m_preloads.end()) {
        m_preloads.push_back({WeakPtr<Texture>(&texture), alsoShrunk});
    } else {
        asked->alsoShrunk = asked->alsoShrunk || alsoShrunk;
    }
}

void TextureCache::remove(std::string_view name) {
    m_byName.clear();
    m_byPath.erase(Files::shared().fullPath(name));
}

void TextureCache::removeUnused() {
    m_removed = true;
    m_byName.clear();
    // What was kept ready is mostly still to be shown by the scene that it was kept for, as a transition's
    // spinner turns through its pictures: it stays until the next removal, as a picture that a node holds.
    std::erase_if(m_byPath, [](const auto& entry) { return entry.second->referenceCount() == 1; });
    m_kept.clear();
    m_keeps.clear();
    // Those that something else still holds, as a font's pages or a sheet's picture, would otherwise be put
    // in video memory for a scene that no longer draws them.
    m_preloads.clear();
}

void TextureCache::removeUnused(std::span<const WeakPtr<Texture>> among) {
    const auto erased = std::erase_if(m_byPath, [&](const auto& entry) {
        return entry.second->referenceCount() == 1 &&
               std::ranges::any_of(among, [&](const auto& texture) { return texture.get() == entry.second; });
    });
    if (erased > 0) {
        m_byName.clear();
    }
}

} // namespace engine
