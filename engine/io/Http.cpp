#include "engine/io/Http.h"

#include "engine/core/BackgroundWork.h"
#include "engine/core/Clock.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Registry.h"
#include "engine/io/HttpTransfer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

constexpr int kPollMilliseconds = 1000;
/// Its answers reach the main thread after what the main thread itself posted.
constexpr int kHttpLane = 1;

} // namespace

/// Runs all transfers side by side on one thread. Callbacks never leave the main thread: only ids cross over.
class Http::Worker : public std::enable_shared_from_this<Worker> {
public:
    ~Worker() {
        if (m_multi) {
            m_curl->multiCleanup(m_multi);
        }
    }

    RequestId send(HttpRequest request, Callback callback) {
        const RequestId id = ++m_lastId;
        if (request.mark == 0) {
            request.mark = newMark();
        }
        const std::uint64_t mark = request.mark;
        const bool wantsProgress = static_cast<bool>(request.onProgress);
        m_listeners.emplace(id, Listener{std::move(callback), std::exchange(request.onProgress, {})});
        if (wantsProgress) {
            request.onProgress = [this, id](std::int64_t received, std::int64_t total) {
                {
                    const std::lock_guard lock(m_mutex);
                    m_progress[id] = {{received, total}, m_clock.frame()};
                }
                onMainThread([](Worker& self) { self.handOver(); });
            };
        }
        // Refused without the library, which the worker waits for: the main thread never does.
        if (HttpTransfer::classify(request.url) == HttpTransfer::Address::Refused) {
            answer(id, HttpTransfer(std::move(request)).finish(CURLE_URL_MALFORMAT));
            return id;
        }
        {
            const std::lock_guard lock(m_mutex);
            m_waiting.emplace(id, std::move(request));
            m_marks.emplace(id, mark);
            wakeUp();
        }
        if (!m_thread.joinable()) {
            m_thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
        }
        return id;
    }

    void cancel(RequestId id) {
        if (m_listeners.erase(id) > 0) {
            const std::lock_guard lock(m_mutex);
            m_cancelled.push_back(id);
            wakeUp();
        }
    }

    bool waitUntilIdle(double seconds) {
        std::unique_lock lock(m_mutex);
        const auto isIdle = [this] { return m_marks.empty(); };
        return seconds > 0 ? m_idle.wait_for(lock, std::chrono::duration<double>(seconds), isIdle) : isIdle();
    }

    std::vector<std::uint64_t> unfinished() {
        const std::lock_guard lock(m_mutex);
        std::vector<std::uint64_t> marks;
        std::ranges::transform(m_marks, std::back_inserter(marks),
                               [](const auto& entry) { return entry.second; });
        return marks;
    }

    void stop() {
        if (m_thread.joinable()) {
            m_thread.request_stop();
            {
                const std::lock_guard lock(m_mutex);
                wakeUp();
            }
            m_thread.join();
        }
    }

private:
    using Transfers = std::map<RequestId, std::unique_ptr<HttpTransfer>>;

    /// With the frame that was under way when it arrived.
    template <class T>
    struct Arrived {
        T value;
        std::int64_t frame;
    };

    struct Listener {
        Callback onDone;
        std::function<void(std::int64_t, std::int64_t)> onProgress;
    };

    /// Under the lock.
    void wakeUp() {
        if (m_multi) {
            m_curl->multiWakeup(m_multi);
        }
        m_ordered.notify_one();
    }

    void run(const std::stop_token& stop) {
        const CurlFunctions* curl = HttpTransfer::curl();
        {
            const std::lock_guard lock(m_mutex);
            m_curl = curl;
            m_multi = curl ? curl->multiInit() : nullptr;
        }
        while (!stop.stop_requested()) {
            takeOrders();
            if (!m_multi) {
                // Without the library every request is answered as it is taken.
                std::unique_lock lock(m_mutex);
                m_ordered.wait(lock, stop, [this] { return !m_waiting.empty() || !m_cancelled.empty(); });
                continue;
            }
            int active = 0;
            m_curl->multiPerform(m_multi, &active);
            collectFinished();
            m_curl->multiPoll(m_multi, nullptr, 0, kPollMilliseconds, nullptr);
        }
        while (!m_running.empty()) {
            retire(m_running.begin());
        }
    }

    void takeOrders() {
        std::unique_lock lock(m_mutex);
        std::map<RequestId, HttpRequest> fresh = std::exchange(m_waiting, {});
        const std::vector<RequestId> cancelled = std::exchange(m_cancelled, {});
        lock.unlock();

        for (auto& [id, request] : fresh) {
            auto transfer = std::make_unique<HttpTransfer>(std::move(request));
            if (!transfer->handle() || !m_multi) {
                answer(id, transfer->finish(transfer->handle() ? CURLE_FAILED_INIT : CURLE_URL_MALFORMAT));
                forget(id);
                continue;
            }
            m_curl->multiAddHandle(m_multi, transfer->handle());
            m_running.emplace(id, std::move(transfer));
        }
        for (const RequestId id : cancelled) {
            if (const auto found = m_running.find(id); found != m_running.end()) {
                retire(found);
            }
        }
    }

    void collectFinished() {
        int left = 0;
        while (const CURLMsg* message = m_curl->multiInfoRead(m_multi, &left)) {
            const auto found = std::ranges::find(m_running, message->easy_handle,
                                                 [](const auto& entry) { return entry.second->handle(); });
            if (message->msg == CURLMSG_DONE && found != m_running.end()) {
                answer(found->first, found->second->finish(message->data.result));
                retire(found);
            }
        }
    }

    void retire(Transfers::iterator transfer) {
        const RequestId id = transfer->first;
        m_curl->multiRemoveHandle(m_multi, transfer->second->handle());
        m_running.erase(transfer);
        forget(id);
    }

    void forget(RequestId id) {
        const std::lock_guard lock(m_mutex);
        m_marks.erase(id);
        m_idle.notify_all();
    }

    /// Answers and the latest progress wait together and are handed over in the order of their requests,
    /// whichever finished first, a request's progress before its answer, so that what arrives between two
    /// frames is taken in one order however the network ran. What arrives while a frame runs waits for the
    /// next: a request that the frame itself sends is answered then, however soon the server replies.
    void answer(RequestId id, HttpResponse response) {
        {
            const std::lock_guard lock(m_mutex);
            m_answered.emplace(id, Arrived<HttpResponse>{std::move(response), m_clock.frame()});
        }
        onMainThread([](Worker& self) { self.handOver(); });
    }

    void handOver() {
        std::unique_lock lock(m_mutex);
        const std::int64_t frame = m_clock.frame();
        const std::map<RequestId, HttpResponse> answered = takeEarlier(m_answered, frame);
        const std::map<RequestId, std::pair<std::int64_t, std::int64_t>> progress =
            takeEarlier(m_progress, frame);
        // What came after the frame began, as the answer to what its input sent, is handed over by the next.
        const bool isLeft = !m_answered.empty() || !m_progress.empty();
        lock.unlock();
        if (isLeft) {
            onMainThread([](Worker& self) { self.handOver(); });
        }
        std::vector<RequestId> ids;
        std::ranges::transform(progress, std::back_inserter(ids),
                               [](const auto& entry) { return entry.first; });
        std::ranges::transform(answered, std::back_inserter(ids),
                               [](const auto& entry) { return entry.first; });
        std::ranges::sort(ids);
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        for (const RequestId id : ids) {
            if (const auto moved = progress.find(id); moved != progress.end()) {
                reportProgress(id, moved->second.first, moved->second.second);
            }
            if (const auto done = answered.find(id); done != answered.end()) {
                const auto listener = m_listeners.extract(id);
                if (listener && listener.mapped().onDone) {
                    listener.mapped().onDone(done->second);
                }
            }
        }
    }

    /// What arrived before `frame`, under the lock.
    template <class T>
    static std::map<RequestId, T> takeEarlier(std::map<RequestId, Arrived<T>>& waiting, std::int64_t frame) {
        std::map<RequestId, T> taken;
        for (auto entry = waiting.begin(); entry != waiting.end();) {
            if (entry->second.frame < frame) {
                taken.emplace(entry->first, std::move(entry->second.value));
                entry = waiting.erase(entry);
            } else {
                ++entry;
            }
        }
        return taken;
    }

    void reportProgress(RequestId id, std::int64_t received, std::int64_t total) {
        if (const auto found = m_listeners.find(id); found != m_listeners.end()) {
            // A copy, since the listener may cancel its own request.
            const auto onProgress = found->second.onProgress;
            onProgress(received, total);
        }
    }

    void onMainThread(std::function<void(Worker&)> work) {
        m_mainQueue.post(
            [weak = weak_from_this(), work = std::move(work)] {
                if (const auto self = weak.lock()) {
                    work(*self);
                }
            },
            kHttpLane);
    }

    MainQueue& m_mainQueue = MainQueue::get();
    const Clock& m_clock = Clock::get();
    /// Set by the worker as it starts, once the library is open, under the lock; null without it.
    const CurlFunctions* m_curl = nullptr;
    CURLM* m_multi = nullptr;

    // The main thread's.
    RequestId m_lastId = 0;
    std::map<RequestId, Listener> m_listeners;

    // The worker thread's.
    Transfers m_running;

    std::mutex m_mutex;
    std::condition_variable m_idle;
    /// For a worker without the library, which has nothing to poll.
    std::condition_variable_any m_ordered;
    std::map<RequestId, HttpRequest> m_waiting;
    std::map<RequestId, Arrived<HttpResponse>> m_answered;
    std::map<RequestId, Arrived<std::pair<std::int64_t, std::int64_t>>> m_progress;
    std::vector<RequestId> m_cancelled;
    /// Of the requests sent and not yet finished or cancelled.
    std::map<RequestId, std::uint64_t> m_marks;

    BackgroundWork m_work{"http", [this] { return waitUntilIdle(0); }, [this] { return unfinished(); }};
    std::jthread m_thread;
};

Http& Http::shared() {
    return Registry::get<Http>();
}

Http::Http() {
    HttpTransfer::initLibrary();
    m_worker = std::make_shared<Worker>();
}

Http::~Http() {
    m_worker->stop();
}

Http::RequestId Http::send(HttpRequest request, Callback callback) {
    return m_worker->send(std::move(request), std::move(callback));
}

Http::RequestId Http::get(std::string url, Callback callback) {
    return send({.url = std::move(url)}, std::move(callback));
}

Http::RequestId Http::post(std::string url, std::string body, Callback callback) {
    return send({.url = std::move(url), .method = HttpRequest::Method::Post, .body = std::move(body)},
                std::move(callback));
}

void Http::cancel(RequestId id) {
    m_worker->cancel(id);
}

HttpResponse Http::perform(const HttpRequest& request, const std::function<bool()>& isCancelled) {
    HttpTransfer::initLibrary();
    HttpTransfer transfer(request, isCancelled);
    return transfer.finish(transfer.handle() ? HttpTransfer::curl()->easyPerform(transfer.handle())
                                             : CURLE_URL_MALFORMAT);
}

bool Http::isIdle() const {
    return m_worker->waitUntilIdle(0);
}

bool Http::waitUntilIdle(double seconds) {
    return m_worker->waitUntilIdle(seconds);
}

std::uint64_t Http::newMark() {
    // The process's id in the high half, in case two processes share one stand-in.
    static std::atomic<std::uint32_t> last = 0;
    return (static_cast<std::uint64_t>(::getpid()) << 32) | ++last;
}

void Http::keepLoopbackTimeOuts(bool kept) {
    HttpTransfer::keepLoopbackTimeOuts(kept);
}

bool Http::isAllowedAddress(const std::string& url) {
    return HttpTransfer::classify(url) != HttpTransfer::Address::Refused;
}

// All but the unreserved characters, each byte as %XX, so that it needs no library.
std::string Http::escape(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        const bool isUnreserved = (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
                                  (byte >= 'a' && byte <= 'z') ||
                                  std::string_view("-._~").find(character) != std::string_view::npos;
        if (isUnreserved) {
            escaped += character;
        } else {
            escaped += '%';
            escaped += kDigits[byte >> 4];
            escaped += kDigits[byte & 0xF];
        }
    }
    return escaped;
}

} // namespace engine
