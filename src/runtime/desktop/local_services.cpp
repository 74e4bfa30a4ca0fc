/*
 * Stands in for a phone's store and analytics on the desktop. Sandbox purchases are answered
 * through a queue: buying or consuming adds an event, collect hands the queue over and empties it,
 * and details then looks a purchase up by the index its event carried.
 */
#include "runtime/desktop/local_services.h"

#include "runtime/strings.h"

#include <algorithm>
#include <cstdio>

namespace trail {
namespace {

constexpr int purchased = 0, refused = -1;

} // namespace

bool Local_store::offers(const std::string& product) const {
    return std::ranges::count(products_, product, &Product::id) > 0;
}

void Local_store::buy(const std::string& product, const std::string&) {
    if (!sandbox_)
        return;
    // The event holds the index that the next line fills, so it has to be made first: 0 for the
    // first purchase, 1 for the second. A product that is not registered gets an event too, and
    // details gives it as refused.
    events_.push_back(Store_event{Store_event::purchase, static_cast<int>(purchases_.size())});
    purchases_.push_back({offers(product) ? purchased : refused, product});
}

Store::Purchase Local_store::details(int index) const {
    // A negative index becomes a huge one here, so the single comparison below turns it away as
    // well.
    const auto place = static_cast<std::size_t>(index);
    return place < purchases_.size() ? purchases_[place] : Purchase{refused, ""};
}

void Local_store::consume(const std::string& product) {
    if (sandbox_ && offers(product))
        events_.push_back(Store_event{.type = Store_event::consumption, .product = product});
}

void Local_store::collect(std::vector<Notice>& notices) {
    notices.insert(notices.end(), events_.begin(), events_.end());
    events_.clear();
}

// The sandbox needs no network, but the purchase panel asks for one as a phone's does.
Local_services::Local_services(Files& files, const Options& options)
    : web({.online = options.has_site || options.sandbox_store,
           .may_connect = options.has_site,
           .shown_page = options.maker_page}),
      store(options.sandbox_store), analytics(files) {}

void Analytics_log::send(const std::string& event, const std::string& key, double value) {
    if (!files_.append("analytics.log", join({event, key, number_text(value)}, "\t") + "\n"))
        std::fputs("cannot write to analytics.log\n", stderr);
}

} // namespace trail
