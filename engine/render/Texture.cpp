/*
 * Constructs textures that hold a source of pixels, not the pixels' upload.
 */
#include "engine/render/Texture.h"

namespace engine {

Texture::Texture(std::string name, PixelSize size, Source source)
    : m_name(std::move(name)), m_size(size), m_source(std::move(source)) {}

// `m_size` must stay declared before `m_source`: it reads `image` before the move.
Texture::Texture(Image image)
    : m_size{image.width(), image.height()}, m_source([image = std::move(image)] { return image; }) {}

} // namespace engine
