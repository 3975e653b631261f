#pragma once

#include <string>

/// The reports about the player's record that start-up, leaving and quitting send to the log server.
namespace PlayerReports {

void reportLogin();
void reportLogout();
/// Sends the whole user record if any of its values is out of range. `position` says who noticed.
void reportRecordIfInconsistent(const std::string& position);

} // namespace PlayerReports
