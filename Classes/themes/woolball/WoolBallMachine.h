#pragma once

struct MachineRow;

/// WoolBall's row.
const MachineRow& woolBallRow();
