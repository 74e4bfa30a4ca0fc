/*
 * Gets the game past whatever stops it by tapping on screen and running frames through the driver.
 * `get_through` is the loop that ties the rest together: on each round it tests its condition,
 * then tries a box, then a bubble, and only then lets the caller's own work or a plain frame go
 * ahead. Retry and world map take the same way through the pause dialog and differ only in the
 * slot tapped.
 */
#include "playtest/solver/screens.h"

#include "dialogs/dialogs.h"
#include "dialogs/hint_bubble.h"
#include "dialogs/loss_screen.h"
#include "dialogs/message_box.h"
#include "dialogs/offers.h"
#include "dialogs/tutor_box.h"

#include <stdexcept>

namespace trail::solver {
namespace {

constexpr int longest_wait = seconds(180);

Slot answer_to(const Button_box& box) {
    // These are turned down before the test for a yes button, so having one does not get them
    // accepted.
    if (box.is<Offer_box>() || box.type == "to_global" || box.type == "to_menu")
        return Slot::no;
    return box.button(Slot::yes) ? Slot::yes : Slot::no;
}

/// A page of advice is closed by its label, because a tap on it would lead to the library.
Vec2 where_to_tap(const Tutor_box_freeze& page) {
    constexpr Vec2 closing_label{0, 180};
    return page.leads_to_library() ? page.tap_point() + closing_label : page.tap_point();
}

} // namespace

bool answer_box(Driver& driver) {
    World& world = driver.world();
    const Overlay* overlay = world.first<Overlay>([](const Overlay& any) { return any.ready; });
    if (!overlay)
        return false;
    const auto* box = dynamic_cast<const Button_box*>(overlay);
    const MessageBox_button* button = box ? box->button(answer_to(*box)) : nullptr;
    if (const auto* page = dynamic_cast<const Tutor_box_freeze*>(overlay))
        driver.tap_in_room(where_to_tap(*page));
    else if (button && button->active())
        driver.tap_in_room(button->position);
    // A frame runs even if nothing was tapped, say because the button is not active yet. Without
    // it `get_through` would come round at the same frame for ever and never reach its deadline.
    driver.step();
    return true;
}

bool pop_bubble(Driver& driver) {
    const auto* bubble =
        driver.world().first<Tutor_box_unfreeze>([](const Tutor_box_unfreeze& any) { return !any.tapped(); });
    if (bubble)
        driver.tap_in_room(bubble->area().box().centre());
    return bubble;
}

namespace {

/// Opens the pause dialog and taps that button of it.
void pause_and_choose(Driver& driver, Slot slot) {
    // Looked up afresh at each call, since the button is not there before the dialog opens and is
    // gone once it closes.
    const auto button = [&driver, slot] {
        return driver.world().first<MessageBox_button>(
            [slot](const MessageBox_button& any) { return any.place == slot; });
    };
    driver.type(Key::back);
    if (driver.step_until(button, seconds(1)))
        driver.tap_in_room(button()->position);
    (void)driver.step_until([&] { return !button(); }, seconds(1));
    driver.step(seconds(0.5));
}

} // namespace

void ask_for_retry(Driver& driver) {
    pause_and_choose(driver, Slot::b3);
}

void ask_for_world_map(Driver& driver) {
    pause_and_choose(driver, Slot::yes);
}

void get_through(Driver& driver, std::string_view waiting_for, const std::function<bool()>& condition,
                 const std::function<void()>& meanwhile) {
    const long deadline = driver.world().frame() + longest_wait;
    while (!condition()) {
        if (driver.world().frame() > deadline)
            throw std::runtime_error("stuck waiting for " + std::string(waiting_for) + " in the room " +
                                     driver.world().plan(driver.world().room()).name);
        if (answer_box(driver) || pop_bubble(driver))
            continue;
        // An overlay that is not ready yet makes `answer_box` return false but still holds
        // `meanwhile` back; plain frames run until it can be answered.
        if (meanwhile && !driver.world().any<Overlay>())
            meanwhile();
        else
            driver.step();
    }
}

} // namespace trail::solver
