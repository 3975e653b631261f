#pragma once

#include "engine/scene/Node.h"
#include "state/MatrixPos.h"

#include <functional>
#include <vector>

class ThemeScreen;
class SymbolSpriteUnit;

/// How a machine's big wild throws its wilds; the flight itself is the same on each.
struct WildThrowLook {
    /// The big wild's timeline as it throws (`SymbolSpriteUnit::runAnimation`), and how long before the
    /// wilds leave it.
    int bigWildTimeline = 1;
    float throwAfter = 1;
    /// Played as the big wild throws, this long after it starts; none when empty.
    const char* throwSound = "";
    float throwSoundAfter = 0;
    /// Played once as the wilds leave; none when empty.
    const char* flightSound = "";
    /// What flies: a layout with a particle trail, or the particle alone when the layout is empty; a trail
    /// that flies alone stays where it lands until its sparks have died out.
    const char* flyer = "";
    const char* trail = "";
    float trailScale = 1;
    /// The trail's sparks are sent out this much longer than the flight lasts.
    float trailOutlasts = 0;
    /// The flight to the cell at row 1 of reel 2 takes this long, and each step of row or reel from it a
    /// tenth of a second more.
    float flightSeconds = 0.8f;
    /// Played as each wild lands; none when empty.
    const char* landingSound = "";
    /// The wild laid over a cell, and over one that becomes a wild of more ("%s": the level key).
    const char* wild = "Socre_%s_Wild";
    const char* multipliedWild = "Socre_%s_Wild";
};

/// A big wild throws a wild onto each of a spin's cells along a curve; each lands over its cell's stopped
/// symbol as a row overlay (tag 997, which the reel clears at its next stop) and stands for the cell in the
/// win lines. The queue goes on 1.5 s after the last has landed, at once when there are no cells. Keep it as
/// a member of the screen: `WildThrow m_throw{*this, kLook};`.
class WildThrow {
public:
    static constexpr float kLinesAfterLanding = 1.5f;

    WildThrow(ThemeScreen& screen, const WildThrowLook& look) : m_screen(screen), m_look(look) {}

    /// Throws from `bigWild` onto the cells; those in `multiplied` land as wilds of more. `landed` runs once
    /// the last has landed.
    void start(SymbolSpriteUnit& bigWild, std::vector<MatrixPos> cells, std::vector<MatrixPos> multiplied,
               std::function<void()> landed = {});
    /// Whether wilds are in the air or the queue waits for their landing.
    bool running() const { return m_landed < std::ssize(m_cells); }

private:
    void fly();
    void land(const MatrixPos& cell);

    ThemeScreen& m_screen;
    const WildThrowLook& m_look;
    engine::WeakPtr<SymbolSpriteUnit> m_bigWild;
    std::vector<MatrixPos> m_cells;
    std::vector<MatrixPos> m_multiplied;
    std::function<void()> m_onLanded;
    int m_landed = 0;
};
