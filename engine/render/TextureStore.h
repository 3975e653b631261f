#pragma once

#include "engine/core/Memory.h"
#include "engine/render/PageMaker.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <span>

namespace engine {

/// A rectangle of an atlas page, in its pixels from the top left.
struct PageArea {
    int left = 0, top = 0, width = 0, height = 0;

    bool overlaps(const PageArea& other) const {
        return left < other.left + other.width && other.left < left + width &&
               top < other.top + other.height && other.top < top + height;
    }
};

/// Where one size of a texture lies in video memory.
struct TextureSlot {
    GLuint handle = 0;
    /// Texture coordinates are `origin` plus `step` for each pixel of the full-size texture.
    Vec2 origin;
    Vec2 step;
    /// Every pixel is opaque.
    bool opaque = false;
    /// A large rectangle, in pixels of the full-size texture from its top left, where drawing with the linear
    /// filter gives opaque colour; empty when there is none worth knowing.
    Rect opaqueCore;
    /// In the same pixels: outside it, drawing gives nothing, since every pixel that the filter reaches there
    /// is fully transparent.
    Rect visible;
    /// The bytes of a texture outside the atlas; none for a place on a page.
    std::size_t ownBytes = 0;
    /// Its place on its page, border included; none outside the atlas.
    PageArea onPage;
};

/// Puts textures into video memory when they are first drawn. Small ones share an atlas of pages, each made
/// when the pages before it are full, up to `kMostPages`; then the atlas starts afresh. Where it can, a page
/// is made ahead of its need on a thread of its own (`PageMaker`): the first as the store is made, the next
/// as preloads ask for more room than the pages have left, or as a scene starts with little left. One that
/// no picture has taken goes once the preloads are done and the scene has settled, and so does one whose
/// pictures then find room on the other pages, which they are moved to. Large ones get a texture each, freed
/// when their `Texture` dies or when the scene that drew them goes. One not drawn for `kIdleSeconds` of play
/// is freed too, and made again from its source when next drawn; a page that no picture then holds goes with
/// it. Private to `Renderer`.
class TextureStore {
public:
    /// Level n is the picture halved n times, for smooth shrinking. Real mipmaps would bleed across the
    /// atlas.
    static constexpr int kLevels = 3;
    /// A page's side. Not a power of two, whose rows would all compete for the same cache lines in a software
    /// rasteriser; small enough that a game which needs little atlas neither waits for a large one to be
    /// cleared nor holds it.
    static constexpr int kPageSide = 2024;
    static constexpr int kMostPages = 4;
    /// A popup's, a feature's or a celebration's pictures, whose scene stays, are mostly shown again much
    /// sooner than this or not for minutes.
    static constexpr double kIdleSeconds = 30;
    /// After a scene has started, or its pictures have all been put in video memory, it has drawn in this
    /// long most of what it shows, and the rasteriser has compiled what that needs: the code that only ran
    /// to start the game or to compile can leave resident memory (`memory::releaseUnwrittenFilePages`). So
    /// it can as long after the rasteriser last compiled for a kind of drawing new to it (`ranCodeOnce`).
    static constexpr double kSettleSeconds = 1;
    /// A picture first drawn shrunk mostly grows to its full size within this, as a popup opens: the pixels
    /// decoded for its halved copies are kept so long, to give it its full size without a second decoding.
    static constexpr double kGrowSeconds = 2;

    /// Told of each write to a texture's pixels in video memory: where, in texture coordinates, or none for
    /// all of it.
    using WrittenTo = std::function<void(GLuint texture, const std::optional<Rect>& area)>;

    /// `beforeReuse` must draw whatever still refers to the atlas.
    TextureStore(std::function<void()> beforeReuse, WrittenTo written);
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;
    ~TextureStore();

    /// Reads the time of play, by which it knows what has not been drawn for a while.
    void beginFrame();
    /// The rasteriser compiled code, for a program or a kind of drawing that it had not drawn with, which
    /// runs once: it leaves resident memory `kSettleSeconds` after the last such frame.
    void ranCodeOnce() { m_filePages.ranCodeOnce(m_now); }
    /// A handle of 0 when the pixels cannot be had.
    const TextureSlot& slot(Texture& texture, int level);
    /// Has the texture's pixels decoded on a worker thread, to be put in video memory by a later
    /// `uploadDecoded` or when it is drawn, whichever comes first; with `alsoShrunk`, its halved copies too.
    /// Asked for by a scene that has gone, it is put in only when drawn.
    void preload(Texture& texture, bool alsoShrunk = false);
    /// Keeps the texture in video memory however long it is not drawn, until `letGoOfAtlas`.
    void keep(Texture& texture);
    /// Puts in video memory the preloaded textures whose pixels are ready.
    void uploadDecoded();
    /// Every coordinate of this one is opaque white.
    const TextureSlot& white();
    /// Frees what belonged to textures that have died, and what has not been drawn for `kIdleSeconds`. Only
    /// between frames: the pictures freed may lie in what the frame has not drawn yet.
    void collect();
    /// Starts the atlas afresh, once a scene has gone and the pictures that it held have mostly died: a page
    /// holds them until then, and the next scene's would need pages of their own. Those still in use are put
    /// back in a page when next drawn. The next scene's pictures fill the pages that hold what stayed first,
    /// which stay in any case, and the empty ones after them. The pages that the next scene leaves empty are
    /// freed `kSettleSeconds` after it starts, or after its pictures were all put in video memory. What
    /// `keep` kept is let go of too. What is on screen, or kept to be shown next, keeps its place: it would
    /// otherwise be decoded again in the frame that draws it next. Only a few small pictures on a page of
    /// their own beside the fullest are put back beside the others when next drawn: they would hold it. The
    /// textures of their own that the last frame did not draw are freed, as a machine's backdrop or a large
    /// font: the next scene mostly draws others, and makes one again from its source if it draws it.
    void letGoOfAtlas();
    int pages() const { return static_cast<int>(m_pages.size()); }
    /// The pages made on the frame's own thread, which cleared each there, since the store was made.
    int pagesMadeInFrame() const { return m_pagesMadeInFrame; }
    /// The pictures whose pixels the frame's own thread has made since the last call, from their source
    /// rather than from a worker's decoding, and the halved copies that it made.
    std::pair<int, int> takeMadeHere() {
        return {std::exchange(m_decodedHere, 0), std::exchange(m_halvedHere, 0)};
    }
    /// The bytes of the pages and of the textures outside the atlas; a page made ahead counts once taken.
    std::size_t bytes() const;

private:
    struct Page {
        GLuint handle = 0;
        /// How far down the page each column of `kColumnStep` pixels is taken, from the top.
        std::vector<int> skyline;
        /// Since the atlas started afresh, the places of the pictures that stayed where they were, which new
        /// ones are put around.
        std::vector<PageArea> stayed;
    };

    TextureResidence& residenceOf(Texture& texture);
    /// Lacks a copy that a preload asked for.
    static bool isWanting(const TextureResidence& residence);
    void load(Texture& texture, TextureResidence& residence, int level,
              std::optional<DecodedPicture> decoded = {});
    /// Puts one size of the texture in video memory.
    void put(const Texture& texture, TextureResidence& residence, int level, const Image& image,
             const PictureShape& shape);
    /// The size of a preloaded texture to put in video memory next, smallest first; none when it has all
    /// that its preload asked for.
    static std::optional<int> nextUpload(const TextureResidence& residence);
    TextureSlot uploadAlone(const Image& image, bool opaque) const;
    TextureSlot uploadToAtlas(const Image& image);
    /// A blank page: the one made ahead, if one was ordered, else one made here.
    GLuint newPage();
    /// Counts the room that a preloaded texture will take of the atlas.
    void foresee(const Texture& texture, TextureResidence& residence);
    /// Orders a page ahead when the preloaded pictures not yet put in need more room than the pages have, or
    /// when a scene that has just started has little left.
    void orderPageIfShort();
    /// The pixels of a page that a picture takes, its border and the rest of its columns included.
    static double areaTaken(int width, int height);
    /// The pixels of the pages below their columns, less those of the pictures that stayed there.
    double freeRoom() const;
    std::optional<PageArea> reserve(Page& page, int width, int height) const;
    /// Those for which `stays` is true keep their places; the pages that hold them come first.
    void restartAtlas(const std::function<bool(const TextureResidence&)>& stays = {});
    bool isPage(GLuint handle) const;
    void release(TextureResidence& residence) const;
    void releaseIdle();
    /// Moves the pictures of the pages held least onto the room that the others have left, where they all
    /// fit, copying their pixels in video memory, so that those pages go with `dropEmptyPages`. The fullest
    /// page stays. What is drawn from a page moved from is drawn from the new place from the next frame.
    void gatherOntoFullerPages();
    /// A picture's place on a page, border included, and the place of its size on another that it moves to.
    struct Move {
        PageArea place;
        GLuint to = 0;
        PageArea onto;
    };
    /// Copies the pixels of each place on the page to where it moves; false, copying nothing, when the page
    /// cannot be read.
    bool copyFrom(GLuint page, std::span<const Move> moves);
    void dropEmptyPages();

    GLuint makeTexture(int width, int height, const Color* pixels) const;

    std::function<void()> m_beforeReuse;
    WrittenTo m_written;
    int m_maxSide = 0;
    int m_pageSide = 0;
    std::vector<Page> m_pages;
    std::unique_ptr<PageMaker> m_pageMaker;
    int m_pagesMadeInFrame = 0;
    /// What the pictures preloaded and not yet put in will take of the atlas (`areaTaken`), until the
    /// preloads are all done.
    double m_comingArea = 0;
    TextureSlot m_white;
    std::vector<std::shared_ptr<TextureResidence>> m_residences;
    PictureDecoder m_decoder;
    /// Decoded, and not yet put in video memory; a null texture's have been.
    std::vector<std::pair<RefPtr<Texture>, DecodedPicture>> m_decoded;
    /// What putting a pixel in video memory takes of the frame's thread, as last seen.
    double m_uploadMillisecondsPerPixel = 4e-6;
    /// Pictures were decoded on the workers since their heaps were last given back.
    bool m_decodedSinceRelease = false;
    /// Seconds of play, as the frame began.
    double m_now = 0;
    /// The frames begun.
    std::uint64_t m_frame = 0;
    /// The scenes that `letGoOfAtlas` saw go.
    unsigned m_scene = 0;
    /// When `releaseIdle` last looked.
    double m_idleCheckedAt = 0;
    /// When the scene started or its pictures were last all put in video memory, until `kSettleSeconds`
    /// later.
    std::optional<double> m_unsettledSince;
    /// The scene started within `kSettleSeconds`, the store's first included: it draws many pictures for
    /// the first time.
    bool m_sceneStarting = true;
    memory::FilePageRelease m_filePages{kSettleSeconds};
    int m_decodedHere = 0;
    int m_halvedHere = 0;
};

struct TextureResidence {
    std::array<TextureSlot, TextureStore::kLevels> levels;
    const TextureStore* store = nullptr;
    unsigned revision = 0;
    bool failed = false;
    /// Stays in video memory while it is not drawn.
    bool kept = false;
    /// Its halved copies are made with it when it is preloaded.
    bool alsoShrunk = false;
    /// Its full size as decoded for its halved copies, until `fullSizeUntil` or until it grows.
    std::optional<Image> fullSize;
    double fullSizeUntil = 0;
    /// Seconds of play when it was last drawn or put in video memory.
    double usedAt = 0;
    /// The frame that last drew it.
    std::uint64_t drawnInFrame = 0;
    /// What its preload foresaw that it will take of the atlas, and it has not yet taken.
    double foreseenArea = 0;
    /// The scene that last preloaded or kept it, counted as `TextureStore::m_scene`: the pictures of one
    /// that has gone are still decoded, as the workers hold them, but not put in unless drawn.
    unsigned wantedBy = 0;
};

} // namespace engine
