#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"

#include <memory>

namespace engine {

struct TextureResidence;

/// A picture of known size, one pixel to the point. Its pixels are fetched only when it is first drawn, so a
/// headless run never decodes anything. Files come from `TextureCache`.
class Texture : public Object {
public:
    using Source = std::function<Image()>;

    /// `source` may be asked more than once, and must give an image of that size or an empty one.
    Texture(std::string name, PixelSize size, Source source);
    explicit Texture(Image image);

    /// The name that it was first asked for by.
    const std::string& name() const { return m_name; }
    Size size() const { return {m_size.width, m_size.height}; }
    PixelSize pixelSize() const { return m_size; }
    Rect rect() const { return {{}, size()}; }
    Image pixels() const { return m_source(); }

    /// Tells the renderer that the source now gives other pixels.
    void markChanged() { ++m_revision; }
    unsigned revision() const { return m_revision; }

private:
    friend class TextureStore;

    std::string m_name;
    PixelSize m_size;
    Source m_source;
    unsigned m_revision = 0;
    std::shared_ptr<TextureResidence> m_residence;
};

} // namespace engine
