#pragma once

#include "engine/io/ContentCache.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <optional>
#include <span>

namespace engine {

class PictureDecoder;
struct DecodedPicture;

/// One texture for each picture file. A name follows the search paths as they change.
class TextureCache {
public:
    static TextureCache& get();
    TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// Null, and a content fault, when the file is missing or corrupt.
    Texture* load(std::string_view name);
    /// Null without a fault when there is no such file, or it is no picture.
    Texture* loadOptional(std::string_view name);
    /// Also has the pixels made ready with the next frame drawn, rather than when they are first needed.
    Texture* preload(std::string_view name);
    /// Preloads it and keeps it in video memory while nothing draws it, until the scene goes
    /// (`removeUnused`): for the first frame of what a tap opens, which then shows it at once.
    Texture* keepReady(std::string_view name);
    /// The same for a texture in hand; with `alsoShrunk`, its halved copies too, for one that is first drawn
    /// small and grows.
    void preload(Texture& texture, bool alsoShrunk = false);

    /// Has the pictures that `preload` was asked for decoded at once, on worker threads, rather than with the
    /// next frame: a host that makes its window after the launch has the first scene's pictures decoded while
    /// the graphics driver starts. The next frame drawn takes them, and drops those that it did not draw.
    void decodePreloadsNow();

    /// Has the next `load` read the file anew. Nodes keep the texture they have.
    void remove(std::string_view name);
    /// Drops those that no node or frame holds: a scene has gone, and what the next one draws is mostly
    /// new. Those kept ready are let go of, to be dropped by the next removal, and the preloads asked for
    /// and not yet handed to the renderer are forgotten: they were for the scene that went.
    void removeUnused();
    /// Drops those of these that no node or frame holds any more, as the pictures of a scene that has gone
    /// and that nothing after it shows. The others, and all that is kept ready or preloaded, stay.
    void removeUnused(std::span<const WeakPtr<Texture>> among);
    std::size_t count() const { return m_byPath.size(); }

    struct Preload {
        WeakPtr<Texture> texture;
        bool alsoShrunk = false;
    };
    /// For the renderer: what `preload` was asked for since the last call.
    std::vector<Preload> takePreloads() { return std::exchange(m_preloads, {}); }
    /// For the renderer: whether `removeUnused` was called since the last call.
    bool takeRemoval() { return std::exchange(m_removed, false); }
    /// For the renderer: what `keepReady` was asked for since the last call.
    std::vector<WeakPtr<Texture>> takeKeeps() { return std::exchange(m_keeps, {}); }
    /// For the renderer: the pixels that `decodePreloadsNow` had made of this texture, waiting for its
    /// worker; null when it was not asked for, or no worker has begun it.
    std::optional<DecodedPicture> takeDecodedNow(const Texture& texture);
    /// For the renderer, as a frame ends: the pictures decoded now that it did not draw are dropped.
    void endDecodingNow();

private:
    Texture* open(std::string_view name);

    std::map<std::string, RefPtr<Texture>, std::less<>> m_byPath;
    ContentCache<Texture*> m_byName;
    std::vector<WeakPtr<Texture>> m_keeps;
    /// Those that `keepReady` was asked for, held until the scene goes.
    std::vector<RefPtr<Texture>> m_kept;
    std::vector<Preload> m_preloads;
    bool m_removed = false;
    std::unique_ptr<PictureDecoder> m_decodingNow;
};

} // namespace engine
