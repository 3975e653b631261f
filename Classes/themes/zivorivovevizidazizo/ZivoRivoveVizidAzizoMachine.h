#pragma once

struct MachineRow;

/// ZivoRivoveVizidAzizo's row.
const MachineRow& zivoRivoveVizidAzizoRow();
