#pragma once

#include "runtime/files.h"
#include "runtime/platform.h"

namespace trail {

/// The desktop has no store. As a sandbox this one sells every registered product for nothing; else it never answers.
class Local_store final : public Store {
public:
    explicit Local_store(bool sandbox) : sandbox_(sandbox) {}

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

} // namespace trail
