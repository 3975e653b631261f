/*
 * Looks for the content's file at each call and falls back to what the engine can draw by itself,
 * so that callers get a node in both cases.
 */
#include "platform/desktop/Dress.h"

#include "engine/io/Files.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/TextLabel.h"

namespace dress {

bool has(const char* file) {
    return engine::Files::shared().exists(file);
}

engine::Label* lettering(const std::string& text, const char* font, float fontSize) {
    if (has(font)) {
        // The bitmap font comes at its own size: `fontSize` counts for the system font only.
        return engine::create<engine::BitmapLabel>(text, font, 0, engine::Align::Center);
    }
    return engine::create<engine::TextLabel>(text, "", fontSize);
}

engine::Node* face(const char* picture, engine::Color color, engine::Size size) {
    if (has(picture)) {
        return engine::create<engine::NineSlice>(picture, size);
    }
    return engine::create<engine::ColorLayer>(color, size);
}

} // namespace dress
