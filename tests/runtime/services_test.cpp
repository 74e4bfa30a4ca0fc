/*
 * Tests the web client, the local store and the text prompts, whose answers are all gathered as
 * notices through collect. The web tests talk to a one-request Server on its own thread, and fetch
 * polls the client until a notice arrives. The store and the prompts need no thread: the tests
 * make their calls and then collect what has piled up.
 */
#include "runtime/desktop/local_services.h"
#include "runtime/desktop/web_client.h"
#include "runtime/prompts.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <thread>
#include <unistd.h>

namespace trail {
namespace {

using namespace std::chrono_literals;

/// Serves one request on the loopback address. Without a reply it says nothing until the client hangs up.
class Server {
public:
    // No port is set, so the system picks a free one and getsockname reads it back for the url.
    // The thread starts last, when the socket is listening.
    explicit Server(std::optional<std::string> reply) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener_, 1);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/2/state";
        thread_ = std::thread([this, reply] { serve(reply); });
    }
    ~Server() {
        // Wakes an accept that no client has answered, so that join can return. The socket is
        // closed after the join, as the thread may use it until then.
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }

    std::string url;
    std::atomic<bool> visited = false;

private:
    void serve(const std::optional<std::string>& reply) {
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0)
            return;
        visited = true;
        char request[4096];
        // With a reply, one recv is enough and the loop ends. Without one, it goes on reading
        // until recv returns 0 or less, as it does when the client hangs up.
        while (recv(client, request, sizeof request, 0) > 0 && !reply) {
        }
        if (reply)
            send(client, reply->data(), reply->size(), MSG_NOSIGNAL);
        close(client);
    }

    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread_;
};

Web_answer fetch(const std::string& url, Web_client::Options options = {.may_connect = true}) {
    // Keeps a proxy set in the environment from taking the requests meant for the loopback
    // address.
    setenv("no_proxy", "127.0.0.1", 1);
    Web_client client(options);
    const int id = client.get(url);
    std::vector<Notice> notices;
    for (; notices.empty(); std::this_thread::sleep_for(1ms))
        client.collect(notices);
    EXPECT_EQ(std::get<Web_answer>(notices[0]).id, id);
    return std::get<Web_answer>(notices[0]);
}

TEST(Web_client, OnlyAWholeGoodAnswerIsASuccess) {
    // The temporary Server lives until the end of the full expression, so it is still there while
    // fetch waits.
    const Web_answer good = fetch(Server("HTTP/1.1 200 OK\r\n\r\ntype:state\r\n").url);
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.result, "type:state\r\n");

    // Four ways to fail: an error status, bytes that are not HTTP, a body shorter than the 99
    // bytes announced, and a body of 8 MiB.
    for (const std::string& reply :
         {std::string("HTTP/1.1 403 Forbidden\r\n\r\naction:1\r\n"), std::string("\x01\xff garbage"),
          std::string("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\ncut short"),
          "HTTP/1.1 200 OK\r\n\r\n" + std::string(8 << 20, 'x')})
        EXPECT_LT(fetch(Server(reply).url).status, 0) << reply.substr(0, 40);

    // Here the Server is gone at the end of the statement, which leaves the url of a port where
    // nobody listens.
    const std::string closed_port = Server("").url;
    EXPECT_LT(fetch(closed_port).status, 0);
    EXPECT_LT(fetch(Server(std::nullopt).url, {.may_connect = true, .time_out = 100ms}).status, 0);
    EXPECT_LT(fetch("file:///etc/passwd").status, 0);
}

TEST(Web_client, NeitherAFrameNorQuittingWaitsForASilentServer) {
    setenv("no_proxy", "127.0.0.1", 1);
    Server server(std::nullopt);
    // The client must be declared after the server. It is destroyed first and hangs up, which ends
    // the server's reading; the other way round, the server's join would wait for a client still
    // connected.
    Web_client client({.may_connect = true, .time_out = 1h}); // waiting for it would fail the test by its time limit
    client.get(server.url);
    // Once visited is set, the connection stands and the request is surely unanswered when collect
    // is called.
    while (!server.visited)
        std::this_thread::sleep_for(1ms);
    std::vector<Notice> notices;
    client.collect(notices);
    EXPECT_TRUE(notices.empty());
}

TEST(Web_client, WithoutASiteNothingLeavesTheMachine) {
    Server server("HTTP/1.1 200 OK\r\n\r\n");
    EXPECT_LT(fetch(server.url, {.online = true}).status, 0);
    EXPECT_FALSE(server.visited);
}

TEST(Local_store, OnlyTheSandboxAnswers) {
    for (const bool sandbox : {false, true}) {
        Local_store store(sandbox);
        store.register_products({{"plate"}});
        store.buy("plate", "");
        store.buy("unknown", "");
        store.consume("plate");
        std::vector<Notice> events;
        store.collect(events);
        EXPECT_EQ(events.size(), sandbox ? 3u : 0u);
        EXPECT_EQ(store.details(0).status == 0, sandbox);
        // Index 1 lies past the one registered product, so it has no good details in the sandbox
        // either.
        EXPECT_NE(store.details(1).status, 0);
    }
}

TEST(Prompts, AreAnsweredInTurnByKeysOrButtons) {
    Prompts prompts;
    const int name = prompts.ask_text("Name?", "");
    const int question = prompts.ask_yes_no("Replace?");
    prompts.type("  Аня");
    // Erases one whole letter, though it takes two bytes in UTF-8. The answer also loses its
    // leading blanks, which leaves "Ан".
    prompts.key(Prompts::Editing_key::erase);
    prompts.key(Prompts::Editing_key::accept);

    // The second prompt is open by now. A release without a press of its own must not answer it,
    // so the refusal below needs both.
    prompts.release(prompts.current()->accept_button().centre()); // of a press from before it opened
    ASSERT_TRUE(prompts.current());
    prompts.press(Prompt::refuse_button.centre());
    prompts.release(Prompt::refuse_button.centre());

    std::vector<Notice> answers;
    prompts.collect(answers);
    ASSERT_EQ(answers.size(), 2u);
    const auto& [first, second] = std::pair(std::get<Dialog_answer>(answers[0]), std::get<Dialog_answer>(answers[1]));
    EXPECT_EQ(std::tuple(first.id, first.confirmed, first.text), std::tuple(name, true, "Ан"));
    EXPECT_EQ(std::tuple(second.id, second.confirmed), std::tuple(question, false));
}

TEST(Prompts, ReplaceAReadyDefaultWithTheFirstKey) {
    struct Case {
        std::vector<std::string> keys; ///< "<" erases
        const char* answer;
    };
    // The first key replaces the whole 49, and an erase as first key empties it. After that,
    // editing is by character: "12" and an erase leave "1". Anything but a digit is dropped, so
    // "1x" and "0" give "10".
    const Case cases[]{
        {{}, "49"}, {{"100"}, "100"}, {{"1x", "0"}, "10"}, {{"<"}, ""}, {{"<", "7"}, "7"}, {{"12", "<"}, "1"},
    };
    for (const Case& c : cases) {
        Prompts prompts;
        prompts.ask_number("Levels?", 49);
        for (const std::string& key : c.keys)
            key == "<" ? prompts.key(Prompts::Editing_key::erase) : prompts.type(key);
        prompts.key(Prompts::Editing_key::accept);
        std::vector<Notice> answers;
        prompts.collect(answers);
        EXPECT_EQ(std::get<Dialog_answer>(answers.at(0)).text, c.answer) << testing::PrintToString(c.keys);
    }
}

} // namespace
} // namespace trail
