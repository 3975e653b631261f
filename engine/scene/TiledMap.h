#pragma once

#include "engine/io/Json.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// An orthogonal map from a TMX file, anchored at its bottom left: `create<TiledMap>("board.tmx")` gives
/// null, with a content fault, when the file is missing or corrupt. Its visible layers draw behind its
/// children of z-order 0 and up. Tile coordinates count from the top left. Properties are objects of texts.
class TiledMap : public Node {
public:
    struct TileLayer {
        std::string name;
        bool visible = true;
        int opacity = kOpaque;
        /// Row by row, with the flip flags in the top bits.
        std::vector<std::uint32_t> tiles;
    };
    struct TileSet {
        std::uint32_t firstId = 1;
        Size tileSize;
        float margin = 0;
        float spacing = 0;
        RefPtr<Texture> texture;
    };

    using Node::init;
    bool init(std::string_view file);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    Size tileSize() const { return m_tileSize; }
    const Json& properties() const { return m_properties; }

    /// Null when there is none of that name.
    TileLayer* layer(std::string_view name);
    /// 0 for an empty cell, one outside the map, or a layer that is not there.
    int tileAt(std::string_view layer, int column, int row) const;
    /// A null value for a tile without properties.
    const Json& tileProperties(int tileId) const { return m_tileProperties[std::to_string(tileId)]; }

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    friend class TmxReader;

    void drawTile(Renderer& renderer, const DrawState& state, std::uint32_t tile, Vec2 corner) const;

    int m_columns = 0;
    int m_rows = 0;
    Size m_tileSize;
    Json m_properties;
    Json m_tileProperties;
    std::vector<TileSet> m_tileSets;
    std::vector<TileLayer> m_layers;
};

} // namespace engine
