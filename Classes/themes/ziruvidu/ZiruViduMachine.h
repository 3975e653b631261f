#pragma once

struct MachineRow;

/// ZiruVidu's row.
const MachineRow& ziruViduRow();
