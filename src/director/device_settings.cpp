/*
 * Moves device-wide state between the settings file and the globals: volumes, vibration, language,
 * rating counts and two queues. What is read may have been edited by hand, so numbers are clamped,
 * unparsable lists become empty and the reward queue is cut to its limit. The two store functions
 * write the same sections and keys that the reader uses, so both sides must change together.
 */
#include "director/device_settings.h"

#include "director/game.h"
#include "runtime/strings.h"

namespace trail {
namespace {

using List = std::vector<std::string>;

List stored_list(const Ini& settings, std::string_view section, std::string_view key) {
    return parse_list(settings.text(section, key)).value_or(List{});
}

// Entry i of the three lists makes one triple. Lists of unequal length cannot be paired, so three
// events beside two keys give an empty queue. A value that is not a number becomes 0 and its
// triple stays.
std::vector<Analytics_triple> stored_analytics(const Ini& settings) {
    const List events = stored_list(settings, "Analytic", "1");
    const List keys = stored_list(settings, "Analytic", "2");
    const List values = stored_list(settings, "Analytic", "3");
    std::vector<Analytics_triple> queue;
    if (keys.size() == events.size() && values.size() == events.size())
        for (std::size_t i = 0; i < events.size(); ++i)
            queue.push_back({events[i], keys[i], parse_number(values[i]).value_or(0)});
    return queue;
}

/// A count that the game raises one at a time; an edited file may say anything.
int stored_count(const Ini& settings, std::string_view key) {
    constexpr int most_times = 999'999;
    return std::clamp(settings.whole("Settings", key), 0, most_times);
}

/// Each character as a 16-bit unit, the low byte first.
std::string widened(std::string_view ascii) {
    std::string units;
    // The braces append both characters, the zero byte included, where a C string would end at it.
    // "A" becomes the bytes 41 00.
    for (const char character : ascii)
        units += {character, '\0'};
    return units;
}

} // namespace

void read_device_settings(Game& game) {
    Ini& settings = game.settings();
    Globals& global = game.global;
    // A slider stops a little past full; an edited file may say anything.
    constexpr double loudest = 2;
    global.sound_vol = std::clamp(settings.number("Settings", "sound_vol", 1), 0.0, loudest);
    global.music_vol = std::clamp(settings.number("Settings", "music_vol", 0.5), 0.0, loudest);
    global.vibro_on = settings.number("Settings", "vibro") > 0.5;
    global.rated_app = times_rated(settings);
    global.rated_app2 = stored_count(settings, "variable5");
    global.language = settings.text("Settings", "language", game.platform.device.language());
    // A queue that is too long keeps its oldest entries, unlike the analytics queue, which is
    // stored with its newest.
    global.bonus_que = stored_list(settings, "Settings", "variable3");
    if (global.bonus_que.size() > most_queued_rewards)
        global.bonus_que.resize(most_queued_rewards);
    global.analize_que = stored_analytics(settings);

    // Both keys are written together and only while "uid" is absent, so later starts keep the same
    // id.
    if (!settings.has("Settings", "uid")) {
        const std::string uid = make_guid(game.world.random);
        settings.write("Settings", "uid", uid);
        settings.write("Settings", "uidx", md5(widened(uid)));
    }
}

int times_rated(const Ini& settings) {
    return stored_count(settings, "variable2");
}

void store_rewards(Game& game) {
    game.settings().write("Settings", "variable3", serialise_list(game.global.bonus_que));
}

void store_analytics(Game& game) {
    const std::span queue(game.global.analize_que);
    List events, keys, values;
    // Of 10,003 queued events the first three stay out of the file, while the queue in memory is
    // unchanged. Filling the lists in one pass keeps them equally long, as stored_analytics
    // requires.
    for (const Analytics_triple& triple : queue.last(std::min(queue.size(), most_stored_events))) {
        events.push_back(triple.event);
        keys.push_back(triple.key);
        values.push_back(number_text(triple.value));
    }
    game.settings().write("Analytic", "1", serialise_list(events));
    game.settings().write("Analytic", "2", serialise_list(keys));
    game.settings().write("Analytic", "3", serialise_list(values));
}

std::string make_guid(Random& random) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string guid = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    // The dashes are left as they are, and no drawn digit can be an 'x'.
    for (char& character : guid)
        if (character == 'x')
            character = random.pick(digits);
    return guid;
}

} // namespace trail
