/*
 * Fetches web texts through libcurl and hands links to xdg-open, both without waiting for the
 * result. Each request becomes a future in pending_ with a thread behind it, each link a spawned
 * process in openers_, and collect() takes out of both lists what has ended. The request threads
 * read the options and the stopping flag of the shared object.
 */
#include "runtime/desktop/web_client.h"

#include <cstring>
#include <curl/curl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace trail {
namespace {

constexpr int failed = -1;

struct Body {
    std::string text;
    std::size_t limit;
};

// libcurl's write callback. The text may reach the limit exactly: with a limit of 65536 and 60000
// bytes held, a piece of 5536 is kept and one of 6000 is refused.
std::size_t receive(char* data, std::size_t, std::size_t size, Body* body) {
    if (body->text.size() + size > body->limit)
        return 0; // ends the transfer as failed
    body->text.append(data, size);
    return size;
}

} // namespace

int Web_client::get(const std::string& url) {
    // The future has to be kept: one from std::async waits for its thread when it is destroyed, so
    // dropping it here would make get() last as long as the transfer.
    pending_.push_back(std::async(std::launch::async, &Web_client::fetch, this, ++last_id_, url));
    return last_id_;
}

Web_answer Web_client::fetch(int id, const std::string& url) const {
    if (!options_.may_connect)
        return {id, failed, ""};
    const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(), curl_multi_cleanup);
    const std::unique_ptr<CURL, void (*)(CURL*)> request(curl_easy_init(), curl_easy_cleanup);
    if (!multi || !request)
        return {id, failed, ""};

    Body body{"", options_.size_limit};
    curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request.get(), CURLOPT_MAXREDIRS, 3L);
    // An HTTP status of 400 or more fails the transfer, so the text of an error page is not taken
    // for an answer.
    curl_easy_setopt(request.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(options_.time_out.count()));
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &body);

    // Driven in short waits, so that quitting the game does not have to sit out a time-out.
    constexpr int wait_milliseconds = 50;
    curl_multi_add_handle(multi.get(), request.get());
    int running = 1, messages_left = 0;
    while (!stopping_ && curl_multi_perform(multi.get(), &running) == CURLM_OK && running)
        curl_multi_poll(multi.get(), nullptr, 0, wait_milliseconds, nullptr);
    // There is no message when the loop ended early, and the request then counts as failed. The
    // result is read before the handle is removed, because removal invalidates the message.
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &messages_left);
    const bool complete = outcome && outcome->data.result == CURLE_OK;
    curl_multi_remove_handle(multi.get(), request.get());
    return complete ? Web_answer{id, 0, std::move(body.text)} : Web_answer{id, failed, ""};
}

void Web_client::collect(std::vector<Notice>& notices) {
    std::erase_if(pending_, [&](std::future<Web_answer>& answer) {
        const bool arrived = answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (arrived)
            notices.push_back(answer.get());
        return arrived;
    });
    std::erase_if(openers_, [](const Opener& opener) {
        int status = 0;
        // Gives 0 while the opener still runs. An error, -1, drops the entry below without a
        // report.
        const pid_t ended = waitpid(opener.process, &status, WNOHANG);
        if (ended == opener.process && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            say_unopened(opener.url, WIFEXITED(status)
                                         ? "xdg-open ended with status " + std::to_string(WEXITSTATUS(status))
                                         : std::string("xdg-open was stopped"));
        return ended != 0;
    });
}

// Not a fork: its child would run our code while the sound device's threads and the web requests' hold what locks
// they hold. A spawned child runs nothing of ours before it starts the opener.
bool Web_client::open_page(const std::string& url) {
    if (!options_.may_connect && url != options_.shown_page)
        return false;
    std::string program = "xdg-open", page = url;
    char* const words[] = {program.data(), page.data(), nullptr};
    pid_t opener = 0;
    if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, words, environ); error != 0) {
        say_unopened(url, "xdg-open could not be started (" + std::string(std::strerror(error)) + ")");
        return false;
    }
    // True says only that the opener started; collect() needs its process number to learn how it
    // ended.
    openers_.push_back({opener, url});
    return true;
}

} // namespace trail
