#pragma once

struct MachineRow;

/// VedavoDeduvu's row.
const MachineRow& vedavoDeduvuRow();
