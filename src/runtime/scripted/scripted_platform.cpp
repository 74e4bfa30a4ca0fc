/*
 * Implements the test services that need more than a line. Questions and requests are recorded
 * under ids, and answer turns the oldest open question into a notice for the next frame.
 */
#include "runtime/scripted/scripted_platform.h"

#include "runtime/random.h"

namespace trail {

Scripted_platform::Scripted_platform(Files& files, std::uint64_t seed, Renderer* renderer, Mixer* mixer)
    : platform{find_content_folder(), renderer, mixer, files, web, store, social, analytics, dialogs, device} {
    // The first fresh_seed already returns a number derived from this seed, not the seed itself.
    device.seed = seed;
}

bool Scripted_platform::answer(bool confirmed, const std::string& text) {
    if (dialogs.open.empty())
        return false;
    next.notices.push_back(Dialog_answer{dialogs.open.front().id, confirmed, text});
    dialogs.open.pop_front();
    return true;
}

int Scripted_platform::Scripted_web::get(const std::string& url) {
    requests.push_back(url);
    // The first id is 0, unlike those of the dialogs, which begin at 1.
    return static_cast<int>(requests.size()) - 1;
}

bool Scripted_platform::Scripted_web::open_page(const std::string& url) {
    links.push_back(url);
    return true;
}

Store::Purchase Scripted_platform::Scripted_store::details(int index) const {
    // A negative index turns into a huge one, so it too gets the failed purchase.
    const auto place = static_cast<std::size_t>(index);
    return place < purchases.size() ? purchases[place] : Purchase{-1, ""};
}

int Scripted_platform::Scripted_dialogs::ask_text(const std::string& prompt, const std::string& preset) {
    open.push_back({++last_id_, prompt, preset});
    return last_id_;
}

int Scripted_platform::Scripted_dialogs::ask_number(const std::string& prompt, int preset) {
    return ask_text(prompt, std::to_string(preset));
}

std::uint64_t Scripted_platform::Scripted_device::fresh_seed() {
    // Each result seeds the next, so equal starting seeds give equal series.
    return seed = Random(seed).next();
}

} // namespace trail
