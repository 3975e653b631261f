#include "engine/io/Http.h"

#include "tests/support/EngineTest.h"

#include <future>
#include <httplib.h>
#include <unistd.h>

using namespace engine;
using Failure = HttpResponse::Failure;

namespace {

class HttpTest : public EngineTest {
public:
    HttpTest() {
        using httplib::Request, httplib::Response;
        m_server.Post("/echo", [](const Request& request, Response& response) {
            response.set_content(request.get_header_value("X-Mark") + request.body, "text/plain");
        });
        m_server.Get("/stall", [this](const Request&, Response&) { m_released.wait(); });
        m_server.Get("/endless", [](const Request&, Response& response) {
            response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                return sink.write("0123456789", 10);
            });
        });
        m_server.Get("/away", [](const Request&, Response& response) { response.set_redirect("/echo"); });
        m_server.Post("/away",
                      [](const Request&, Response& response) { response.set_redirect("/echo", 307); });
        m_server.set_keep_alive_max_count(1);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) {
            std::this_thread::yield();
        }
    }
    ~HttpTest() override {
        m_release.set_value();
        m_server.stop();
    }

    std::string url(std::string_view path) const {
        return fmt::format("http://127.0.0.1:{}{}", m_port, path);
    }

    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        Http::shared().send(std::move(request), [&](const HttpResponse& response) { answer = response; });
        EXPECT_FALSE(answer) << "answered inside the call";
        step();
        return answer.value();
    }

private:
    std::promise<void> m_release;
    std::shared_future<void> m_released = m_release.get_future();
    httplib::Server m_server;
    int m_port = 0;
    std::jthread m_thread;
};

TEST_F(HttpTest, PostsBytesAndAnswersOnTheNextFrame) {
    const std::string body("a\0b", 3);
    std::int64_t received = 0;
    const HttpResponse response =
        fetch({.url = url("/echo"),
               .method = HttpRequest::Method::Post,
               .body = body,
               .headers = {"X-Mark: !"},
               .tag = "mine",
               .onProgress = [&](std::int64_t now, std::int64_t) { received = now; }});
    EXPECT_TRUE(response.ok());
    EXPECT_EQ(response.body, "!" + body);
    EXPECT_EQ(response.tag, "mine");
    EXPECT_EQ(received, 4);
}

TEST_F(HttpTest, EveryFailureIsReported) {
    EXPECT_EQ(fetch({.url = ""}).failure, Failure::BadAddress);
    EXPECT_EQ(fetch({.url = url("/stall"), .timeoutSeconds = 0.05}).failure, Failure::Timeout);
    EXPECT_EQ(fetch({.url = url("/endless"), .maxBytes = 1000}).failure, Failure::TooLarge);
    EXPECT_EQ(fetch({.url = url("/away")}).failure, Failure::Network) << "followed a redirect to plain HTTP";

    const HttpResponse missing = Http::perform({.url = url("/nothing")});
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.ok());
}

// A token, a signature or a body must not be handed on to whatever host a redirect names.
TEST_F(HttpTest, OnlyAPlainFetchFollowsARedirect) {
    EXPECT_EQ(fetch({.url = url("/away")}).failure, Failure::Network) << "a plain fetch tries to follow";
    const HttpRequest carrying[] = {
        {.url = url("/away"), .method = HttpRequest::Method::Post, .body = "token=EAAB1x"},
        {.url = url("/away"), .headers = {"Sign: 0f3a"}},
    };
    for (const HttpRequest& request : carrying) {
        const HttpResponse response = fetch(request);
        EXPECT_EQ(response.failure, Failure::None) << request.body;
        EXPECT_EQ(response.status, request.body.empty() ? 302 : 307);
        EXPECT_FALSE(response.ok());
    }
}

TEST_F(HttpTest, ACancelledRequestEndsWithoutItsCallback) {
    Http& http = Http::shared();
    const auto id = http.get(url("/stall"), [](const HttpResponse&) { ADD_FAILURE(); });
    EXPECT_FALSE(http.isIdle());
    http.cancel(id);
    EXPECT_TRUE(http.waitUntilIdle(10));
    step();
}

// The network library opens on a worker thread as the game starts: a request sent at once, before it has,
// must be answered as any other. Only a fresh process has not opened it yet.
TEST_F(HttpTest, ARequestSentAsTheLibraryOpensIsAnswered) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const HttpResponse response =
                fetch({.url = url("/echo"), .method = HttpRequest::Method::Post, .body = "x"});
            ::_exit(response.ok() && response.body == "x" ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// Addresses are checked without the network library, which the main thread does not wait for: what libcurl's
// own reading of an address refused stays refused, and what it took is taken, but for the forms marked "read
// apart", which readers take apart differently, or libcurl widens into another host.
TEST(HttpAddressTest, PlainHttpReachesOnlyTheLoopback) {
    const std::pair<const char*, bool> cases[] = {
        {"https://a.example/x", true},
        {"HTTPS://A.example", true},
        {"https://user:secret@a.example:443/p?q=1#f", true},
        {"https://a.example:/", true},
        {"https://b\xC3\xBC"
         "cher.example/\xC3\xBC",
         true},
        {"http://127.0.0.1:80/", true},
        {"Http://127.255.0.9:65535/", true},
        {"http://localhost/", true},
        {"http://localhost?x", true},
        {"http://user:@localhost#x", true},
        {"http://127.0.0.1:8080/path?mail=@a.example", true},
        {"http://[::1]/", true},
        {"https://[::1]:443/", true},

        {"http://a.example/", false},
        {"http://127.0.0.1.a.example/", false},
        {"http://127.0.0.1@a.example/", false},
        {"http://a.example#@127.0.0.1/", false},
        {"http://a.example?@localhost/", false},
        {"http://LOCALHOST/", false},
        {"http://localhost./", false},
        {"http://128.0.0.1/", false},
        {"http://[::ffff:127.0.0.1]/", false},
        {"file://localhost/etc/passwd", false},
        {"ftp://127.0.0.1/", false},
        {"javascript://localhost/", false},
        {"/only/a/path", false},
        {"localhost/x", false},
        {"127.0.0.1:80/x", false},
        {"https:a.example", false},
        {"", false},
        {"http://", false},
        {"https://:80/", false},
        {"https://user@/", false},
        {"http://127.0.0.1:65536/", false},
        {"http://127.0.0.1:8o/", false},
        {"http://127.0.0.1:80:80/", false},
        {"http://[::1/", false},
        {"https://[zz]/", false},
        {"https://a example/", false},
        {"https://a!.example/", false},
        {"https://a@b@c.example/", false},
        {"http://127.0.0.1/a b", false},
        {"https://a.example/\n", false},
        {"http://127.0.0.1\\@a.example/", false},

        // Read apart.
        {"http://a.example\\@127.0.0.1/", false},
        {"http:/127.0.0.1/", false},
        {"http:///127.0.0.1/", false},
        {"https:///a.example", false},
        {"http://127.1/", false},
        {"http://2130706433/", false},
        {"http://0x7f.0.0.1/", false},
        {"http://0177.0.0.1/", false},
        {"http://[::1%25lo]/", false},
        {"http://[0:0::1]/", false},
        {"https://a%41.example/", false},
    };
    for (const auto& [url, allowed] : cases) {
        EXPECT_EQ(Http::isAllowedAddress(url), allowed) << url;
    }
    EXPECT_FALSE(Http::isAllowedAddress(std::string("https://a.example/\0x", 20)));
}

TEST(HttpAddressTest, EscapingKeepsOnlyTheUnreservedCharacters) {
    EXPECT_EQ(Http::escape(""), "");
    EXPECT_EQ(Http::escape("Az09-._~"), "Az09-._~");
    EXPECT_EQ(Http::escape("a b&c=d/e?f+%"), "a%20b%26c%3Dd%2Fe%3Ff%2B%25");
    EXPECT_EQ(Http::escape(std::string("\xC3\xA9\0\n", 4)), "%C3%A9%00%0A");
}

} // namespace
