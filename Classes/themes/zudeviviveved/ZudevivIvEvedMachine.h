#pragma once

struct MachineRow;

/// ZudevivIvEved's row.
const MachineRow& zudevivIvEvedRow();
