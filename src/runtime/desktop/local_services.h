#pragma once

#include "runtime/desktop/web_client.h"
#include "runtime/files.h"
#include "runtime/platform.h"

namespace trail {

/// The desktop has no store. As a sandbox this one sells every registered product for nothing; else it is not there,
/// and never answers.
class Local_store final : public Store {
public:
    explicit Local_store(bool sandbox) : sandbox_(sandbox) {}

    bool present() const override { return sandbox_; }
    void register_products(const std::vector<Product>& products) override { products_ = products; }
    void buy(const std::string& product, const std::string& payload) override;
    Purchase details(int index) const override;
    void consume(const std::string& product) override;

    /// Moves the events since the last call into `notices`.
    void collect(std::vector<Notice>& notices);

private:
    bool offers(const std::string& product) const;

    bool sandbox_;
    std::vector<Product> products_;
    std::vector<Purchase> purchases_;
    std::vector<Notice> events_;
};

/// There is no social network to log in to.
class No_social final : public Social {
public:
    void log_in(const std::vector<std::string>&) override {}
    std::string status() const override { return "IDLE"; }
    void post(const std::string&, const std::string&, const std::string&) override {}
};

/// Events stay on this machine, one a line in analytics.log.
class Analytics_log final : public Analytics {
public:
    explicit Analytics_log(Files& files) : files_(files) {}

    void send(const std::string& event, const std::string& key, double value) override;

private:
    Files& files_;
};

/// What this machine offers the game besides its window, its sound and its prompts, as the installation sets it up.
struct Local_services {
    struct Options {
        bool has_site = false;
        std::string maker_page; ///< the one page that is shown without a site
        bool sandbox_store = false;
    };

    Local_services(Files& files, const Options& options);

    Web_client web;
    Local_store store;
    No_social social;
    Analytics_log analytics;
};

} // namespace trail
