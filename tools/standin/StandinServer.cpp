/*
 * Runs an HTTP or HTTPS server on the loopback address that answers from route tables, a content
 * folder or a fault laid on a path prefix. A request passes the arrival hook, then respond, then
 * the reply change, and goes out whole, as a file in pieces, or trickled. Server is a thin front
 * over Host, whose mutex guards the routes, the recorded requests, the fault and the store.
 * Handlers run under that mutex; hooks, downloads and sending do not hold it. Workers parked by a
 * stall wait in a list until setFault or abandonStalled frees them.
 */
#include "tools/standin/StandinServer.h"

#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Plist.h"
#include "util/BaseUtil.h"
#include "util/SafePath.h"

#include <httplib.h>
#include <minizip/zip.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <thread>

using engine::Files;
using engine::Json;
namespace fs = std::filesystem;

namespace standin {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kSignedCalls = "/support/v3/";
constexpr std::size_t kMaxBodyBytes = 1 << 20;
constexpr std::size_t kFilePiece = 64 << 10;
// Appended to the archive's whole name: "a.zip" is dated by "a.zip.dated.json".
constexpr const char* kDatingSuffix = ".dated.json";

// Unscoped, so that a value turns into an int and `return kNotFound;` builds a Reply with that
// status and no body.
enum Status { kOk = 200, kForbidden = 403, kNotFound = 404, kServerError = 500 };

std::unique_ptr<httplib::Server> makeListener(const Server::Options& options) {
    if (options.certificateFile.empty()) {
        return std::make_unique<httplib::Server>();
    }
    return std::make_unique<httplib::SSLServer>(options.certificateFile.c_str(), options.keyFile.c_str());
}

/// What the client named its transfer by; 0 when it did not.
std::uint64_t markOf(const Request& request) {
    const auto header = request.headers.find(engine::Http::kMarkHeader);
    std::uint64_t mark = 0;
    if (header != request.headers.end()) {
        // Text without leading digits, or a number too large, leaves the mark at 0; "12ab" gives
        // 12.
        std::from_chars(header->second.data(), header->second.data() + header->second.size(), mark);
    }
    return mark;
}

/// Serves every connection at once: a thread more whenever all are busy, so that requests held by a stall
/// never keep the next one from being seen, however many a game has under way.
class GrowingPool final : public httplib::TaskQueue {
public:
    // The queue is compared with the idle count after the task is in it. A worker that was
    // notified but has not woken still counts as idle, yet its task is still queued too: with one
    // idle worker, a second task arriving that early sees 2 > 1 and gets a thread of its own.
    void enqueue(std::function<void()> task) override {
        const std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
        if (m_tasks.size() > m_idle) {
            m_threads.emplace_back([this] { work(); });
        } else {
            m_ready.notify_one();
        }
    }

    // The flag is set under the lock, so that no worker can miss it between testing its condition
    // and going to sleep. The joins come after the lock is let go, since the workers need it to
    // finish.
    void shutdown() override {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_ready.notify_all();
        for (std::thread& thread : m_threads) {
            thread.join();
        }
    }

private:
    void work() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            ++m_idle;
            m_ready.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
            --m_idle;
            // Woken with nothing queued means stopping. Tasks still queued at shutdown are
            // therefore run before the workers leave.
            if (m_tasks.empty()) {
                return;
            }
            std::function<void()> task = std::move(m_tasks.front());
            m_tasks.pop_front();
            // A task may be held by a stall for as long as the fault lasts, so it must run without
            // the lock, or nothing could be queued meanwhile.
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<std::function<void()>> m_tasks;
    std::vector<std::thread> m_threads; ///< Only enqueue adds to it, and only shutdown reads it after that.
    // Workers waiting in work(), under m_mutex. One that runs a task is not counted.
    std::size_t m_idle = 0;
    bool m_stopping = false;
};

// The expected signature is taken over the body's own signature, the salt and the nonce, joined in
// that order. A missing Nonce header counts as empty text; a missing Sign header fails.
bool isSignedWith(const Request& request, const std::string& salt) {
    const auto nonce = request.headers.find("Nonce");
    const auto sign = request.headers.find("Sign");
    const std::string nonceText = nonce == request.headers.end() ? "" : nonce->second;
    return sign != request.headers.end() &&
           sign->second == BaseUtil::getSignString(BaseUtil::getSignString(request.body) + salt + nonceText);
}

} // namespace

class Server::Host {
public:
    // Members are initialised in the order of their declaration, so `options` must stay declared
    // before m_listener, which is made from it.
    explicit Host(Options serverOptions)
        : options(std::move(serverOptions)), m_listener(makeListener(options)) {
        if (!options.contentFolder.ends_with('/')) {
            options.contentFolder += '/';
        }
        if (!options.dataFolder.empty()) {
            m_storeFile = options.dataFolder + "/store.json";
            // A store file that is missing or is not JSON gives a null store to start from.
            m_store = Json::parse(Files::readFile(m_storeFile).value_or("")).value_or(Json());
        }
        // Comes last: from here on workers may call handlers, which need the store loaded and the
        // content folder ending in '/'.
        listen();
    }

    ~Host() {
        // Parked workers must be let go first: the listener's thread ends only once the pool has
        // joined them all. The scratch folder goes last, as a worker may be sending a copy from it
        // until then.
        setFault(Fault::None, {});
        m_listener->stop();
        if (m_thread.joinable()) {
            m_thread.join();
        }
        if (!m_scratch.empty()) {
            std::error_code error;
            fs::remove_all(m_scratch, error);
        }
    }

    // There is one fault at a time, and a new one replaces the last. Moving a stall from "/me" to
    // "/support/" lets go what waits under "/me"; going from Stall to Hold on the same prefix lets
    // nothing go.
    void setFault(Fault fault, std::string prefix) {
        const std::lock_guard lock(mutex);
        m_fault = fault;
        m_faultPrefix = std::move(prefix);
        // Let go now, not when the worker wakes: a stall laid again before then must not hold them anew.
        for (Held& request : held) {
            request.released = request.released || !holds(faultFor(request.path));
        }
        m_faultChanged.notify_all();
    }

    /// Under the lock.
    void wakeHeld() { m_faultChanged.notify_all(); }

    // Hands out a copy, so that the change runs without the mutex and may itself call Server's
    // methods, which take it.
    ReplyChange changeOfReplies() {
        const std::lock_guard lock(mutex);
        return replyChange;
    }

    Arrival arrivalHook() {
        const std::lock_guard lock(mutex);
        return arrival;
    }

    Options options;
    // Written once, before the listener's thread starts, and so read without the lock. Empty when
    // no port could be bound, which Server::start takes as failure.
    std::string origin;

    std::mutex mutex; ///< Guards what follows, and the store.
    Routes routes = allRoutes();
    // Qualified because the member's own name hides the function here.
    const Routes hostileRoutes = standin::hostileRoutes();
    std::vector<Request> received;
    ReplyChange replyChange;
    Arrival arrival;
    // Workers keep an iterator to their entry while they wait or send, so the entries live in a
    // list, where adding or erasing others leaves it valid.
    struct Held {
        std::string path;
        std::uint64_t mark = 0; ///< Its transfer's, from the client.
        bool abandoned = false; ///< Its client is gone.
        bool released = false;  ///< The stall on it was lifted.
    };
    /// The requests that a stall holds, or held until it was lifted a moment ago.
    std::list<Held> held;

    /// The marks of those that the fault still holds for a client: one that is let go counts no more, even
    /// before its worker wakes.
    std::vector<std::uint64_t> stalledMarks() const {
        std::vector<std::uint64_t> marks;
        for (const Held& request : held) {
            if (!request.abandoned && !request.released) {
                marks.push_back(request.mark);
            }
        }
        return marks;
    }

private:
    void listen() {
        // Runs on a pool thread for every GET and POST. The arrival hook comes before the request
        // is recorded or meets a fault, so a hook that waits also delays its showing up in
        // requests().
        const auto serve = [this](const httplib::Request& in, httplib::Response& out) {
            const Request request{in.method,
                                  in.path,
                                  in.body,
                                  {in.headers.begin(), in.headers.end()},
                                  {in.params.begin(), in.params.end()}};
            if (const Arrival delay = arrivalHook()) {
                delay(request);
            }
            Reply reply = respond(request);
            if (const ReplyChange change = changeOfReplies()) {
                // A file is handed over whole, so that the change sees what would be sent.
                if (!reply.path.empty()) {
                    reply.body = Files::readFile(std::exchange(reply.path, {})).value_or("");
                }
                change(request, reply);
            }
            out.status = reply.status;
            // The fault is looked up afresh here, after the reply was made: one changed in the
            // meantime decides how the reply goes out.
            if (trickles(request.path)) {
                trickle(request, std::move(reply), out);
            } else if (reply.path.empty()) {
                out.set_content(reply.body, "application/octet-stream");
            } else {
                sendFile(reply.path, out);
            }
        };
        // The pattern takes any path, which leaves the choice of handler to the route tables.
        m_listener->Get(".*", serve).Post(".*", serve);
        // The listener takes ownership of the pool and deletes it.
        m_listener->new_task_queue = [] { return new GrowingPool(); };
        // An idle connection that was kept alive would hold up stopping.
        m_listener->set_keep_alive_max_count(1).set_tcp_nodelay(true).set_payload_max_length(kMaxBodyBytes);

        // The system picks a free port, so several servers can run side by side.
        const int port = m_listener->bind_to_any_port(kLoopback);
        if (port < 0) {
            return;
        }
        origin =
            fmt::format("{}://{}:{}", options.certificateFile.empty() ? "http" : "https", kLoopback, port);
        m_thread = std::thread([this] { m_listener->listen_after_bind(); });
        // A stop that came before it runs would be lost.
        while (!m_listener->is_running()) {
            std::this_thread::yield();
        }
    }

    // The faults that park a worker before it has a reply. Trickle is not one: its request is
    // listed as held only while its reply goes out.
    static bool holds(Fault fault) { return fault == Fault::Stall || fault == Fault::Hold; }

    bool trickles(const std::string& path) {
        const std::lock_guard lock(mutex);
        return faultFor(path) == Fault::Trickle;
    }

    /// Sends the reply in pieces without its length, and holds the request among the stalled ones until the
    /// last piece has gone or the server stops.
    void trickle(const Request& request, Reply reply, httplib::Response& out) {
        // 200 pieces at 25 ms make about five seconds. The division rounds down, so small bodies
        // take longer: 399 bytes go one at a time, in about ten seconds.
        constexpr int kPieces = 200;
        constexpr auto kPause = std::chrono::milliseconds(25);
        // Shared, because the listener calls the provider after this function has returned.
        auto body = std::make_shared<std::string>(
            reply.path.empty() ? std::move(reply.body) : Files::readFile(reply.path).value_or(""));
        std::list<Held>::iterator hold;
        {
            const std::lock_guard lock(mutex);
            hold = held.insert(held.end(), {request.path, markOf(request)});
        }
        const std::size_t piece = std::max<std::size_t>(body->size() / kPieces, 1);
        out.set_chunked_content_provider(
            "application/octet-stream",
            [this, body, piece, hold, kPause](std::size_t offset, httplib::DataSink& sink) {
                {
                    const std::lock_guard lock(mutex);
                    // Returning false breaks the transfer off, so an abandoned reply ends at its
                    // next piece without its closing chunk.
                    if (hold->abandoned) {
                        return false;
                    }
                }
                if (offset >= body->size()) {
                    sink.done();
                    return true;
                }
                // Sleeps with the lock released, so that slow replies do not hold up other
                // requests.
                std::this_thread::sleep_for(kPause);
                return sink.write(body->data() + offset, std::min(piece, body->size() - offset));
            },
            [this, hold](bool) {
                // Called whether or not the reply went out whole, so the entry is taken off the
                // list once in either case.
                const std::lock_guard lock(mutex);
                held.erase(hold);
            });
    }

    // The caller holds the mutex. The prefix is compared as plain text: "/me" also catches
    // "/menu".
    Fault faultFor(const std::string& path) const {
        return path.starts_with(m_faultPrefix) ? m_fault : Fault::None;
    }

    Reply respond(const Request& request) {
        std::unique_lock lock(mutex);
        // Recorded before the fault acts, so that requests which fail or stall are found by
        // requests() as well.
        if (options.keepsRequests) {
            received.push_back(request);
        }
        switch (const Fault fault = faultFor(request.path)) {
        case Fault::Stall:
        case Fault::Hold: {
            const auto hold = held.insert(held.end(), {request.path, markOf(request)});
            // Waiting gives up the mutex, so other requests and setFault go on. One condition
            // serves all held requests, and each checks its own entry.
            m_faultChanged.wait(lock, [&] { return hold->abandoned || hold->released; });
            // Goes by the fault met on arrival, not the one in force now. Once let go, a Hold is
            // answered as usual and a Stall with 500; an abandoned request gets 500 either way.
            // The entry must be read before it is erased.
            const bool answers = fault == Fault::Hold && !hold->abandoned;
            held.erase(hold);
            if (!answers) {
                return kServerError;
            }
            break;
        }
        case Fault::Fail:
            return kServerError;
        case Fault::Rubbish:
            // The status says success, so only the body shows that something is wrong.
            return {kOk, "PK\x03\x04<html>\xff\xfe{\"a\":[,\n,,\"\r\n../..,-1"};
        case Fault::Hostile:
            // A path without a hostile version falls through to its usual reply.
            if (const Handler* handler = handlerFor(hostileRoutes, request.path)) {
                return call(*handler, request);
            }
            break;
        case Fault::Cut:
            // The handler runs in full before its reply is cut, so what it changed in the store
            // stays changed.
            return cutShort(request.path, usualReply(request, lock));
        case Fault::Trickle: // sent slowly as it goes out
        case Fault::None:
            break;
        }
        return usualReply(request, lock);
    }

    // Tries the signature, then the routes, then the content folder, so a route hides a file of
    // the same path. It may return with the lock released, and callers must not touch guarded
    // state afterwards.
    Reply usualReply(const Request& request, std::unique_lock<std::mutex>& lock) {
        if (request.path.starts_with(kSignedCalls) && !options.apiSalt.empty() &&
            !isSignedWith(request, options.apiSalt)) {
            return kForbidden;
        }
        if (const Handler* handler = handlerFor(routes, request.path)) {
            return call(*handler, request);
        }
        // A download may unpack and pack an archive, which would otherwise keep every other
        // request waiting.
        lock.unlock();
        return download(request.path);
    }

    /// Never whole, and empty only where there was nothing to send.
    static Reply cutShort(const std::string& path, Reply reply) {
        if (!reply.path.empty()) {
            reply.body = Files::readFile(std::exchange(reply.path, {})).value_or("");
        }
        if (!reply.body.empty()) {
            // The remainder is below the size, so at least one byte goes missing: hash 37 and size
            // 10 leave 7 bytes. The length sent is that of the cut body, so the transfer itself
            // looks complete.
            reply.body.resize(std::hash<std::string>()(path) % reply.body.size());
        }
        return reply;
    }

    // The last match is the longest without comparing lengths: each match is the path or a prefix
    // of it, and the map sorts a prefix before what extends it. For "/a/b/c", "/a/" comes before
    // "/a/b/". Null when nothing matches.
    static const Handler* handlerFor(const Routes& table, const std::string& path) {
        const Handler* longest = nullptr;
        for (const auto& [route, handler] : table) {
            if (route == path || (route.ends_with('/') && path.starts_with(route))) {
                longest = &handler;
            }
        }
        return longest;
    }

    // Runs under the mutex, so handlers take turns and the store needs no lock of its own. The
    // store is written only when the handler changed it and there is a data folder. If writing
    // fails the reply becomes 500, but the change stays in memory.
    Reply call(const Handler& handler, const Request& request) {
        const Json before = m_store;
        Context context{m_store, origin, options.contentFolder};
        Reply reply = handler(request, context);
        const bool unsaved = !m_storeFile.empty() && m_store != before;
        return unsaved && !Files::writeFile(m_storeFile, m_store.dump()) ? Reply(kServerError) : reply;
    }

    Reply download(const std::string& path) {
        // Drops the leading '/', as the content folder already ends in one.
        const std::string name = path.empty() ? path : path.substr(1);
        if (!SafePath::isSafeRelativePath(name) || !Files::isFile(options.contentFolder + name)) {
            return kNotFound;
        }
        const std::string file = options.contentFolder + name;
        if (std::optional<std::string> dating = Files::readFile(file + kDatingSuffix)) {
            // Held while the copy is made, so that a second request for the same archive waits for
            // it instead of making another.
            const std::lock_guard lock(m_datingMutex);
            std::string& copy = m_datedCopies[name];
            // Empty means not made yet. A failure leaves it empty, and the next request tries
            // again.
            if (copy.empty()) {
                copy = datedCopy(file, Json::parse(*dating).value_or(Json()));
            }
            return copy.empty() ? Reply(kServerError) : Reply::file(copy);
        }
        return Reply::file(file);
    }

    /// A sample event's archive holds the dates it runs between, but a sample must run whenever it is played.
    /// "NAME.dated.json" beside an archive, {"entry": "doc/a.plist", "format": "%Y.%m.%d,%H:%M:%S", "days":
    /// {"starttime": -1, "endtime": 20}}, has it served with those keys of that property list set to so many
    /// days from today. The copy is made once a run, in a scratch folder.
    std::string datedCopy(const std::string& archive, const Json& dating) {
        if (m_scratch.empty()) {
            const fs::path parent =
                options.scratchParent.empty() ? fs::temp_directory_path() : fs::path(options.scratchParent);
            std::string pattern = (parent / "reelhaven-standin-XXXXXX").string();
            // mkdtemp writes the folder's real name over the X's, so it needs a buffer that it may
            // change.
            m_scratch = ::mkdtemp(pattern.data()) ? pattern + "/" : "";
        }
        const std::string folder = m_scratch + std::to_string(m_datedCopies.size()) + "/";
        const std::string entry = dating["entry"].asString();
        // The scratch folder is tested first: without one, `folder` would be relative to the
        // working directory, and nothing may be made there.
        if (m_scratch.empty() || !SafePath::isSafeRelativePath(entry) || !Files::makeFolders(folder) ||
            !BaseUtil::uncompress(archive, folder)) {
            return {};
        }
        std::optional<Json> config = engine::Plist::parse(Files::readFile(folder + entry).value_or(""));
        if (!config) {
            return {};
        }
        constexpr std::int64_t kDay = 24 * 60 * 60;
        const std::int64_t now = options.datedFrom != 0 ? options.datedFrom : std::time(nullptr);
        // Midnight UTC of the current day. With now = 1,000,000 the remainder is 49,600 and today
        // is 950,400; -1 day gives 864,000, written as 1970.01.11,00:00:00 in the format above,
        // and 20 days give 1970.02.01,00:00:00. A datedFrom other than 0 stands in for the clock,
        // so that the dates can be repeated.
        const std::int64_t today = now - now % kDay;
        for (const auto& [key, days] : dating["days"].members()) {
            const std::time_t time = today + days.asInt() * kDay;
            std::tm utc{};
            gmtime_r(&time, &utc);
            // A formatted date has to fit in 63 characters and its end mark.
            std::array<char, 64> text{};
            std::strftime(text.data(), text.size(), dating["format"].asString().c_str(), &utc);
            config->set(key, Json(std::string(text.data())));
        }
        // ".../1/" is packed into ".../1.zip", beside the folder and not in it, or the archive
        // would be listed among its own contents.
        const std::string copy = folder.substr(0, folder.size() - 1) + ".zip";
        return engine::Plist::write(folder + entry, *config) && zipFolder(folder, copy) ? copy
                                                                                        : std::string();
    }

    static bool zipFolder(const std::string& folder, const std::string& zipPath) {
        zipFile zip = zipOpen(zipPath.c_str(), APPEND_STATUS_CREATE);
        bool written = zip != nullptr;
        // The game unpacks a folder's entry before its files: a folder sorts before what it holds.
        std::vector<fs::path> paths;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            paths.push_back(entry.path());
        }
        std::ranges::sort(paths);
        for (const fs::path& path : paths) {
            const bool isFolder = fs::is_directory(path);
            const std::string name = fs::relative(path, folder).generic_string() + (isFolder ? "/" : "");
            const std::string bytes = isFolder ? "" : Files::readFile(path.string()).value_or("");
            // After the first failure the remaining entries are skipped, as each step runs only if
            // all before it succeeded.
            written = written &&
                      zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                                          Z_DEFLATED, Z_DEFAULT_COMPRESSION) == ZIP_OK &&
                      zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())) == ZIP_OK &&
                      zipCloseFileInZip(zip) == ZIP_OK;
        }
        // Closing comes before the test of `written`, so that the archive is closed even when an
        // entry failed.
        return zip && zipClose(zip, nullptr) == ZIP_OK && written;
    }

    /// In pieces: a machine's archive read whole by each of the workers would leave every worker's share of
    /// the heap megabytes larger, for good.
    static void sendFile(const std::string& path, httplib::Response& out) {
        // The provider outlives this call and must be copyable, which a stream is not; sharing it
        // keeps the file open until the last piece.
        auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
        const std::optional<std::uint64_t> size = Files::fileSize(path);
        if (!*file || !size) {
            out.status = kServerError;
            return;
        }
        out.set_content_provider(static_cast<std::size_t>(*size), "application/octet-stream",
                                 [file](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                     // The listener asks again until the announced size is sent:
                                     // 150,000 bytes go as 65,536, 65,536 and 18,928. Reading
                                     // nothing returns false and ends the transfer, as when the
                                     // file has become shorter since its size was taken.
                                     std::array<char, kFilePiece> piece;
                                     file->seekg(static_cast<std::streamoff>(offset));
                                     file->read(piece.data(),
                                                static_cast<std::streamsize>(std::min(length, piece.size())));
                                     const auto read = static_cast<std::size_t>(file->gcount());
                                     return read > 0 && sink.write(piece.data(), read);
                                 });
    }

    std::unique_ptr<httplib::Server> m_listener;
    std::thread m_thread;
    Json m_store;
    std::string m_storeFile;
    Fault m_fault = Fault::None;
    std::string m_faultPrefix;
    // Waited on with `mutex`. Signalled when the fault changes or held requests are abandoned.
    std::condition_variable m_faultChanged;
    // Apart from `mutex`, so that handlers go on answering while an archive is being dated.
    std::mutex m_datingMutex; ///< Guards what follows.
    std::map<std::string, std::string> m_datedCopies;
    std::string m_scratch;
};

// Null when the server could not bind a port.
std::unique_ptr<Server> Server::start(Options options) {
    auto server = std::make_unique<Server>(std::move(options));
    return server->origin().empty() ? nullptr : std::move(server);
}

Server::Server(Options options) : m_host(std::make_unique<Host>(std::move(options))) {}

// Defined here because Host is a complete type only in this file.
Server::~Server() = default;

const std::string& Server::origin() const {
    return m_host->origin;
}

std::vector<Request> Server::requests(std::string_view prefix) const {
    const std::lock_guard lock(m_host->mutex);
    std::vector<Request> matching;
    std::ranges::copy_if(m_host->received, std::back_inserter(matching),
                         [&](const Request& request) { return request.path.starts_with(prefix); });
    return matching;
}

// Works on the copies that requests() returns, so the bodies are parsed without holding the lock.
std::vector<Json> Server::reports(std::string_view type) const {
    std::vector<Json> matching;
    for (const Request& request : requests()) {
        if (Json report = request.json(); report["type"].asString() == type) {
            matching.push_back(std::move(report));
        }
    }
    return matching;
}

void Server::forgetRequests() {
    const std::lock_guard lock(m_host->mutex);
    m_host->received.clear();
}

void Server::setFault(Fault fault, std::string prefix) {
    m_host->setFault(fault, std::move(prefix));
}

int Server::stalledCount() const {
    return static_cast<int>(stalledMarks().size());
}

std::vector<std::uint64_t> Server::stalledMarks() const {
    const std::lock_guard lock(m_host->mutex);
    return m_host->stalledMarks();
}

// Touches only requests held at this moment; later ones are stalled anew while the fault stands.
// Parked workers wake and reply 500 to clients that are gone.
void Server::abandonStalled() {
    const std::lock_guard lock(m_host->mutex);
    for (auto& request : m_host->held) {
        request.abandoned = true;
    }
    m_host->wakeHeld();
}

// Replaces the path's usual route; under a Hostile fault, a hostile route for it still comes
// first. The handler will run with the mutex held, so it must not call Server methods that take
// it, or it would wait for itself.
void Server::answer(const std::string& path, Handler handler) {
    const std::lock_guard lock(m_host->mutex);
    m_host->routes[path] = std::move(handler);
}

// An empty function turns the change off. A request that has already fetched the former one still
// uses it.
void Server::changeReplies(ReplyChange change) {
    const std::lock_guard lock(m_host->mutex);
    m_host->replyChange = std::move(change);
}

void Server::onArrival(Arrival arrival) {
    const std::lock_guard lock(m_host->mutex);
    m_host->arrival = std::move(arrival);
}

// The reply is kept in the handler, and each request gets a copy of it.
void Server::answer(const std::string& path, Reply reply) {
    answer(path, [reply = std::move(reply)](const Request&, Context&) { return reply; });
}

} // namespace standin
