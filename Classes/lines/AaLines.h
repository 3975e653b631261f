#pragma once

#include "engine/scene/Mesh.h"

/// A thick straight line with soft edges and round ends, all taken from its picture: the left and right
/// halves are the two caps, and the middle column runs along the body.
class AaLines : public engine::Mesh {
public:
    /// The corners of a segment in pairs across the line: cap, start, end, cap.
    using StickFigure = std::array<Vertex, 8>;

    explicit AaLines(std::string_view pictureFile = "Orchard_line_red.png") : Mesh(pictureFile) {}

    /// Adds a segment that reaches `halfWidth` beyond both points. Two equal points give a dot.
    void extrudeLine(engine::Vec2 from, engine::Vec2 to, float halfWidth);
    static StickFigure outline(engine::Vec2 from, engine::Vec2 to, float halfWidth);
};
