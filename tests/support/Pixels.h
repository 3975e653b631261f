// What the screen draws, read back, for the tests of how a screen looks.
#pragma once

#include "engine/render/Offscreen.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A surface the size of the window, to draw the whole scene on; none when the machine cannot draw.
inline std::unique_ptr<engine::Offscreen> openWindowSurface() {
    const engine::Size world = engine::visibleSize();
    return engine::Offscreen::open({static_cast<int>(world.width), static_cast<int>(world.height)});
}

/// The whole scene as it stands, drawn on `surface` and read back.
inline engine::Image drawScene(engine::Offscreen& surface) {
    surface.render([](engine::Renderer& renderer) { engine::director().draw(renderer); });
    return surface.pixels();
}

/// The size in pixels that `label`'s letters are drawn at: its height per line, through every scale above it,
/// over the line height of the pack's fonts, a tenth more than their size.
inline float letterPixels(const engine::Label& label) {
    const engine::Vec2 foot = label.toWorld({0, 0});
    const engine::Vec2 head = label.toWorld({0, label.height()});
    const auto lines = 1 + std::ranges::count(label.text(), '\n');
    return std::hypot(head.x - foot.x, head.y - foot.y) / static_cast<float>(lines) / 1.1f;
}

/// The smallest size in pixels at which a word on screen still reads.
inline constexpr float kLegibleSize = 12;

/// Of `labels`, those shown with words in them, each checked to be drawn at `kLegibleSize` pixels or more (a
/// failure names the label and its text): the words for the test to count and look at further.
inline std::vector<const engine::Label*> expectEachWordLegible(const std::vector<engine::Label*>& labels) {
    std::vector<const engine::Label*> words;
    for (const engine::Label* label : labels) {
        if (label->isShown() && !label->text().empty()) {
            words.push_back(label);
            EXPECT_GE(letterPixels(*label), kLegibleSize) << label->name() << " " << label->text();
        }
    }
    return words;
}

/// The rows of `picture` that hold a stretch of the clear black wider than a picture's dark outline: a screen
/// that does not reach across the window, at its sides or between what stands there.
inline int rowsLeftBare(const engine::Image& picture) {
    constexpr int kStretch = 12;
    int rows = 0;
    for (int row = 0; row < picture.height(); ++row) {
        int run = 0;
        for (int column = 0; column < picture.width() && run < kStretch; ++column) {
            const engine::Color seen = picture.pixel(column, row);
            run = seen.r + seen.g + seen.b == 0 ? run + 1 : 0;
        }
        rows += run >= kStretch ? 1 : 0;
    }
    return rows;
}

/// Checks that the whole scene as it stands, drawn, leaves no row bare at the window's sides or between what
/// stands there; the test is skipped where the machine cannot draw. For the end of a test.
inline void expectNoRowLeftBare() {
    const auto surface = openWindowSurface();
    if (!surface) {
        GTEST_SKIP() << "this machine cannot draw";
    }
    EXPECT_EQ(rowsLeftBare(drawScene(*surface)), 0);
}

/// Whether the text of `label` can be seen on screen: the scene is drawn with `one` and then with `other` in
/// it, and the pixels of the place that either text takes are compared. Text under an opaque cover shows
/// neither. Nothing when the machine cannot draw.
inline std::optional<bool> textShowsThrough(engine::Label& label, std::string_view one,
                                            std::string_view other) {
    const auto surface = openWindowSurface();
    if (!surface) {
        return std::nullopt;
    }
    const engine::Size world = engine::visibleSize();
    const std::string kept = label.text();
    float left = world.width, bottom = world.height, right = 0, top = 0;
    const auto drawWith = [&](std::string_view text) {
        label.setText(text);
        const engine::Rect shown = label.worldBounds();
        left = std::min(left, shown.minX());
        bottom = std::min(bottom, shown.minY());
        right = std::max(right, shown.maxX());
        top = std::max(top, shown.maxY());
        return drawScene(*surface);
    };
    const engine::Image first = drawWith(one);
    const engine::Image second = drawWith(other);
    label.setText(kept);
    for (int y = static_cast<int>(bottom); y < static_cast<int>(top); ++y) {
        const int row = first.height() - 1 - y;
        for (int column = static_cast<int>(left); column < static_cast<int>(right); ++column) {
            if (first.pixel(column, row) != second.pixel(column, row)) {
                return true;
            }
        }
    }
    return false;
}
