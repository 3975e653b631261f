#pragma once

#include <string>

/// Keeps `TournamentFields::networkReachable` up to date, from a thread that resolves a host name at once and
/// then every five seconds, until the run ends.
namespace NetworkWatch {

/// An empty name never resolves.
void start(std::string host);

} // namespace NetworkWatch
