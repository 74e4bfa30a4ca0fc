/*
 * Talks to the game's web service: it builds the addresses, sends requests and turns answers into
 * rewards. send_request keeps the id of each request in requests_, and read_answer takes only an
 * answer whose id is still there. Reward codes found in it wait in bonus_que as words such as
 * "money3", until pay_reward pays them one at a time on the world map.
 */
#include "assets/sounds.h"
#include "dialogs/dialogs.h"
#include "dialogs/labels.h"
#include "director/controller.h"
#include "director/device_settings.h"
#include "director/profile.h"
#include "runtime/strings.h"

#include <cstdio>

namespace trail {
namespace {

constexpr int api_ver = 2;

std::string platform_word(System system) {
    switch (system) {
    case System::windows:
    case System::windows_store: return "windows";
    case System::windows_phone: return "winphone";
    case System::linux_desktop: return "linux";
    case System::macos: return "macosx";
    case System::ios: return "ios";
    case System::android: return "android";
    case System::tizen: return "tizen";
    case System::unknown: break;
    }
    return "unknown";
}

/// An answer is lines of "key:value", each ended by CR LF. The last line that holds the key anywhere counts.
std::string value_in(std::string_view answer, std::string_view key) {
    std::string_view value;
    while (!answer.empty()) {
        const std::string_view line = answer.substr(0, answer.find('\r'));
        // Only the first colon splits, so a link keeps its own. A line without a colon counts
        // whole, because npos + 1 is 0.
        if (contains(line, key))
            value = line.substr(line.find(':') + 1);
        // The 2 is for CR LF; the min covers a last line that lacks them. In "type:state", CR LF,
        // "action:3,105" the first step removes 10 + 2 characters and the next line gives "3,105"
        // for "action".
        answer.remove_prefix(std::min(line.size() + 2, answer.size()));
    }
    return std::string(value);
}

/// What a code of the service is worth: 1 to 10 are tens of coins, 101 to 199 are 1 to 99 rubies.
struct Reward {
    int code = 0;

    int coins() const { return code >= 1 && code <= 10 ? 10 * code : 0; }
    int rubies() const { return code > 100 && code < 200 ? code - 100 : 0; }
    bool worthless() const { return coins() == 0 && rubies() == 0; }

    /// As it stands in the queue.
    std::string item() const { return (coins() > 0 ? "money" : "amulet") + std::to_string(code); }
    static Reward of_item(std::string_view item) {
        // "money3" splits at 5 into code 3, whose item() is "money3" again, so it is accepted.
        // "amulet3" would come back as "money3" and yields an empty Reward, as does a word without
        // digits.
        const std::size_t digits = std::min(item.find_first_of("0123456789"), item.size());
        const Reward reward{parse_whole(item.substr(digits)).value_or(0)};
        return reward.item() == item ? reward : Reward{};
    }
};

std::string_view refusal_key(std::optional<int> code) {
    // An empty code equals neither number and so falls to "Code deny".
    return code == -1 ? "Code used" : code == -2 ? "Code time out" : "Code deny";
}

void queue_rewards(Game& game, std::string_view action) {
    bool granted = false;
    for (const std::string& word : split(action, ',')) {
        const std::optional<int> code = parse_whole(word);
        if (const Reward reward{code.value_or(0)}; !reward.worthless()) {
            // What an answer gives beyond a full queue is lost rather than the settings file that holds it.
            if (game.global.bonus_que.size() < most_queued_rewards)
                game.global.bonus_que.push_back(reward.item());
            // Set even when the queue was full, since the code itself was accepted.
            granted = true;
        } else if (code != 0) {
            // An empty optional also differs from 0, so a word that is no number is refused here,
            // while a plain 0 passes without a message.
            show_code_answer(game, refusal_key(code));
        }
    }
    if (!granted)
        return;
    store_rewards(game);
    if (game.platform.web.online())
        close_code_box_soon(game);
}

void parse_service_answer(Game& game, std::string_view answer) {
    if (contains(answer, "action") && !game.platform.web.online())
        show_code_answer(game, "IAP error");

    // A link ends the reading: an action in the same answer is not carried out.
    if (const std::string link = value_in(answer, "rate_url"); !link.empty()) {
        game.platform.web.open_link(link);
        return;
    }
    const std::string action = value_in(answer, "action");
    if (action.empty())
        return;
    // Reached only with an action present, so an id that comes without one is not taken over.
    if (value_in(answer, "type") == "state")
        game.global.user_id = value_in(answer, "id");
    queue_rewards(game, action);
}

void announce(Game& game, int amount, Colour colour, Vec2 in_view) {
    // in_view is measured from the corner of the view; adding the origin keeps the label at the
    // same place on the screen however far the map is scrolled.
    float_label(game, game.world.view.origin() + in_view,
                {.text = "+" + std::to_string(amount), .color = colour, .hold_up = true});
    game.world.audio.play(sounds::Gold_sound, 8);
}

} // namespace

std::string Controller::service_url(std::string_view path) const {
    // The parts come out as site/2/path/platform/language/uid. The path is not encoded and may
    // therefore hold slashes of its own, while the language and the uid cannot add a part.
    return join({site_address(game().config.site_url), std::to_string(api_ver), std::string(path),
                 platform_word(game().platform.device.system()), percent_encode(global().language),
                 percent_encode(game().settings().text("Settings", "uid", "0"))},
                "/");
}

// The desktop counts itself online also for the store's sandbox, which sells with no web service behind it.
bool Controller::service_reachable() const {
    return !game().config.site_url.empty() && game().platform.web.online();
}

bool Controller::open_service_page(std::string_view path) {
    return service_reachable() && game().platform.web.open_link(service_url(path));
}

int Controller::send_request(std::string_view path, std::string_view detail) {
    const std::string url = service_url(path) + (detail.empty() ? "" : "/" + percent_encode(detail));
    return requests_.emplace_back(game().platform.web.get(url));
}

void Controller::read_answer(const Web_answer& answer) {
    // A negative status leaves the id in requests_, so a later answer to the same request is still
    // read. Once the id is erased, a repeated answer is ignored.
    if (answer.status >= 0 && std::erase(requests_, answer.id) > 0)
        parse_service_answer(game(), answer.result);
}

/// The payment and the shortened queue reach the disk in one commit, so that no reward is paid twice.
void Controller::pay_reward() {
    // Rearmed before the room is checked, so that payment resumes by itself when the player
    // returns to the map.
    reward_.start(seconds(2));
    if (room() != Room::Global_map)
        return;
    if (auto& queue = global().bonus_que; !queue.empty()) {
        const Reward reward = Reward::of_item(queue.front());
        // The entry goes whether or not it is worth anything, so an unreadable one cannot block
        // those behind it. reward holds only a number and does not depend on the erased text.
        queue.erase(queue.begin());
        if (reward.coins() > 0) {
            save().write("General", "money", global().money_count = owned_after(global().money_count, reward.coins()));
            announce(game(), reward.coins(), colours::yellow, {0.55 * view_width, 0.22 * view_height});
        } else if (reward.rubies() > 0) {
            save().write("General", "ruby", global().ruby = owned_after(global().ruby, reward.rubies()));
            announce(game(), reward.rubies(), colours::red, {440, 45});
        }
    }
    store_rewards(game());
}

void Controller::on_push_notice(const Push_notice& notice) {
    if (notice.status == 0)
        std::fprintf(stderr, "error=%s\n", printable(notice.error).c_str());
    else if (notice.type != "register")
        open_push_dialog(game(), notice.data);
}

} // namespace trail
