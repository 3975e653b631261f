#include "app/ConnectivityTest.h"

#include "engine/core/BackgroundWork.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Notifications.h"
#include "engine/core/Registry.h"
#include "util/AppSettings.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

namespace ConnectivityTest {
namespace {

/// Bounds the connection attempt, and so the wait for the worker when the game ends.
constexpr timeval kConnectTimeOut{.tv_sec = 5, .tv_usec = 0};
/// Its result reaches the main thread after HTTP's answers and the save thread's news of the same frame.
constexpr int kResultLane = 3;

bool check_net(const std::string& host, int port) {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0) {
        engine::log::error("socket: error {}", errno);
        return false;
    }
    // A dotted address is taken as it stands; a name is resolved to its first IPv4 address.
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) {
        engine::log::info("gethostbyname error");
        close(connection);
        return false;
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> address(found, freeaddrinfo);

    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &kConnectTimeOut, sizeof kConnectTimeOut);
    const bool connected = connect(connection, address->ai_addr, address->ai_addrlen) == 0;
    close(connection);
    engine::log::info("{}", connected ? "=====connect ok!=====" : "not connect to internet!");
    return connected;
}

struct Worker {
    engine::MainQueue& mainQueue = engine::MainQueue::get();
    std::atomic<bool> running = false;
    engine::BackgroundWork work{"connectivity test", [this] { return !running; }};
    std::jthread thread;
};

} // namespace

void start() {
    Worker& worker = engine::Registry::get<Worker>();
    if (worker.running.exchange(true)) {
        return;
    }
    const AppSettings& settings = AppSettings::current();
    worker.thread =
        std::jthread([&worker, host = settings.reachabilityHost, port = settings.reachabilityPort] {
            const char* result = check_net(host, port) ? kMsgOk : kMsgError;
            worker.mainQueue.post([result] { engine::post(result); }, kResultLane);
            worker.running = false;
        });
}

} // namespace ConnectivityTest
