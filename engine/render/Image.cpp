/*
 * Turns PNG and JPEG bytes into premultiplied pixels, reads a picture's size without decoding its
 * pixels, and writes pixels out as PNG. Decoding and measuring both go through `declaredSize`,
 * which reads the size from the header and refuses zero or more than `kMaxSide`. In memory the
 * colour is premultiplied; `decode` multiplies alpha in and `savePng` divides it out again, since
 * PNG stores straight colour. The PNG writer builds the whole file in memory with zlib before it
 * opens the output, so a failed compression leaves the path untouched.
 */
#include "engine/render/Image.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <zlib.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kPngEnd = "IEND";
constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr std::string_view kJpegEnd = "\xff\xd9";
// The 8 bytes of the signature, 4 of chunk length, 4 of chunk type, then 4 each of width and
// height: the width starts at 16, the height at 20, and 24 bytes hold both.
constexpr std::size_t kPngHeaderBytes = 24;
constexpr std::size_t kTailBytes = 256;
constexpr int kBytesPerPixel = sizeof(Color);

void appendBigEndian(std::string& to, std::uint32_t value) {
    to += {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
           static_cast<char>(value)};
}

// The cast to unsigned char matters where char is signed: 0xff would otherwise widen to all ones
// and wipe out the bytes before it. The bytes 0x01 0x02 give 1 * 256 + 2 = 258. Up to four bytes
// fit.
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
    // Compared while still unsigned: 0xffffffff is refused as too large here, where as an int it
    // would be -1 and pass the upper limit.
    if (width == 0 || height == 0 || width > Image::kMaxSide || height > Image::kMaxSide) {
        return std::nullopt;
    }
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelSize> jpegSize(std::string_view bytes) {
    // Each segment is 0xff, a marker and a length. The one that starts the frame holds the size.
    for (std::size_t at = kJpegStart.size(); at + 9 <= bytes.size() && bytes[at] == '\xff';) {
        // In a frame segment the marker is followed by two bytes of length, one of sample
        // precision, two of height and two of width, hence height at 5 and width at 7. The loop's
        // `at + 9` keeps all of these inside the bytes.
        const std::uint32_t marker = bigEndian(bytes.substr(at + 1, 1));
        if (marker >= 0xc0 && marker <= 0xc2) {
            return checkedSize(bytes.substr(at + 7, 2), bytes.substr(at + 5, 2));
        }
        // The length counts its own two bytes but not the 0xff and the marker, so those two are
        // added: a segment at 2 with length 16 leads to the next at 20.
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

// Gives exactly `length` bytes; those that could not be read stay zero, so callers can take fixed
// offsets from the result.
std::string readPart(std::ifstream& file, std::uint64_t offset, std::uint64_t length) {
    std::string bytes(length, '\0');
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(bytes.data(), static_cast<std::streamsize>(length));
    return bytes;
}

} // namespace

// Negative sides become 0 and large ones `kMaxSide`, so the product fits an int. The pixels are
// sized from the clamped members, which are declared before them and so are set first.
Image::Image(int width, int height, Color fill)
    : m_width(std::clamp(width, 0, kMaxSide)), m_height(std::clamp(height, 0, kMaxSide)),
      m_pixels(static_cast<std::size_t>(m_width * m_height), premultiplied(fill)) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    // Checked before SDL_image sees the bytes: a header that claims 30000x30000 is turned away
    // before memory is taken for its pixels.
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
    // A failed load or conversion ends here as null. The sides are tested again on the decoded
    // surface, because the constructor below would clamp a larger one and the copy would then run
    // with the wrong size.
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
    // A file shorter than the tail is read from its start; without the minimum, the unsigned
    // offset below would wrap round.
    const std::uint64_t tailLength = std::min<std::uint64_t>(length, kTailBytes);
    const std::string tail = readPart(file, length - tailLength, tailLength);
    const bool isJpeg = head.starts_with(kJpegStart);
    // The end marker is looked for anywhere in the tail, so some bytes after it do no harm, while
    // a file cut off earlier lacks it.
    if (tail.find(isJpeg ? kJpegEnd : kPngEnd) == std::string::npos) {
        return std::nullopt;
    }
    // A PNG's size lies in the head already read. A JPEG's frame segment may come after long
    // segments of other data, so the whole file is read for it.
    return declaredSize(isJpeg ? readPart(file, 0, length) : head);
}

bool Image::savePng(const std::string& path) const {
    // A PNG has one pixel at least: a file without would be written, and no program could read it.
    if (empty()) {
        log::error("Cannot write {}: the picture has no pixels", path);
        return false;
    }
    // Written for speed rather than size: each byte less the one of the pixel to its left, compressed at the
    // fastest level. Screenshots are made by the thousand, and the usual compression cost as much as
    // rendering.
    const std::size_t rowBytes = 1 + static_cast<std::size_t>(m_width) * kBytesPerPixel;
    // Each row takes one byte for its filter and four a pixel: 3 pixels make 13 bytes.
    std::string rows(rowBytes * m_height, '\0');
    for (int row = 0; row < m_height; ++row) {
        char* out = rows.data() + rowBytes * row;
        *out++ = 1; // the row's filter: less the pixel to the left
        // Starts at zero on every row, as the filter demands, so a row's first pixel is stored
        // whole. Differences wrap at 256: 10 after 20 is stored as 246, and a reader adding 20
        // gets 266, which is 10 again.
        Color left{0, 0, 0, 0};
        for (const Color* pixel = line(row); pixel != line(row + 1); ++pixel) {
            Color straight = *pixel;
            // Alpha 0 would divide by zero, and full alpha would change nothing. Otherwise a
            // premultiplied 64 at alpha 128 becomes 64 * 255 / 128 = 127.
            if (straight.a != 0 && straight.a != kOpaque) {
                straight = {straight.r * 255 / straight.a, straight.g * 255 / straight.a,
                            straight.b * 255 / straight.a, straight.a};
            }
            *out++ = static_cast<char>(straight.r - left.r);
            *out++ = static_cast<char>(straight.g - left.g);
            *out++ = static_cast<char>(straight.b - left.b);
            *out++ = static_cast<char>(straight.a - left.a);
            left = straight;
        }
    }
    // `packed` goes in as the room available, the worst case for this input, and comes back as the
    // bytes used, to which the string is then cut.
    uLongf packed = compressBound(rows.size());
    std::string data(packed, '\0');
    if (compress2(reinterpret_cast<Bytef*>(data.data()), &packed, reinterpret_cast<const Bytef*>(rows.data()),
                  rows.size(), Z_BEST_SPEED) != Z_OK) {
        log::error("Cannot compress the picture for {}", path);
        return false;
    }
    data.resize(packed);

    std::string file(kPngStart);
    // Appends length, type, body and checksum. The length counts the body alone, while the
    // checksum covers type and body, which is why `start` is taken after the length.
    const auto chunk = [&file](std::string_view type, std::string_view body) {
        appendBigEndian(file, static_cast<std::uint32_t>(body.size()));
        const std::size_t start = file.size();
        file += type;
        file += body;
        appendBigEndian(
            file, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(file.data() + start),
                                                   static_cast<uInt>(file.size() - start))));
    };
    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(m_width));
    appendBigEndian(header, static_cast<std::uint32_t>(m_height));
    // Eight bits a channel of red, green, blue and alpha; deflated; filtered row by row; not interlaced.
    header += {8, 6, 0, 0, 0};
    chunk("IHDR", header);
    chunk("IDAT", data);
    chunk("IEND", {});

    Files::makeFolders(Files::folderOf(path));
    std::ofstream out(path, std::ios::binary);
    // The flush pushes buffered bytes out while the result can still be tested; a full disk
    // noticed only as the stream closes would go unreported.
    if (!out.write(file.data(), static_cast<std::streamsize>(file.size())) || !out.flush()) {
        log::error("Cannot write {}", path);
        return false;
    }
    return true;
}

// True for an image without pixels.
bool Image::isOpaque() const {
    return std::all_of(line(0), line(m_height), [](const Color& pixel) { return pixel.a == kOpaque; });
}

Image Image::halved() const {
    Image half((m_width + 1) / 2, (m_height + 1) / 2);
    for (int row = 0; row < half.m_height; ++row) {
        const Color* upper = line(2 * row);
        // With an odd height the last row has none below it and is paired with itself; `right`
        // does the same for the last column. A width of 5 gives 3 columns, the last made from
        // column 4 taken twice.
        const Color* lower = line(std::min(2 * row + 1, m_height - 1));
        Color* target = half.line(row);
        for (int left = 0; left < m_width; left += 2) {
            const int right = left + 1 < m_width ? left + 1 : left;
            for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
                const int sum = upper[left].*channel + upper[right].*channel + lower[left].*channel +
                                lower[right].*channel;
                // Adding 2 rounds to nearest: a sum of 7 gives 9 / 4 = 2, not 1. Plain means are
                // right for translucent pixels too, because the colour is premultiplied.
                target[left / 2].*channel = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

} // namespace engine
