/*
 * Loads a TMX map and draws its tile layers. TiledMap::init hands the map to a TmxReader, which
 * fills in the dimensions, then the tile sets, then the layers, and stops at the first part that
 * fails. Each layer must hold exactly one number for each cell, and tileAt and draw index the
 * tiles on the strength of that check. A tile number carries three flip flags above a 29-bit id;
 * id 0 is an empty cell, and other ids belong to the tile set with the highest firstId not above
 * them.
 */
#include "engine/scene/TiledMap.h"

#include "engine/core/Log.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <charconv>
#include <tinyxml2.h>

namespace engine {
namespace {

using tinyxml2::XMLElement;

constexpr std::uint32_t kFlipX = 1u << 31;
constexpr std::uint32_t kFlipY = 1u << 30;
constexpr std::uint32_t kFlipDiagonal = 1u << 29;
constexpr std::uint32_t kTileId = kFlipDiagonal - 1;
// Keeps columns times rows at 1048576 or less, well inside an int, so the cell arithmetic can't
// overflow.
constexpr int kLongestSide = 1024;

std::string attribute(const XMLElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? value : "";
}

// A null parent gives an empty list, which lets callers pass on the result of FirstChildElement
// unchecked.
std::vector<const XMLElement*> childrenNamed(const XMLElement* parent, const char* name) {
    std::vector<const XMLElement*> found;
    for (auto* child = parent ? parent->FirstChildElement(name) : nullptr; child;
         child = child->NextSiblingElement(name)) {
        found.push_back(child);
    }
    return found;
}

Json propertiesOf(const XMLElement& element) {
    Json properties = Json::object();
    for (const XMLElement* property : childrenNamed(element.FirstChildElement("properties"), "property")) {
        properties.set(attribute(*property, "name"), attribute(*property, "value"));
    }
    return properties;
}

// The element belongs to document, which must outlive every use of it. A missing file is parsed as
// empty text, which tinyxml2 reports as an error, so it ends in null like a corrupt one.
const XMLElement* readRoot(tinyxml2::XMLDocument& document, std::string_view file, const char* name) {
    const std::string text = Files::shared().readOptional(file).value_or("");
    return document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS
               ? document.FirstChildElement(name)
               : nullptr;
}

// Gives the raw numbers, flip flags included. Data that can't be read comes out short or empty
// rather than as an error; readLayer catches that by the count.
std::vector<std::uint32_t> tilesOf(const XMLElement& data) {
    const std::string_view text = data.GetText() ? data.GetText() : "";
    const std::string encoding = attribute(data, "encoding");
    std::vector<std::uint32_t> tiles;
    if (encoding == "csv") {
        for (std::size_t at = 0; (at = text.find_first_of("0123456789", at)) != std::string_view::npos;) {
            // emplace_back adds a 0 for from_chars to fill, and it stays 0 if the number is too
            // large for 32 bits. When no comma follows, at becomes npos and the next search ends
            // the loop.
            std::from_chars(text.data() + at, text.data() + text.size(), tiles.emplace_back());
            at = text.find(',', at);
        }
    } else if (encoding == "base64") {
        const std::string packed = decodeBase64(text);
        const std::string bytes =
            attribute(data, "compression").empty() ? packed : inflated(packed).value_or("");
        // Resizing sets the numbers to 0, which the |= below relies on. One to three spare bytes
        // at the end are dropped.
        tiles.resize(bytes.size() / sizeof(std::uint32_t));
        for (std::size_t i = 0; i < tiles.size() * sizeof(std::uint32_t); ++i) {
            // Puts the bytes together lowest first, whatever the byte order of the machine: 03 00
            // 00 80 becomes 0x80000003, tile 3 with kFlipX.
            tiles[i / 4] |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << 8 * (i % 4);
        }
    } else {
        for (const XMLElement* tile : childrenNamed(&data, "tile")) {
            tiles.push_back(tile->UnsignedAttribute("gid"));
        }
    }
    return tiles;
}

} // namespace

/// Fills a map from its file.
class TmxReader {
public:
    TmxReader(TiledMap& map, std::string_view file) : m_map(map), m_file(file) {}

    // On false the map may be left partly filled.
    bool read() {
        tinyxml2::XMLDocument document;
        const XMLElement* root = readRoot(document, m_file, "map");
        if (!root) {
            return false;
        }
        m_map.m_columns = root->IntAttribute("width");
        m_map.m_rows = root->IntAttribute("height");
        m_map.m_tileSize = {root->IntAttribute("tilewidth"), root->IntAttribute("tileheight")};
        m_map.m_properties = propertiesOf(*root);
        const auto [shorter, longer] = std::minmax(m_map.m_columns, m_map.m_rows);
        // The dimensions are tested first, because readLayer multiplies them and counts on a
        // positive product. Tile sets are kept in file order, which the search in drawTile needs
        // to be ascending by firstId.
        return shorter > 0 && longer <= kLongestSide && !m_map.m_tileSize.isEmpty() &&
               std::ranges::all_of(childrenNamed(root, "tileset"),
                                   [this](auto* set) { return readTileSet(*set); }) &&
               std::ranges::all_of(childrenNamed(root, "layer"),
                                   [this](auto* layer) { return readLayer(*layer); });
    }

private:
    bool readTileSet(const XMLElement& reference) {
        const std::string source = attribute(reference, "source");
        // Pictures are found relative to the file that names them, so for an external tile set
        // that is its own folder, not the map's.
        const std::string file = source.empty() ? m_file : Files::folderOf(m_file) + source;
        // Declared out here because element may point into it until the end of the method.
        tinyxml2::XMLDocument external;
        const XMLElement* element = source.empty() ? &reference : readRoot(external, file, "tileset");
        if (!element) {
            return false;
        }
        // The first id comes from the map's own element even for an external tile set, since it
        // depends on the map; the rest comes from the element that describes the set.
        TiledMap::TileSet set{
            .firstId = reference.UnsignedAttribute("firstgid", 1),
            .tileSize = {element->IntAttribute("tilewidth"), element->IntAttribute("tileheight")},
            .margin = static_cast<float>(element->UnsignedAttribute("margin")),
            .spacing = static_cast<float>(element->UnsignedAttribute("spacing"))};
        if (const XMLElement* image = element->FirstChildElement("image")) {
            set.texture = TextureCache::get().load(Files::folderOf(file) + attribute(*image, "source"));
        }
        for (const XMLElement* tile : childrenNamed(element, "tile")) {
            // Tile ids inside a set count from 0, while properties are looked up by the map-wide
            // id: with firstId 101, tile 4 is stored under "105".
            m_map.m_tileProperties.set(std::to_string(set.firstId + tile->UnsignedAttribute("id")),
                                       propertiesOf(*tile));
        }
        // A set without an image is kept with a null texture, and drawTile skips its tiles.
        m_map.m_tileSets.push_back(set);
        return !set.tileSize.isEmpty();
    }

    bool readLayer(const XMLElement& element) {
        const XMLElement* data = element.FirstChildElement("data");
        const float opacity = element.FloatAttribute("opacity", 1);
        m_map.m_layers.push_back(
            {.name = attribute(element, "name"),
             .visible = element.IntAttribute("visible", 1) != 0,
             .opacity = opacity > 0 ? static_cast<int>(kOpaque * std::min(opacity, 1.0f)) : 0,
             .tiles = data ? tilesOf(*data) : std::vector<std::uint32_t>()});
        // The product is above 0 here, so a layer without data fails too. Code that changes tiles
        // through TiledMap::layer must keep this count.
        return std::ssize(m_map.m_layers.back().tiles) == m_map.m_columns * m_map.m_rows;
    }

    TiledMap& m_map;
    std::string m_file;
};

bool TiledMap::init(std::string_view file) {
    if (!TmxReader(*this, file).read()) {
        log::fault("Missing or corrupt map: {}", file);
        return false;
    }
    setSize(
        {m_tileSize.width * static_cast<float>(m_columns), m_tileSize.height * static_cast<float>(m_rows)});
    return true;
}

TiledMap::TileLayer* TiledMap::layer(std::string_view name) {
    const auto found = std::ranges::find(m_layers, name, &TileLayer::name);
    return found == m_layers.end() ? nullptr : &*found;
}

int TiledMap::tileAt(std::string_view layer, int column, int row) const {
    const auto found = std::ranges::find(m_layers, layer, &TileLayer::name);
    if (found == m_layers.end() || column < 0 || row < 0 || column >= m_columns || row >= m_rows) {
        return 0;
    }
    // Cells run row by row from the top: with 10 columns, column 3 of row 2 is tile 23. The mask
    // takes off the flip flags, so the result is never negative.
    return static_cast<int>(found->tiles[static_cast<std::size_t>(row * m_columns + column)] & kTileId);
}

void TiledMap::draw(Renderer& renderer, const DrawState& state) {
    for (const TileLayer& layer : m_layers) {
        const DrawState faded{state.transform, state.color * kWhite.withAlpha(layer.opacity)};
        for (int cell = 0; layer.visible && cell < m_columns * m_rows; ++cell) {
            // Rows count down from the top but y grows upwards, so the row is turned over. In a
            // map of 10 columns and 5 rows, cell 23 lies in row 2 and is drawn at height 4 - 2 = 2
            // tiles.
            const Vec2 place{cell % m_columns, m_rows - 1 - cell / m_columns};
            drawTile(renderer, faded, layer.tiles[static_cast<std::size_t>(cell)],
                     {place.x * m_tileSize.width, place.y * m_tileSize.height});
        }
    }
}

void TiledMap::drawTile(Renderer& renderer, const DrawState& state, std::uint32_t tile, Vec2 corner) const {
    const std::uint32_t id = tile & kTileId;
    // Searching from the back finds the last set that starts at or before id.
    const auto set = std::find_if(m_tileSets.rbegin(), m_tileSets.rend(),
                                  [id](const TileSet& candidate) { return candidate.firstId <= id; });
    if (id == 0 || set == m_tileSets.rend() || !set->texture) {
        return;
    }
    const Size size = set->tileSize;
    const Vec2 pitch{size.width + set->spacing, size.height + set->spacing};
    // The last tile of a row has no spacing after it, so one spacing is added to make the width a
    // whole number of pitches. With tiles of 32, margin 1 and spacing 2, a texture 136 wide gives
    // 136 / 34 = 4 per row, and the sixth tile starts at (35, 35).
    const float usableWidth = set->texture->size().width - 2 * set->margin + set->spacing;
    // At least 1, because the next line divides by it.
    const auto perRow = static_cast<std::uint32_t>(std::max(1.0f, usableWidth / pitch.x));
    const Vec2 cell{(id - set->firstId) % perRow, (id - set->firstId) / perRow};
    const Vec2 source{set->margin + cell.x * pitch.x, set->margin + cell.y * pitch.y};
    // The id lies below the last whole row of the picture, so there is nothing to draw.
    if (source.y + size.height > set->texture->size().height) {
        return;
    }
    const auto vertex = [&](bool right, bool top) {
        // Finds which corner of the picture belongs to this corner of the cell. Texture y grows
        // downwards, hence == for the vertical axis where the horizontal one has !=.
        Vec2 unit{right != ((tile & kFlipX) != 0), top == ((tile & kFlipY) != 0)};
        // The swap must come after the two flips, because this works backwards from screen to
        // picture. With kFlipX and kFlipDiagonal, the top left of the cell shows the bottom left
        // of the picture, a quarter turn clockwise.
        if (tile & kFlipDiagonal) {
            std::swap(unit.x, unit.y);
        }
        // Half a pixel in from the edge, or the neighbouring tile would show as a seam.
        const Vec2 texel{0.5f + unit.x * (size.width - 1), 0.5f + unit.y * (size.height - 1)};
        return MeshVertex{corner + Vec2{right ? size.width : 0, top ? size.height : 0}, source + texel};
    };
    renderer.drawQuad(state, set->texture,
                      {vertex(false, false), vertex(true, false), vertex(false, true), vertex(true, true)});
}

} // namespace engine
