#pragma once

struct MachineRow;

/// ZivUdo's row.
const MachineRow& zivUdoRow();
