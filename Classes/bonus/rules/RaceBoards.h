#pragma once

#include "bonus/rules/RaceRound.h"

/// The prizes of the race games, by race and place: their screens pay them, and the return-to-player run
/// plays them.
namespace RaceBoards {

inline const RaceRules kIce{{{
    {3.5f, 3.0f, 2.5f, 2.0f, 1.5f, 1.0f},
    {4.0f, 3.5f, 3.0f, 2.5f, 2.0f, 1.5f},
    {4.5f, 4.0f, 3.5f, 3.0f, 2.5f, 2.0f},
    {6.0f, 5.0f, 4.5f, 4.0f, 3.5f, 3.0f},
}}};

inline const RaceRules kKangaroo{{{
    {2.5f, 2.0f, 1.5f, 1.0f, 0.5f},
    {3.0f, 2.5f, 2.0f, 1.5f, 1.0f},
    {3.5f, 3.0f, 2.5f, 2.0f, 1.5f},
    {4.0f, 3.5f, 3.0f, 2.5f, 2.0f},
}}};

} // namespace RaceBoards
