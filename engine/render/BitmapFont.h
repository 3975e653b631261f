#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <unordered_map>

namespace engine {

struct BitmapGlyph {
    Texture* texture = nullptr;
    /// Pixels from the texture's top left.
    Rect source;
    /// Rightward from the pen, and downward from the top of the line.
    Vec2 offset;
    float advance = 0;
};

/// A font in the BMFont text format.
class BitmapFont : public Object {
public:
    /// Parsed once for each file, and again only when the file or its pages that the name finds change. Null,
    /// and a content fault, when it or its pictures are missing or corrupt.
    static BitmapFont* load(std::string_view name);

    float lineHeight() const { return m_lineHeight; }
    /// Null for a character that the font lacks.
    const BitmapGlyph* glyph(char32_t code) const;
    float kerning(char32_t first, char32_t second) const;
    /// The pictures of its pages, by number.
    const std::map<int, RefPtr<Texture>>& pages() const { return m_pages; }

private:
    bool parse(std::string_view text, const std::string& folder);
    /// A page's picture: beside the font, or else wherever the name finds it.
    Texture* findPage(const std::string& file) const;
    /// Whether each page's name still finds the picture that it found.
    bool pagesStillFound() const;

    float m_lineHeight = 0;
    /// The folder of the font's file, ending in '/'.
    std::string m_folder;
    std::map<int, std::string> m_pageFiles;
    std::map<int, RefPtr<Texture>> m_pages;
    std::unordered_map<char32_t, BitmapGlyph> m_glyphs;
    std::map<std::pair<char32_t, char32_t>, float> m_kerning;
};

} // namespace engine
