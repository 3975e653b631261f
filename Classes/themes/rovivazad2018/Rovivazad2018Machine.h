#pragma once

struct MachineRow;

/// Rovivazad2018's row.
const MachineRow& rovivazad2018Row();
