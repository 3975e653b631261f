/*
 * Splits a winning line into the stretches that may be shown and draws them as one fading picture.
 * The constructor fills m_segments through segmentsOf, and init then hands each stretch to a
 * single AaLines child, so that one fade covers them all. The colour number is read once, in init.
 */
#include "lines/DrawLineLayer.h"

#include "engine/actions/Actions.h"
#include "lines/AaLines.h"
#include "state/DataCenter.h"
#include "util/SafeMath.h"

namespace act = engine::act;

namespace {

/// The line breathes: its glow dims a little and comes back while it is on show.
constexpr float kBreathSeconds = 0.45f;
constexpr int kDimmest = 170;

constexpr std::array kPictures{"Orchard_line_color_green.png",       "Orchard_line_color_lightblue.png",
                               "Orchard_line_color_yellow.png",      "Orchard_line_color_darkred.png",
                               "Orchard_line_color_lightpurple.png", "Orchard_line_color_darkblue.png",
                               "Orchard_line_color_darkpurple.png",  "Orchard_line_red.png"};

} // namespace

const char* DrawLineLayer::pictureFor(int colourNumber) {
    return kPictures[SafeMath::wrap(colourNumber, kPictures.size())];
}

std::vector<DrawLineLayer::Segment> DrawLineLayer::segmentsOf(const LineInfoTag& win) {
    // A cell's y is its reel. With winning cells on reels 0, 1 and 2 of five, only the stretches 0
    // to 1 and 1 to 2 are kept.
    const auto pays = [&win](std::size_t reel) {
        return win.winCells.empty() || std::ranges::any_of(win.winCells, [reel](const MatrixPos& cell) {
                   return cell.y == static_cast<int>(reel);
               });
    };
    std::vector<Segment> segments;
    for (std::size_t reel = 1; reel < win.linePoints.size(); ++reel) {
        if (pays(reel - 1) && pays(reel)) {
            segments.emplace_back(win.linePoints[reel - 1], win.linePoints[reel]);
        }
    }
    return segments;
}

bool DrawLineLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    auto* line = engine::create<AaLines>(pictureFor(DataCenter::SharedDataCenter()->getLineColorNum()));
    for (const auto& [from, to] : m_segments) {
        line->extrudeLine(from, to, kHalfWidth);
    }
    // A breath takes 0.9 seconds: half down to 170, half back to 255. Ending at 255 lets the next
    // round start without a jump.
    line->run(
        act::forever(act::sequence(act::eased(engine::Ease::SineInOut, act::fadeTo(kBreathSeconds, kDimmest)),
                                   act::eased(engine::Ease::SineInOut, act::fadeTo(kBreathSeconds, 255)))));
    addChild(line);
    return true;
}
