// Stands in for all of the game's servers on one loopback port: it serves the pack's downloads and answers
// the calls of Routes.h. Tests also read what it received, and make it misbehave.
#pragma once

#include "tools/standin/Routes.h"

#include <memory>
#include <vector>

namespace standin {

/// Every operation is safe from any thread.
class Server {
public:
    struct Options {
        std::string contentFolder{}; ///< The pack's server/ folder.
        std::string dataFolder{};    ///< Where saves and used codes are kept; in memory only when empty.
        std::string apiSalt{};       ///< When given, calls that must be signed are checked against it.
        bool keepsRequests = false;
        std::string certificateFile{}; ///< With `keyFile`, makes it speak HTTPS.
        std::string keyFile{};
        /// What an archive served with dates (see `datedCopy`) is dated from; the system's clock when 0.
        std::int64_t datedFrom = 0;
        /// The folder in which its scratch folder for those copies is made; TMPDIR when empty.
        std::string scratchParent{};
    };

    enum class Fault {
        None,
        Fail,    ///< Status 500.
        Stall,   ///< No answer until the fault is lifted or the server stops.
        Rubbish, ///< Status 200 with bytes that are no JSON, table or archive.
        /// Status 200 with well-formed answers that carry one hostile value each (`hostileRoutes`): a
        /// restored save, a gift code's amounts, mail and the quest lottery's prize, out of range; a paid
        /// gift code's drop refused, which leaves it unused; mail sent again after it was collected, under
        /// the welcome mail's id, and with a text longer than an inbox keeps; friends lists with friends that
        /// no network lists; and a quest's tickets refused. Every other call is answered as usual.
        Hostile,
        /// Status 200 with the usual answer, a download's too, cut short, as a connection dropped behind a
        /// proxy leaves it; what the call did stays done. Where each is cut is drawn from its path, so that
        /// the same requests get the same answers.
        Cut,
        /// No answer until the fault is lifted, then the usual one, as a slow network gives it late; none
        /// when the server stops first.
        Hold,
        /// Status 200 with the usual answer sent in small pieces without its length, a piece every few
        /// hundredths of a second, as a slow network behind a streaming proxy gives it. Counted among the
        /// stalled requests while it trickles, so that the driver steps time meanwhile.
        Trickle,
    };

    /// Null when it cannot listen.
    static std::unique_ptr<Server> start(Options options);

    explicit Server(Options options);
    /// Stops, and joins its threads.
    ~Server();

    /// Such as "http://127.0.0.1:40123".
    const std::string& origin() const;

    /// The requests so far whose path starts with `prefix`, oldest first.
    std::vector<Request> requests(std::string_view prefix = {}) const;
    /// The reports, events and purchase records so far whose "type" is this one.
    std::vector<engine::Json> reports(std::string_view type) const;
    void forgetRequests();

    /// Applies to every path that starts with `prefix`, in place of the earlier fault.
    void setFault(Fault fault, std::string prefix = {});
    /// How many requests a stall is holding. Those that lifting it lets go are no longer counted, even before
    /// they are answered, so that the driver waits for their answers again; a stall laid again before their
    /// workers wake holds them no more.
    int stalledCount() const;
    /// The same requests, by the marks that their client gave their transfers (`engine::Http::kMarkHeader`;
    /// 0 for none), so that the driver can tell which of its own requests are held. A request that its client
    /// gave up on may still be held, under a mark that the client no longer waits on.
    std::vector<std::uint64_t> stalledMarks() const;
    /// Lets go of the requests that a stall holds now, whose client is gone, so that they hold none of the
    /// server's workers; they count no more.
    void abandonStalled();
    /// Answers a path, a download's too, in place of the usual handler.
    void answer(const std::string& path, Handler handler);
    void answer(const std::string& path, Reply reply);

    /// Called with every reply, the downloads' too (with the file's bytes as the body), just before it is
    /// sent; it may change any of it. Runs on the server's workers, several at once.
    using ReplyChange = std::function<void(const Request&, Reply&)>;
    void changeReplies(ReplyChange change);
    /// Called with every request as it arrives, before the server looks at it or its fault: a test delays
    /// requests here. Runs on the server's workers, several at once.
    using Arrival = std::function<void(const Request&)>;
    void onArrival(Arrival arrival);

private:
    class Host;
    std::unique_ptr<Host> m_host;
};

} // namespace standin
