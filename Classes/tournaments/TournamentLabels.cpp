/*
 * Writes amounts and times into labels, and builds table rows piece by piece: makeRow creates the
 * row, then addIcon and addText put children on it.
 */
#include "tournaments/TournamentLabels.h"

#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Sprite.h"
#include "state/DataCenter.h"

namespace TournamentLabels {

void showAmount(engine::Label& label, std::int64_t amount, std::span<const ScaleStep> steps) {
    label.setText(DataCenter::changeNumToString(amount));
    // The first step reached wins, so steps must be listed from the largest down. In ascending
    // order a step from zero would catch every amount.
    for (const ScaleStep& step : steps) {
        if (amount >= step.from) {
            label.setScale(step.scale);
            return;
        }
    }
}

void showTimeLeft(engine::Label& label, std::string_view time) {
    const bool connected = DataCenter::SharedDataCenter()->tournament.networkReachable;
    // Text, scale and colour are set on both paths, so a returning network undoes the red, smaller
    // look.
    label.setText(connected ? time : "Disconnected");
    label.setScale(connected ? 1 : 0.6f);
    label.setColor(connected ? engine::Color{255, 255, 255} : engine::Color{255, 0, 0});
}

engine::Node* makeRow(std::string_view artwork, float artworkY) {
    constexpr float kMargin = 10;
    auto* row = engine::create<engine::Node>();
    row->setSize(kRowSize);
    row->add<engine::Sprite>("Orchard_tournament_line_1.png")->setAnchor({0, 0});
    auto* picture = row->add<engine::Sprite>(artwork);
    // Anchored at the middle of its left edge, so artworkY is the height of the picture's centre.
    picture->setAnchor({0, 0.5f});
    picture->setPosition(kMargin, artworkY);
    return row;
}

void addIcon(engine::Node& row, std::string_view picture, engine::Vec2 centre) {
    row.add<engine::Sprite>(picture)->setPosition(centre);
}

// The label is returned so that the caller can style it further.
engine::BitmapLabel* addText(engine::Node& row, std::string_view text, engine::Vec2 left) {
    auto* label = row.add<engine::BitmapLabel>(text, "font_vip_1.fnt");
    label->setAnchor({0, 0.5f});
    label->setPosition(left);
    return label;
}

} // namespace TournamentLabels
