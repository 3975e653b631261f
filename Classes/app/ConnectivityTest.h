#pragma once

/// Finds out, on a worker thread, whether a TCP connection to the reachability host can be opened.
namespace ConnectivityTest {

/// One of these is posted on the main thread for each test.
inline constexpr const char* kMsgOk = "net_connect_ok";
inline constexpr const char* kMsgError = "net_connect_error";

/// Does nothing while a test is running: that one's result serves.
void start();

} // namespace ConnectivityTest
