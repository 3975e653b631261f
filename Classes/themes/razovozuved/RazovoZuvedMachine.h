#pragma once

struct MachineRow;

/// RazovoZuved's row.
const MachineRow& razovoZuvedRow();
