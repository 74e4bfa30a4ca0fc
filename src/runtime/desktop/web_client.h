#pragma once

#include "runtime/platform.h"

#include <chrono>
#include <future>
#include <list>
#include <sys/types.h>

namespace trail {

/// Asynchronous GET requests, each on a thread of its own, and links for the desktop's browser, which xdg-open shows.
class Web_client final : public Web {
public:
    struct Options {
        bool online = false;
        bool may_connect = false; ///< without it every request fails at once and nothing leaves the machine
        std::string shown_page;   ///< a page that it shows even so, when the player asks for it
        std::chrono::milliseconds time_out{10'000};
        std::size_t size_limit = 64 * 1024;
    };

    explicit Web_client(Options options) : options_(std::move(options)) {}
    ~Web_client() override { stopping_ = true; }

    bool online() const override { return options_.online; }
    int get(const std::string& url) override;

    /// Moves the answers that have come into `notices`, without waiting for the others, and lays to rest the link
    /// openers that have ended.
    void collect(std::vector<Notice>& notices);

private:
    bool open_page(const std::string& url) override;
    Web_answer fetch(int id, const std::string& url) const;

    Options options_;
    std::atomic<bool> stopping_ = false;
    std::list<std::future<Web_answer>> pending_;
    int last_id_ = 0;
    struct Opener {
        pid_t process;
        std::string url;
    };
    std::vector<Opener> openers_; ///< processes that show a link, until they end
};

} // namespace trail
