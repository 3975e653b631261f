#pragma once

struct MachineRow;

/// DoruZodorUdi's row.
const MachineRow& doruZodorUdiRow();
