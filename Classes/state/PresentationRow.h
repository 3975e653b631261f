#pragma once

/// What a machine sounds and looks like beyond its layouts: its music, reel sounds and tints. A part of its
/// row (machine/MachineRow.h).
struct PresentationRow {};

/// This part of the row of the machine in play.
const PresentationRow& presentationRow();
