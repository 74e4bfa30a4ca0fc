#pragma once

namespace trail {

/// What a level asks of the heroes before they may leave.
struct Mission {
    bool collect_gold = false;
    bool collect_all_gold = false;
    bool catch_a_deer = false;

    // Only a developer's level file sets these.
    bool catch_all_deers = false;
    bool eat_an_apple = false;
    bool eat_all_apples = false;
    bool leave_a_ruby = false;
    bool take_more_than_ai = false;
    bool hurry_til_night = false;
    bool drink_please = false;
};

} // namespace trail
