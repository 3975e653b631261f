#include "lines/DrawLineLayer.h"

#include "lines/AaLines.h"
#include "state/DataCenter.h"
#include "util/SafeMath.h"

namespace {

constexpr float kHalfWidth = 3.5f;
constexpr std::array kPictures{"Orchard_line_color_green.png",       "Orchard_line_color_lightblue.png",
                               "Orchard_line_color_yellow.png",      "Orchard_line_color_darkred.png",
                               "Orchard_line_color_lightpurple.png", "Orchard_line_color_darkblue.png",
                               "Orchard_line_color_darkpurple.png",  "Orchard_line_red.png"};

} // namespace

const char* DrawLineLayer::pictureFor(int colourNumber) {
    return kPictures[SafeMath::wrap(colourNumber, kPictures.size())];
}

bool DrawLineLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    auto* line = engine::create<AaLines>(pictureFor(DataCenter::SharedDataCenter()->getLineColorNum()));
    for (std::size_t reel = 1; reel < m_drawLinePos.size(); ++reel) {
        line->extrudeLine(m_drawLinePos[reel - 1], m_drawLinePos[reel], kHalfWidth);
    }
    addChild(line);
    return true;
}
