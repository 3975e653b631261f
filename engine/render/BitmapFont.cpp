/*
 * Reads a font's text line by line into a line height, pages, glyphs and kerning, and keeps the
 * result in the registry's parse cache. The cache's second callback looks each page up again, so a
 * font is also parsed anew when a name leads to another picture. Glyphs point at textures that the
 * font's page map holds.
 */
#include "engine/render/BitmapFont.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/io/ParseCache.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

/// One line of the file: a kind, then `key=value` pairs.
struct Line {
    std::string_view text;

    // Compares the whole first word, so "chars count=95" is not taken for a "char" line.
    bool is(std::string_view kind) const { return text.substr(0, text.find(' ')) == kind; }

    // Gives all that follows the key, not its value alone; the callers stop at the end of a number
    // or quote. The space and '=' bound the key, so "x" does not match "xoffset=".
    std::string_view after(const std::string& key) const {
        const std::string marker = ' ' + key + '=';
        const std::size_t at = text.find(marker);
        return at == std::string_view::npos ? std::string_view("") : text.substr(at + marker.size());
    }
    // A missing or unreadable number gives 0, since from_chars then leaves the value untouched.
    int number(const std::string& key) const {
        const std::string_view rest = after(key);
        int value = 0;
        std::from_chars(rest.data(), rest.data() + rest.size(), value);
        return value;
    }
    char32_t code(const std::string& key) const { return static_cast<char32_t>(number(key)); }
    std::string quoted(const std::string& key) const {
        const std::string_view rest = after(key);
        return rest.starts_with('"') ? std::string(rest.substr(1, rest.find('"', 1) - 1)) : "";
    }
};

} // namespace

BitmapFont* BitmapFont::load(std::string_view name) {
    return Registry::get<ParseCache<RefPtr<BitmapFont>>>().get(
        name,
        [name](const SourceFile* file) -> RefPtr<BitmapFont> {
            auto* font = create<BitmapFont>();
            if (!file || !font->parse(file->bytes, Files::folderOf(file->path))) {
                log::fault("{} font: {}", file ? "Corrupt" : "Missing", name);
                return nullptr;
            }
            return font;
        },
        [](const RefPtr<BitmapFont>& font) { return font->pagesStillFound(); });
}

Texture* BitmapFont::findPage(const std::string& file) const {
    Texture* beside = TextureCache::get().loadOptional(m_folder + file);
    return beside ? beside : TextureCache::get().loadOptional(file);
}

bool BitmapFont::pagesStillFound() const {
    // Comparing addresses is enough, as the font still holds the old texture and no new one can
    // take its place in memory. A page that had no picture matches while it still has none.
    return std::ranges::all_of(m_pageFiles, [this](const auto& page) {
        const auto found = m_pages.find(page.first);
        return found != m_pages.end() && findPage(page.second) == found->second.get();
    });
}

const BitmapGlyph* BitmapFont::glyph(char32_t code) const {
    const auto found = m_glyphs.find(code);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = m_kerning.find({first, second});
    return found == m_kerning.end() ? 0 : found->second;
}

bool BitmapFont::parse(std::string_view text, const std::string& folder) {
    // Set first, because findPage reads it while the pages are parsed.
    m_folder = folder;
    std::size_t promised = 0;
    std::size_t listed = 0;
    while (!text.empty()) {
        const Line line{text.substr(0, text.find('\n'))};
        // The last line may lack its newline, so the step past it is capped at what is left.
        text.remove_prefix(std::min(text.size(), line.text.size() + 1));
        if (line.is("common")) {
            m_lineHeight = static_cast<float>(line.number("lineHeight"));
        } else if (line.is("page")) {
            const int number = line.number("id");
            // The first line for a page number wins; a missing picture is kept as null and fails
            // the font only once a character uses it.
            if (m_pageFiles.try_emplace(number, line.quoted("file")).second) {
                m_pages.try_emplace(number, findPage(m_pageFiles[number]));
            }
        } else if (line.is("chars")) {
            promised = static_cast<std::size_t>(line.number("count"));
        } else if (line.is("char")) {
            // A page not declared before its characters gives null here, so page lines must come
            // first.
            Texture* page = m_pages[line.number("page")];
            if (!page) {
                return false;
            }
            ++listed;
            m_glyphs[line.code("id")] = {
                page,
                {line.number("x"), line.number("y"), line.number("width"), line.number("height")},
                {line.number("xoffset"), line.number("yoffset")},
                static_cast<float>(line.number("xadvance"))};
        } else if (line.is("kerning")) {
            m_kerning[{line.code("first"), line.code("second")}] = static_cast<float>(line.number("amount"));
        }
    }
    // Some font tools count one character too many.
    return m_lineHeight > 0 && listed > 0 && listed + 1 >= promised;
}

} // namespace engine
