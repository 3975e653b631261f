#pragma once

struct MachineRow;

/// ZizedArora's row.
const MachineRow& zizedAroraRow();
