#include "engine/render/Image.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kPngEnd = "IEND";
constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr std::string_view kJpegEnd = "\xff\xd9";
constexpr std::size_t kPngHeaderBytes = 24;
constexpr std::size_t kTailBytes = 256;
constexpr int kBytesPerPixel = sizeof(Color);

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes) {
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

std::optional<PixelSize> checkedSize(std::string_view widthBytes, std::string_view heightBytes) {
    const std::uint32_t width = bigEndian(widthBytes);
    const std::uint32_t height = bigEndian(heightBytes);
    if (width == 0 || height == 0 || width > Image::kMaxSide || height > Image::kMaxSide) {
        return std::nullopt;
    }
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelSize> jpegSize(std::string_view bytes) {
    // Each segment is 0xff, a marker and a length. The one that starts the frame holds the size.
    for (std::size_t at = kJpegStart.size(); at + 9 <= bytes.size() && bytes[at] == '\xff';) {
        const std::uint32_t marker = bigEndian(bytes.substr(at + 1, 1));
        if (marker >= 0xc0 && marker <= 0xc2) {
            return checkedSize(bytes.substr(at + 7, 2), bytes.substr(at + 5, 2));
        }
        at += 2 + bigEndian(bytes.substr(at + 2, 2));
    }
    return std::nullopt;
}

std::optional<PixelSize> declaredSize(std::string_view bytes) {
    if (bytes.starts_with(kPngStart) && bytes.size() >= kPngHeaderBytes) {
        return checkedSize(bytes.substr(16, 4), bytes.substr(20, 4));
    }
    return bytes.starts_with(kJpegStart) ? jpegSize(bytes) : std::nullopt;
}

std::string readPart(std::ifstream& file, std::uint64_t offset, std::uint64_t length) {
    std::string bytes(length, '\0');
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(bytes.data(), static_cast<std::streamsize>(length));
    return bytes;
}

} // namespace

Image::Image(int width, int height, Color fill)
    : m_width(std::clamp(width, 0, kMaxSide)), m_height(std::clamp(height, 0, kMaxSide)),
      m_pixels(static_cast<std::size_t>(m_width * m_height), premultiplied(fill)) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (!declaredSize(bytes)) {
        return std::nullopt;
    }
    Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                   SDL_FreeSurface);
    // A picture with alpha comes in the one format wanted, and a copy would cost as much as the rest of
    // the decoding after the inflating.
    const bool isWanted = loaded && loaded->format->format == SDL_PIXELFORMAT_RGBA32;
    const Surface straight(
        isWanted ? std::move(loaded)
        : loaded ? Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface)
                 : Surface(nullptr, SDL_FreeSurface));
    if (!straight || straight->w > kMaxSide || straight->h > kMaxSide) {
        return std::nullopt;
    }
    Image image(straight->w, straight->h);
    // SDL premultiplies only this format, but all that matters to it is that alpha is the last byte.
    SDL_PremultiplyAlpha(image.width(), image.height(), SDL_PIXELFORMAT_ARGB8888, straight->pixels,
                         straight->pitch, SDL_PIXELFORMAT_ARGB8888, image.line(0),
                         image.width() * kBytesPerPixel);
    return image;
}

std::optional<PixelSize> Image::measure(const std::string& path) {
    const std::uint64_t length = Files::fileSize(path).value_or(0);
    if (length < kPngHeaderBytes) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    const std::string head = readPart(file, 0, kPngHeaderBytes);
    const std::uint64_t tailLength = std::min<std::uint64_t>(length, kTailBytes);
    const std::string tail = readPart(file, length - tailLength, tailLength);
    const bool isJpeg = head.starts_with(kJpegStart);
    if (tail.find(isJpeg ? kJpegEnd : kPngEnd) == std::string::npos) {
        return std::nullopt;
    }
    return declaredSize(isJpeg ? readPart(file, 0, length) : head);
}

bool Image::savePng(const std::string& path) const {
    Image straight = *this;
    for (Color& pixel : straight.m_pixels) {
        if (pixel.a != 0 && pixel.a != kOpaque) {
            pixel = {pixel.r * 255 / pixel.a, pixel.g * 255 / pixel.a, pixel.b * 255 / pixel.a, pixel.a};
        }
    }
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.line(0), m_width, m_height,
                                                             8 * kBytesPerPixel, m_width * kBytesPerPixel,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    Files::makeFolders(Files::folderOf(path));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        log::error("Cannot write {}: {}", path, IMG_GetError());
        return false;
    }
    return true;
}

bool Image::isOpaque() const {
    return std::all_of(line(0), line(m_height), [](const Color& pixel) { return pixel.a == kOpaque; });
}

Image Image::halved() const {
    Image half((m_width + 1) / 2, (m_height + 1) / 2);
    for (int row = 0; row < half.m_height; ++row) {
        const Color* upper = line(2 * row);
        const Color* lower = line(std::min(2 * row + 1, m_height - 1));
        Color* target = half.line(row);
        for (int left = 0; left < m_width; left += 2) {
            const int right = left + 1 < m_width ? left + 1 : left;
            for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
                const int sum = upper[left].*channel + upper[right].*channel + lower[left].*channel +
                                lower[right].*channel;
                target[left / 2].*channel = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

} // namespace engine
