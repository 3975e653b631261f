#include "engine/render/TextureStore.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/render/PictureShape.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <chrono>
#include <iterator>

namespace engine {
namespace {

constexpr int kLargestAtlasArea = 640 * 640;
/// Pictures are placed on a page on columns this wide, each as high up as the pictures above it let it.
constexpr int kColumnStep = 8;
constexpr int kBorder = 1;

/// For the texture bound.
void sampleLinearlyToTheEdge() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GLuint newTexture(int width, int height, const Color* pixels) {
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    sampleLinearlyToTheEdge();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return handle;
}

/// One that keeps changing would soon fill the atlas with its old states.
bool sharesAtlas(unsigned revision, int width, int height, int pageSide) {
    return revision == 0 && width * height <= kLargestAtlasArea && std::max(width, height) <= pageSide / 2;
}

/// Repeats the edge pixels outward, so that filtering never reaches a neighbour in the atlas.
Image bordered(const Image& image) {
    Image result(image.width() + 2 * kBorder, image.height() + 2 * kBorder);
    for (int row = 0; row < result.height(); ++row) {
        const Color* source = image.line(std::clamp(row - kBorder, 0, image.height() - 1));
        Color* target = result.line(row);
        target[0] = source[0];
        std::copy_n(source, image.width(), target + kBorder);
        target[result.width() - 1] = source[image.width() - 1];
    }
    return result;
}

} // namespace

TextureStore::TextureStore(std::function<void()> beforeReuse, WrittenTo written)
    : m_beforeReuse(std::move(beforeReuse)), m_written(std::move(written)), m_now(Clock::get().runSeconds()),
      m_unsettledSince(m_now) {
    m_filePages.ranCodeOnce(m_now);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_maxSide);
    m_pageSide = std::min(kPageSide, m_maxSide);
    m_pageMaker = std::make_unique<PageMaker>(m_pageSide);
    // The first frame draws on a page: it is made while the game builds what that frame shows.
    m_pageMaker->order();
}

TextureStore::~TextureStore() {
    for (const auto& residence : m_residences) {
        release(*residence);
        residence->store = nullptr;
    }
    for (const Page& page : m_pages) {
        glDeleteTextures(1, &page.handle);
    }
}

void TextureStore::beginFrame() {
    ++m_frame;
    m_now = Clock::get().runSeconds();
    if (m_unsettledSince && m_now - *m_unsettledSince >= kSettleSeconds) {
        m_unsettledSince.reset();
        m_sceneStarting = false;
        // The pages kept from the last scene that this one has not needed, and those that a few of its
        // pictures hold, as a popup's drawn last while the first pages were full.
        gatherOntoFullerPages();
        dropEmptyPages();
    }
    m_filePages.update(m_now);
}

const TextureSlot& TextureStore::slot(Texture& texture, int level) {
    TextureResidence& residence = residenceOf(texture);
    residence.usedAt = m_now;
    residence.drawnInFrame = m_frame;
    TextureSlot& wanted = residence.levels[static_cast<std::size_t>(level)];
    if (wanted.handle == 0 && !residence.failed) {
        load(texture, residence, level);
    }
    return wanted;
}

void TextureStore::preload(Texture& texture, bool alsoShrunk) {
    TextureResidence& residence = residenceOf(texture);
    residence.wantedBy = m_scene;
    residence.alsoShrunk = residence.alsoShrunk || alsoShrunk;
    if (isWanting(residence)) {
        foresee(texture, residence);
        m_decoder.add(texture, residence.alsoShrunk ? kLevels - 1 : 0);
    }
}

void TextureStore::keep(Texture& texture) {
    TextureResidence& residence = residenceOf(texture);
    residence.kept = true;
    residence.wantedBy = m_scene;
}

bool TextureStore::isWanting(const TextureResidence& residence) {
    return !residence.failed &&
           (residence.levels[0].handle == 0 || (residence.alsoShrunk && residence.levels[1].handle == 0));
}

std::optional<int> TextureStore::nextUpload(const TextureResidence& residence) {
    // The smallest first, since one preloaded with its halved copies is first drawn shrunk.
    for (int level = residence.alsoShrunk ? kLevels - 1 : 0; level >= 0; --level) {
        if (residence.levels[static_cast<std::size_t>(level)].handle == 0) {
            return level;
        }
    }
    return std::nullopt;
}

void TextureStore::uploadDecoded() {
    // Putting a picture in video memory takes the frame's own thread, as the rasteriser copies the pixels:
    // a frame puts in what it can within this, a size of a picture at a time, and leaves the rest to the
    // next, so that a transition goes on playing and the reels go on turning.
    constexpr double kUploadMilliseconds = 4;
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    bool uploaded = false;
    // Those drawn meanwhile were put in video memory then.
    std::erase_if(m_decoded, [](const auto& decoded) { return !decoded.first; });
    for (auto& [texture, decoded] : m_decoded) {
        TextureResidence& residence = residenceOf(*texture);
        const bool isWhole = !decoded.pixels.empty() &&
                             std::max(decoded.pixels.width(), decoded.pixels.height()) <= m_maxSide &&
                             (!residence.alsoShrunk || std::ssize(decoded.halved) == kLevels - 1);
        if (!isWanting(residence)) {
            texture = nullptr;
            continue;
        }
        if (residence.wantedBy != m_scene) {
            // Its scene went before its turn came: put in, it would take room that the next scene needs, with
            // nothing drawing it. Drawn after all, it is put in then.
            m_comingArea = std::max(m_comingArea - std::exchange(residence.foreseenArea, 0.0), 0.0);
            texture = nullptr;
            continue;
        }
        if (!isWhole) {
            // A fault, or halved copies that its worker was not asked for: put in as when drawn.
            load(*texture, residence, residence.alsoShrunk ? 1 : 0, std::move(decoded));
            texture = nullptr;
            continue;
        }
        for (auto level = nextUpload(residence); level; level = nextUpload(residence)) {
            Image& pixels =
                *level == 0 ? decoded.pixels : decoded.halved[static_cast<std::size_t>(*level - 1)].first;
            if (pixels.empty()) {
                // Put in already, and let go of since as the atlas started afresh: made again from the
                // full size.
                load(*texture, residence, *level, std::move(decoded));
                break;
            }
            const double estimate =
                static_cast<double>(pixels.width()) * pixels.height() * m_uploadMillisecondsPerPixel;
            if (uploaded && elapsed() + estimate > kUploadMilliseconds) {
                break;
            }
            const double before = elapsed();
            const std::size_t pagesBefore = m_pages.size();
            put(*texture, residence, *level, pixels,
                *level == 0 ? decoded.shape : decoded.halved[static_cast<std::size_t>(*level - 1)].second);
            residence.usedAt = m_now;
            // Learnt as it goes, since it depends on the processor; a new page's clearing is no measure.
            if (m_pages.size() == pagesBefore) {
                constexpr double kWeight = 0.25;
                m_uploadMillisecondsPerPixel =
                    (1 - kWeight) * m_uploadMillisecondsPerPixel +
                    kWeight * (elapsed() - before) / (static_cast<double>(pixels.width()) * pixels.height());
            }
            uploaded = true;
            if (*level > 0) {
                pixels = Image();
            }
        }
        if (nextUpload(residence)) {
            break;
        }
        texture = nullptr;
    }
    std::erase_if(m_decoded, [](const auto& decoded) { return !decoded.first; });
    auto decoded = m_decoder.takeDecoded();
    m_decodedSinceRelease = m_decodedSinceRelease || !decoded.empty();
    std::ranges::move(decoded, std::back_inserter(m_decoded));
    if (m_decoded.empty() && m_decoder.isIdle()) {
        m_comingArea = 0;
    }
    // The workers' heaps keep the pages of the files and pixels that they made, unless given back once the
    // burst is over; the scene has by then made the rasteriser compile most of what it draws.
    if (m_decodedSinceRelease && m_decoded.empty() && m_decoder.isIdle()) {
        m_decodedSinceRelease = false;
        memory::releaseFreePages();
        m_unsettledSince = m_now;
        m_filePages.ranCodeOnce(m_now);
    }
}

const TextureSlot& TextureStore::white() {
    if (m_white.handle == 0) {
        const TextureSlot pixel = uploadToAtlas(Image(1, 1, kWhite));
        m_white = {pixel.handle, pixel.origin + pixel.step / 2, {}, false};
    }
    return m_white;
}

void TextureStore::collect() {
    // A page made ahead for preloads that have all found room, or for a scene that has settled without it.
    if (m_comingArea == 0 && !m_sceneStarting) {
        m_pageMaker->cancel();
    }
    for (const auto& residence : m_residences) {
        if (residence->fullSize && m_now >= residence->fullSizeUntil) {
            residence->fullSize.reset();
        }
    }
    std::erase_if(m_residences, [this](const auto& residence) {
        const bool orphaned = residence.use_count() == 1;
        if (orphaned) {
            release(*residence);
        }
        return orphaned;
    });
    // Once a second of play is often enough, and leaves most frames without the walk.
    if (m_now - m_idleCheckedAt >= 1) {
        m_idleCheckedAt = m_now;
        releaseIdle();
    }
}

void TextureStore::releaseIdle() {
    bool freedInAtlas = false;
    for (const auto& residence : m_residences) {
        const bool isInVideoMemory =
            std::ranges::any_of(residence->levels, [](const TextureSlot& slot) { return slot.handle != 0; });
        if (!isInVideoMemory || residence->kept || m_now - residence->usedAt < kIdleSeconds) {
            continue;
        }
        freedInAtlas = freedInAtlas ||
                       std::ranges::any_of(residence->levels,
                                           [this](const TextureSlot& slot) { return isPage(slot.handle); });
        release(*residence);
    }
    if (freedInAtlas) {
        gatherOntoFullerPages();
        dropEmptyPages();
    }
}

void TextureStore::gatherOntoFullerPages() {
    if (m_pages.size() < 2) {
        return;
    }
    const auto slotsOn = [this](GLuint page) {
        std::vector<TextureSlot*> slots;
        for (const auto& residence : m_residences) {
            for (TextureSlot& slot : residence->levels) {
                if (slot.handle == page) {
                    slots.push_back(&slot);
                }
            }
        }
        return slots;
    };
    const auto areaOf = [](const std::vector<TextureSlot*>& slots) {
        double area = 0;
        for (const TextureSlot* slot : slots) {
            area += static_cast<double>(slot->onPage.width) * slot->onPage.height;
        }
        return area;
    };
    // The pages that pictures hold, the fullest first; a page left empty goes in any case.
    std::vector<std::pair<double, GLuint>> held;
    for (const Page& page : m_pages) {
        if (const double area = areaOf(slotsOn(page.handle)); area > 0) {
            held.emplace_back(area, page.handle);
        }
    }
    std::ranges::sort(held, std::greater{});
    // The emptiest first, onto the fullest that have room; the fullest itself stays.
    while (held.size() > 1) {
        const GLuint from = held.back().second;
        held.pop_back();
        std::vector<TextureSlot*> moving = slotsOn(from);
        // The tallest first, which packs best, each tried on copies of the other pages: nothing moves unless
        // everything does.
        std::ranges::stable_sort(moving, std::greater{},
                                 [](const TextureSlot* slot) { return slot->onPage.height; });
        std::vector<Page> trial;
        for (const auto& [area, handle] : held) {
            trial.push_back(*std::ranges::find(m_pages, handle, &Page::handle));
        }
        std::vector<Move> moves;
        for (const TextureSlot* slot : moving) {
            std::optional<Move> move;
            for (Page& page : trial) {
                if (const auto area = reserve(page, slot->onPage.width, slot->onPage.height)) {
                    move = Move{slot->onPage, page.handle, *area};
                    break;
                }
            }
            if (!move) {
                break;
            }
            moves.push_back(*move);
        }
        if (moves.size() != moving.size() || !copyFrom(from, moves)) {
            continue;
        }
        for (const Page& tried : trial) {
            std::ranges::find(m_pages, tried.handle, &Page::handle)->skyline = tried.skyline;
        }
        const float step = 1 / static_cast<float>(m_pageSide);
        for (std::size_t index = 0; index < moving.size(); ++index) {
            const Move& move = moves[index];
            TextureSlot& slot = *moving[index];
            slot.handle = move.to;
            slot.origin = Vec2{move.onto.left + kBorder, move.onto.top + kBorder} * step;
            slot.onPage = move.onto;
        }
    }
}

bool TextureStore::copyFrom(GLuint page, std::span<const Move> moves) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    GLuint reading = 0;
    glGenFramebuffers(1, &reading);
    glBindFramebuffer(GL_FRAMEBUFFER, reading);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page, 0);
    const bool canRead = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    const float step = 1 / static_cast<float>(m_pageSide);
    for (const Move& move : canRead ? moves : std::span<const Move>{}) {
        glBindTexture(GL_TEXTURE_2D, move.to);
        // A page's rows lie in the framebuffer as they were put in, the first at the bottom: none is turned.
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, move.onto.left, move.onto.top, move.place.left, move.place.top,
                            move.place.width, move.place.height);
        m_written(move.to, Rect(Vec2{move.onto.left, move.onto.top} * step,
                                Size{move.onto.width, move.onto.height} * step));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    glDeleteFramebuffers(1, &reading);
    return canRead;
}

void TextureStore::dropEmptyPages() {
    const auto isHeld = [this](const Page& page) {
        return std::ranges::any_of(m_residences, [&page](const auto& residence) {
            return std::ranges::any_of(
                residence->levels, [&page](const TextureSlot& slot) { return slot.handle == page.handle; });
        });
    };
    std::erase_if(m_pages, [&](const Page& page) {
        if (isHeld(page)) {
            return false;
        }
        if (m_white.handle == page.handle) {
            m_white = {};
        }
        glDeleteTextures(1, &page.handle);
        return true;
    });
}

std::size_t TextureStore::bytes() const {
    const auto side = static_cast<std::size_t>(m_pageSide);
    std::size_t total = m_pages.size() * side * side * sizeof(Color);
    for (const auto& residence : m_residences) {
        for (const TextureSlot& slot : residence->levels) {
            total += slot.ownBytes;
        }
    }
    return total;
}

TextureResidence& TextureStore::residenceOf(Texture& texture) {
    auto& residence = texture.m_residence;
    if (!residence || residence->store != this || residence->revision != texture.revision()) {
        residence = m_residences.emplace_back(std::make_shared<TextureResidence>());
        residence->store = this;
        residence->revision = texture.revision();
    }
    return *residence;
}

void TextureStore::load(Texture& texture, TextureResidence& residence, int level,
                        std::optional<DecodedPicture> decoded) {
    if (!decoded) {
        decoded = m_decoder.take(texture);
    }
    if (!decoded) {
        decoded = TextureCache::get().takeDecodedNow(texture);
    }
    if (!decoded) {
        // Decoded, and waiting for its turn to be put in video memory.
        const auto waiting =
            std::ranges::find(m_decoded, &texture, [](const auto& ready) { return ready.first.get(); });
        if (waiting != m_decoded.end()) {
            decoded = std::move(waiting->second);
            waiting->first = nullptr;
        }
    }
    std::optional<Image> kept = std::exchange(residence.fullSize, std::nullopt);
    residence.usedAt = m_now;
    m_decodedHere += decoded || kept ? 0 : 1;
    Image image = decoded ? std::move(decoded->pixels) : kept ? std::move(*kept) : texture.pixels();
    residence.failed = image.empty() || std::max(image.width(), image.height()) > m_maxSide;
    if (residence.failed) {
        if (!image.empty()) {
            log::warning("Too large to draw: {}", texture.name());
        }
        return;
    }
    // What shrinks once tends to go on shrinking, so one decoding serves all the smaller levels. One
    // preloaded with its halved copies is shown growing, so it gets its full size from the same decoding.
    const int lastLevel = level == 0 ? 0 : kLevels - 1;
    const bool skipsFullSize = level > 0 && !residence.alsoShrunk && residence.levels[0].handle == 0;
    if (skipsFullSize) {
        // Yet one first drawn shrunk as a popup opens soon grows: these pixels then give its full size.
        residence.fullSize = image;
        residence.fullSizeUntil = m_now + kGrowSeconds;
    }
    for (int current = 0; current <= lastLevel; ++current) {
        // The worker that decoded the picture, if one did, found the shape of each size that it made.
        std::optional<PictureShape> shape;
        if (current == 0) {
            if (decoded) {
                shape = decoded->shape;
            }
        } else if (decoded && std::ssize(decoded->halved) >= current &&
                   !decoded->halved[static_cast<std::size_t>(current - 1)].first.empty()) {
            auto& [pixels, found] = decoded->halved[static_cast<std::size_t>(current - 1)];
            image = std::move(pixels);
            shape = found;
        } else {
            image = image.halved();
            ++m_halvedHere;
        }
        if (residence.levels[static_cast<std::size_t>(current)].handle != 0 ||
            (current == 0 && skipsFullSize)) {
            continue;
        }
        put(texture, residence, current, image, shape ? *shape : PictureShape::of(image, current));
    }
}

void TextureStore::put(const Texture& texture, TextureResidence& residence, int level, const Image& image,
                       const PictureShape& shape) {
    const bool shares = sharesAtlas(texture.revision(), image.width(), image.height(), m_pageSide);
    TextureSlot& slot = residence.levels[static_cast<std::size_t>(level)];
    slot = shares ? uploadToAtlas(image) : uploadAlone(image, shape.opaque);
    if (shares) {
        const double foreseen = std::min(areaTaken(image.width(), image.height()), residence.foreseenArea);
        residence.foreseenArea -= foreseen;
        m_comingArea = std::max(m_comingArea - foreseen, 0.0);
        orderPageIfShort();
    }
    slot.step = slot.step / static_cast<float>(1 << level);
    slot.opaque = shape.opaque;
    slot.opaqueCore = shape.opaqueCore;
    slot.visible = shape.visible;
}

// A handle given back may be given again: what drew from the texture that had it is drawn from new pixels.
GLuint TextureStore::makeTexture(int width, int height, const Color* pixels) const {
    const GLuint handle = newTexture(width, height, pixels);
    m_written(handle, std::nullopt);
    return handle;
}

TextureSlot TextureStore::uploadAlone(const Image& image, bool opaque) const {
    const GLuint handle = makeTexture(image.width(), image.height(), image.line(0));
    TextureSlot slot{handle, {}, {1.0 / image.width(), 1.0 / image.height()}, opaque};
    slot.ownBytes =
        static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()) * sizeof(Color);
    return slot;
}

TextureSlot TextureStore::uploadToAtlas(const Image& image) {
    const Image padded = bordered(image);
    const auto placeOnAPage = [&]() -> std::optional<std::pair<GLuint, PageArea>> {
        for (Page& page : m_pages) {
            if (const auto place = reserve(page, padded.width(), padded.height())) {
                return std::pair{page.handle, *place};
            }
        }
        return std::nullopt;
    };
    auto place = placeOnAPage();
    if (!place && std::ssize(m_pages) < kMostPages) {
        m_pages.push_back({newPage(), {}});
        place = placeOnAPage();
    }
    if (!place) {
        restartAtlas();
        place = placeOnAPage();
    }
    if (!place) {
        return {};
    }
    const auto [handle, at] = *place;
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.left, at.top, padded.width(), padded.height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, padded.line(0));
    const float step = 1 / static_cast<float>(m_pageSide);
    m_written(handle, Rect(Vec2{at.left, at.top} * step, Size{padded.width(), padded.height()} * step));
    TextureSlot slot{handle, Vec2{at.left + kBorder, at.top + kBorder} * step, {step, step}, false};
    slot.onPage = at;
    return slot;
}

GLuint TextureStore::newPage() {
    if (m_pageMaker->hasOrdered()) {
        if (const GLuint handle = m_pageMaker->take()) {
            sampleLinearlyToTheEdge();
            m_written(handle, std::nullopt);
            return handle;
        }
    }
    ++m_pagesMadeInFrame;
    return makeTexture(m_pageSide, m_pageSide, nullptr);
}

void TextureStore::foresee(const Texture& texture, TextureResidence& residence) {
    const PixelSize size = texture.pixelSize();
    double area = 0;
    for (int level = 0; level < (residence.alsoShrunk ? kLevels : 1); ++level) {
        const int width = std::max(size.width >> level, 1);
        const int height = std::max(size.height >> level, 1);
        if (residence.levels[static_cast<std::size_t>(level)].handle == 0 &&
            sharesAtlas(texture.revision(), width, height, m_pageSide)) {
            area += areaTaken(width, height);
        }
    }
    m_comingArea += area - std::exchange(residence.foreseenArea, area);
    orderPageIfShort();
}

void TextureStore::orderPageIfShort() {
    // Packing leaves gaps between pictures of different heights (a celebration's, 1.6 of the 2.1 million
    // pixels left, needed a page), and pictures drawn without a preload take room too.
    constexpr double kPacked = 0.5;
    // A scene that has just started draws many pictures for the first time, mostly without a preload.
    constexpr double kRoomForANewScene = 0.25;
    if (std::ssize(m_pages) >= kMostPages || m_pageMaker->hasOrdered()) {
        return;
    }
    const double room = freeRoom();
    const double page = static_cast<double>(m_pageSide) * m_pageSide;
    if (m_comingArea > kPacked * room || (m_sceneStarting && room < kRoomForANewScene * page)) {
        m_pageMaker->order();
    }
}

double TextureStore::areaTaken(int width, int height) {
    const int columns = (width + 2 * kBorder + kColumnStep - 1) / kColumnStep;
    return static_cast<double>(columns * kColumnStep) * (height + 2 * kBorder);
}

double TextureStore::freeRoom() const {
    double room = 0;
    for (const Page& page : m_pages) {
        if (page.skyline.empty()) {
            room += static_cast<double>(m_pageSide) * m_pageSide;
        }
        for (const int top : page.skyline) {
            room += static_cast<double>(m_pageSide - top) * kColumnStep;
        }
        for (const PageArea& stayed : page.stayed) {
            room -= static_cast<double>(stayed.width) * stayed.height;
        }
    }
    return room;
}

// Wherever the picture can lie highest up on the page, leftmost of those: pictures of every height fill the
// page from the top down, without the gaps that rows of one height leave above shorter ones. Those that
// stayed through a restart are lain below of where they are in the way.
std::optional<PageArea> TextureStore::reserve(Page& page, int width, int height) const {
    auto& skyline = page.skyline;
    if (skyline.empty()) {
        skyline.assign(static_cast<std::size_t>(m_pageSide / kColumnStep), 0);
    }
    const auto columns = static_cast<std::ptrdiff_t>((width + kColumnStep - 1) / kColumnStep);
    std::optional<std::ptrdiff_t> best;
    int bestTop = m_pageSide - height + 1;
    for (std::ptrdiff_t column = 0; column + columns <= std::ssize(skyline); ++column) {
        const auto first = skyline.begin() + column;
        int top = *std::max_element(first, first + columns);
        // The columns that the picture takes, down to its foot, must miss what stayed.
        const PageArea taken{static_cast<int>(column) * kColumnStep, 0,
                             static_cast<int>(columns) * kColumnStep, 0};
        for (bool moved = true; moved && top < bestTop;) {
            moved = false;
            for (const PageArea& stayed : page.stayed) {
                PageArea wanted = taken;
                wanted.top = top;
                wanted.height = height;
                if (wanted.overlaps(stayed)) {
                    top = stayed.top + stayed.height;
                    moved = true;
                }
            }
        }
        if (top < bestTop) {
            best = column;
            bestTop = top;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    std::fill_n(skyline.begin() + *best, columns, bestTop + height);
    return PageArea{static_cast<int>(*best) * kColumnStep, bestTop, width, height};
}

void TextureStore::restartAtlas(const std::function<bool(const TextureResidence&)>& stays) {
    m_beforeReuse();
    // The pages stay made, to be filled again.
    for (Page& page : m_pages) {
        page.skyline.clear();
        page.stayed.clear();
    }
    m_white = {};
    for (const auto& residence : m_residences) {
        const bool staying = stays && stays(*residence);
        for (TextureSlot& slot : residence->levels) {
            const auto page = std::ranges::find(m_pages, slot.handle, &Page::handle);
            if (page == m_pages.end()) {
                continue;
            }
            if (staying) {
                page->stayed.push_back(slot.onPage);
            } else {
                slot = {};
            }
        }
    }
    // The pages that what stayed keeps are filled first, the fullest of them first: the empty ones are then
    // left to go once the next scene has settled, where filling them first would keep every page.
    const auto stayedArea = [](const Page& page) {
        double area = 0;
        for (const PageArea& stayed : page.stayed) {
            area += static_cast<double>(stayed.width) * stayed.height;
        }
        return area;
    };
    std::ranges::stable_sort(m_pages, std::greater{}, stayedArea);
    // A few small pictures, as a spinner's that were put in wherever there was room, would hold a page of
    // their own for the whole of the next scene: they are put back beside the others when next drawn, which
    // decodes little. A page's sixteenth is some seventy pictures of 60 by 60.
    const double fewStayed = static_cast<double>(m_pageSide) * m_pageSide / 16;
    for (auto page = std::next(m_pages.begin(), std::min<std::ptrdiff_t>(1, std::ssize(m_pages)));
         page != m_pages.end(); ++page) {
        if (page->stayed.empty() || stayedArea(*page) >= fewStayed) {
            continue;
        }
        page->stayed.clear();
        for (const auto& residence : m_residences) {
            for (TextureSlot& slot : residence->levels) {
                if (slot.handle == page->handle) {
                    slot = {};
                }
            }
        }
    }
}

void TextureStore::letGoOfAtlas() {
    const auto staysShown = [this](const TextureResidence& residence) {
        return residence.kept || residence.drawnInFrame + 1 >= m_frame;
    };
    if (!m_pages.empty()) {
        // The pages are filled again rather than made anew: making one clears its 16 MB, some milliseconds
        // of the frame's own thread each unless it was made ahead. Those that the next scene leaves empty go
        // once it has settled. What the last frame drew is mostly still shown as the next scene gets ready, a
        // transition's font and spinner among it, and what was kept is about to be.
        restartAtlas(staysShown);
        m_unsettledSince = m_now;
        m_sceneStarting = true;
        m_filePages.ranCodeOnce(m_now);
    }
    for (const auto& residence : m_residences) {
        if (!staysShown(*residence)) {
            release(*residence);
        }
    }
    ++m_scene;
    for (const auto& residence : m_residences) {
        // What was kept ready is shown next, and is put in whenever its turn comes.
        if (residence->kept) {
            residence->wantedBy = m_scene;
        }
        residence->kept = false;
    }
}

bool TextureStore::isPage(GLuint handle) const {
    return std::ranges::any_of(m_pages, [handle](const Page& page) { return page.handle == handle; });
}

void TextureStore::release(TextureResidence& residence) const {
    residence.fullSize.reset();
    for (TextureSlot& slot : residence.levels) {
        if (slot.handle != 0 && !isPage(slot.handle)) {
            glDeleteTextures(1, &slot.handle);
        }
        slot = {};
    }
}

} // namespace engine
