/*
 * Runs one thread that looks up a host name again and again and writes the outcome to a shared
 * atomic flag. The Registry owns the worker, and the thread works on it by reference, so the
 * worker must outlive the thread.
 */
#include "tournaments/NetworkWatch.h"

#include "engine/core/BackgroundWork.h"
#include "engine/core/Registry.h"
#include "state/DataCenter.h"

#include <netdb.h>

#include <condition_variable>
#include <thread>

namespace NetworkWatch {
namespace {

constexpr std::chrono::seconds kInterval{5};

bool resolves(const std::string& host) {
    addrinfo* found = nullptr;
    if (host.empty() || getaddrinfo(host.c_str(), nullptr, nullptr, &found) != 0) {
        return false;
    }
    freeaddrinfo(found);
    return true;
}

struct Worker {
    std::atomic<bool>& reachable = DataCenter::SharedDataCenter()->tournament.networkReachable;
    std::atomic<bool> hasAnswered = false;
    engine::BackgroundWork work{"network watch", [this] { return hasAnswered.load(); }};
    // Declared last so that it is destroyed first: its destructor requests a stop and joins while
    // the members that watch uses still exist.
    std::jthread thread;

    void watch(const std::stop_token& stop, const std::string& host) {
        std::mutex mutex;
        std::condition_variable_any sleeper;
        std::unique_lock lock(mutex);
        while (!stop.stop_requested()) {
            reachable = resolves(host);
            hasAnswered = true;
            // The condition is never true, so only the timeout or a stop request ends the sleep.
            sleeper.wait_for(lock, stop, kInterval, [] { return false; });
        }
    }
};

} // namespace

void start(std::string host) {
    Worker& worker = engine::Registry::emplace<Worker>();
    worker.thread = std::jthread(
        [&worker, host = std::move(host)](const std::stop_token& stop) { worker.watch(stop, host); });
}

} // namespace NetworkWatch
