#pragma once

#include "dialogs/dialogs.h"
#include "dialogs/message_box.h"
#include "support/level_test.h"

namespace trail {

/// A test that answers dialogs with the pointer.
class Dialog_test : public Level_test {
protected:
    using Level_test::Level_test;

    /// Opens a dialog and waits until it is built.
    MessageBox& show(std::string_view kind) {
        open_dialog(game(), kind);
        MessageBox& box = *world().including_inactive<MessageBox>().back();
        step(10);
        return box;
    }

    void choose(const Button_box& box, Slot slot) {
        ASSERT_NE(box.button(slot), nullptr);
        tap_in_room(box.button(slot)->position);
    }

    [[nodiscard]] bool reach(Room room, int limit = 30) {
        return step_until([this, room] { return game().room() == room; }, limit);
    }

    /// Whether the level's clock runs.
    bool level_runs() {
        const int before = director().time_x;
        step(20);
        return director().time_x < before;
    }
};

} // namespace trail
