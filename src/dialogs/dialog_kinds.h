#pragma once

#include "dialogs/dialog_button.h"

namespace trail {

/// Kinds of one family are built and answered alike.
enum class Dialog_family {
    to_global,
    to_menu,
    retry,
    settings,
    language,
    about,
    push,
    notice,
    locked_book,
    break_reading,
    facebook_login,
    facebook_send,
    mission,
    bonus_briefing,
    victory,
    bonus_victory,
    unknown,
};

/// Who stands beside the box.
enum class Guest { nobody, hero, captain, islander, pirate };

/// What rains down on both sides of it.
enum class Shower { nothing, confetti, rubies, money };

/// The picture beside the text: the frames of `Emblem_spr`.
enum class Emblem {
    none = -1,
    ruby,
    rubies,
    deer,
    apple,
    water,
    relic,
    hourglass,
    lock,
    passed,
    again,
    book,
    letter,
    chart,
    balloon
};

/// One row of the table of everything that `MessageBox` can be.
struct Dialog_kind {
    std::string name;
    Dialog_family family;
    std::string_view title; ///< the key of the ribbon's text
    std::vector<Button_plan> buttons;
    std::optional<Slot> back_key;
    Emblem emblem = Emblem::none;
    Guest guest = Guest::nobody;
    Shower shower = Shower::nothing;
};

/// A name that the table lacks gets a plain notice with an OK.
const Dialog_kind& dialog_kind(std::string_view name);

/// Joins this to another task, as in "hurry_til_night+collect_gold".
inline constexpr std::string_view hurry_prefix = "hurry_til_night+";

} // namespace trail
