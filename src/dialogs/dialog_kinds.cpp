/*
 * Holds the catalogue of dialogs: for each name its family, title, buttons, the slot that the back
 * key presses, and its emblem, guest and shower. Four functions fill one table on first use, after
 * which it never changes, so `dialog_kind` can hand out references into it. The lookup goes by
 * exact name and takes the first match, which means that names have to be unique across all four
 * groups.
 */
#include "dialogs/dialog_kinds.h"

#include "dialogs/dialogs.h"

#include <algorithm>

namespace trail {

namespace {

using Family = Dialog_family;

// Offsets from the middle of the box; a positive y lies below it.
constexpr Vec2 middle{0, 126};
constexpr Vec2 left{-105, 126};
constexpr Vec2 right{105, 126};

// Shared plans for the common buttons. A box with `ok` or `go_on` alone is answered through
// `Slot::yes`, while `back` sits in `Slot::no` to leave room for an action beside it.
constexpr Button_plan ok{Slot::yes, "Button ok", Role::ok, middle};
constexpr Button_plan go_on{Slot::yes, "Button continue", Role::go_on, middle};
constexpr Button_plan back{Slot::no, "Button back", Role::back, left};

// In these questions `Slot::yes` carries the action and `Slot::no` the way back, so a back key set
// to `Slot::no` leaves without acting. The two friends' dialogs have an empty slot there and
// ignore the key. The pause and menu boxes stack their buttons in a column, with "continue" on
// top, instead of setting them side by side.
void add_questions(std::vector<Dialog_kind>& kinds) {
    kinds.insert(kinds.end(), {
                                  {"to_global",
                                   Family::to_global,
                                   "Title pause",
                                   {{Slot::no, "Button continue", Role::go_on, {0, -50}},
                                    {Slot::b3, "Button retry", Role::retry, {0, 12}},
                                    {Slot::yes, "Button exit", Role::exit, {0, 74}}},
                                   Slot::no,
                                   Emblem::hourglass},
                                  {"to_menu",
                                   Family::to_menu,
                                   "Title to_menu",
                                   {{Slot::no, "Button continue", Role::go_on, {0, -24}},
                                    {Slot::yes, "Button exit", Role::exit, {0, 48}}},
                                   Slot::no,
                                   Emblem::chart},
                                  {"retry",
                                   Family::retry,
                                   "Title retry",
                                   {{Slot::yes, "Button retry", Role::retry, right}, back},
                                   Slot::no,
                                   Emblem::again},
                                  {"break_reading",
                                   Family::break_reading,
                                   "Title library",
                                   {{Slot::yes, "Button drop", Role::drop, right}, back},
                                   Slot::no,
                                   Emblem::book},
                                  {"facebook_login",
                                   Family::facebook_login,
                                   "Title friends",
                                   {{Slot::yes, "Button login", Role::ok, right}, back},
                                   {},
                                   Emblem::letter},
                                  {"facebook_send",
                                   Family::facebook_send,
                                   "Title friends",
                                   {{Slot::yes, "Button post", Role::ok, right}, back},
                                   {},
                                   Emblem::letter},
                              });
}

// Here the back key, where there is one, presses `Slot::yes`, which merely closes or confirms. In
// "about" that matters: its `Slot::no` is the mail button, not a way back. The news and the locked
// book leave the key empty and must be answered by their button.
void add_notices(std::vector<Dialog_kind>& kinds) {
    kinds.insert(kinds.end(),
                 {
                     {"settings", Family::settings, "Button settings", {go_on}, Slot::yes},
                     {"language", Family::language, "Title language", {go_on}, Slot::yes},
                     {"about",
                      Family::about,
                      "Title about",
                      {{Slot::yes, "Button continue", Role::go_on, right}, {Slot::no, "Button mail", Role::read, left}},
                      Slot::yes},
                     {"push",
                      Family::push,
                      "Title news",
                      {{Slot::yes, "Button okay", Role::back, middle}},
                      {},
                      Emblem::letter,
                      Guest::captain},
                     {"locked_level", Family::notice, "Title locked", {ok}, Slot::yes, Emblem::lock},
                     {"passed_level", Family::notice, "Title passed", {ok}, Slot::yes, Emblem::passed},
                     {"locked_book", Family::locked_book, "Title library", {ok}, {}, Emblem::lock},
                 });
}

// Makes 21 kinds: "hurry_til_night" by itself, and each of the ten tasks twice, once plain and
// once with `hurry_prefix` before its name. Both forms share emblem and back key, so a new task
// needs only one row.
void add_missions(std::vector<Dialog_kind>& kinds) {
    struct Task {
        std::string name;
        Emblem emblem;
        // Tasks close on the back key unless their row says otherwise; a row ending in `{}`
        // switches it off.
        std::optional<Slot> back_key = Slot::yes;
    };
    const Task tasks[]{
        {"collect_gold", Emblem::ruby},
        {"collect_all_gold", Emblem::rubies},
        {"catch_a_deer", Emblem::deer},
        {"catch_all_deers", Emblem::deer},
        {"eat_an_apple", Emblem::apple},
        {"eat_all_apples", Emblem::apple},
        {"drink_please", Emblem::water},
        {"leave_a_ruby", Emblem::ruby},
        {"take_more_than_ai", Emblem::rubies, {}},
        {"find_super_amulet", Emblem::relic, {}},
    };
    const auto add = [&kinds](const std::string& name, Emblem emblem, std::optional<Slot> back_key) {
        kinds.push_back({name, Family::mission, "Title mission", {ok}, back_key, emblem, Guest::hero});
    };

    add("hurry_til_night", Emblem::hourglass, Slot::yes);
    for (const Task& task : tasks) {
        add(task.name, task.emblem, task.back_key);
        add(std::string(hurry_prefix) + task.name, task.emblem, task.back_key);
    }
}

// Adds the plain victory and a pair of dialogs for each bonus level: a briefing before it and a
// victory after it. Neither of a pair can be left with the back key.
void add_results(std::vector<Dialog_kind>& kinds) {
    struct Bonus {
        std::string name;
        Guest guest;
        Shower shower;
        Emblem emblem;
    };
    const Bonus bonuses[]{
        {"vakuas", Guest::islander, Shower::rubies, Emblem::hourglass},
        {"morning", Guest::islander, Shower::rubies, Emblem::chart},
        {"pirate", Guest::pirate, Shower::money, Emblem::deer},
        {"balloon", Guest::pirate, Shower::rubies, Emblem::balloon},
    };

    kinds.push_back({"victory",
                     Family::victory,
                     "Message victory",
                     {{Slot::yes, "Button ok", Role::ok, {160, 126}}},
                     Slot::yes,
                     Emblem::none,
                     Guest::hero,
                     Shower::confetti});
    for (const auto& [name, guest, shower, emblem] : bonuses) {
        // The row "pirate" yields "pirate bonus", with the deer emblem and no shower, and "pirate
        // victory", with the passed emblem and a shower of money. The guest is the same in both.
        kinds.push_back({name + " bonus", Family::bonus_briefing, "Title bonus", {ok}, {}, emblem, guest});
        kinds.push_back(
            {name + " victory", Family::bonus_victory, "Message victory", {ok}, {}, Emblem::passed, guest, shower});
    }
}

const std::vector<Dialog_kind>& dialog_kind_table() {
    // Built by the first call and kept for the rest of the run. Adding to it later could move its
    // rows and leave earlier references from `dialog_kind` dangling.
    static const std::vector<Dialog_kind> table = [] {
        std::vector<Dialog_kind> kinds;
        add_questions(kinds);
        add_notices(kinds);
        add_missions(kinds);
        add_results(kinds);
        return kinds;
    }();
    return table;
}

} // namespace

const Dialog_kind& dialog_kind(std::string_view name) {
    // Stands in for any name that the table lacks, the empty one included: a box with one OK
    // button that the back key also presses. Callers therefore always get a usable kind and can
    // tell the miss by `Family::unknown`.
    static const Dialog_kind unknown{"", Family::unknown, "Title mission", {ok}, Slot::yes};
    const auto found = std::ranges::find(dialog_kind_table(), name, &Dialog_kind::name);
    return found == dialog_kind_table().end() ? unknown : *found;
}

std::vector<std::string> dialog_kinds() {
    std::vector<std::string> names;
    for (const Dialog_kind& kind : dialog_kind_table())
        names.push_back(kind.name);
    return names;
}

} // namespace trail
