/*
 * Takes a purchase from the request to the store up to the rubies, and shows how it ended. A
 * payment that the store reports is queued and consumed, the consumption event starts the grant,
 * and hand_over credits the packs. finish sets the outcome and its text without looking at an
 * earlier one, so a grant that comes after an error or a timeout still replaces it.
 */
#include "frontend/buy_obj.h"

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/sprites/frontend.h"
#include "dialogs/labels.h"
#include "dialogs/lettering.h"
#include "director/products.h"
#include "director/profile.h"
#include "frontend/shop_buttons.h"
#include "runtime/fields.h"

#include <set>

namespace trail {

namespace {

constexpr int pause_between_steps = 10;

} // namespace

Buy_obj::Buy_obj(std::string store_id) : iap_id(std::move(store_id)) {
    sprite = sprites::Buy_wait_spr;
    frame_speed = 0.8;
    scale = 1.6;
    depth = depths::tutorial - 1; // it goes on working while the scene is frozen
    over_covers = true;
}

void Buy_obj::on_create() {
    end_step();
    asking_.start(5);
    giving_up_.start(seconds(20));
}

// The flag is tested and set in one expression, so a second call does not send the same purchase
// to the store again.
void Buy_obj::complete_pending_purchases() {
    // They are paid for, so they do not wait for an answer that the store may already have given in an earlier run.
    for (Pending_purchase& purchase : global().pending_purchases)
        if (!std::exchange(purchase.consumed, true))
            game().platform.store.consume(purchase.store_id);
    granting_.start(pause_between_steps);
}

void Buy_obj::ask_store() {
    // Without a product id nothing is bought, and the panel only shows the text of a check.
    if (!iap_id.empty())
        game().platform.store.buy(iap_id, "");
    text = text_of(iap_id.empty() ? "IAP check" : "IAP message sent");
}

void Buy_obj::step() {
    // After the cooldown, a lost connection or an absent store ends the wait without waiting for
    // the timeout.
    if (cooldown_ > 0)
        --cooldown_;
    else if (!ready && (!game().platform.web.online() || !game().platform.store.present()))
        finish("IAP error");
}

void Buy_obj::give_up() {
    // The time may run out after the outcome is known, which must then stay.
    if (!ready)
        finish("IAP timeout");
}

void Buy_obj::finish(std::string_view text_key) {
    ready = true;
    text = text_of(text_key);
}

void Buy_obj::on_press() {
    if (closes_on_press())
        destroy();
}

void Buy_obj::on_store_event(const Store_event& event) {
    if (event.type == Store_event::consumption) {
        granting_.start(pause_between_steps);
    } else if (const auto paid = paid_product(game(), event)) {
        to_consume_.push_back(*paid);
        consuming_.start(pause_between_steps);
    }
}

void Buy_obj::consume() {
    // The list is emptied before the first call, so an id queued while the loop runs does not
    // disturb it and is left for the next run.
    for (const std::string& id : std::exchange(to_consume_, {}))
        game().platform.store.consume(id);
}

void Buy_obj::grant() {
    if (const std::vector<int> packs = take_consumed_purchases(game()); !packs.empty())
        hand_over(packs);
}

/// However many purchases come at once, the player hears and reads of them once, with their rubies together.
void Buy_obj::hand_over(const std::vector<int>& packs) {
    const int step = has_vakuas_discount(game()) ? discount_step(game()) : 0;
    long long granted = 0;
    // A set, because a pack bought twice is credited twice but marked as sold once.
    std::set<int> sold;
    for (const int number : packs) {
        const int rubies = boosted(product(number).rubies, step);
        granted += rubies;
        global().ruby = owned_after(global().ruby, rubies);
        sold.insert(number);
        global().analize_que.push_back(
            {"Pirate product " + std::to_string(number), "Level " + std::to_string(global().checkout_level), 1});
    }
    save().write("General", "ruby", global().ruby);
    for (const int number : sold)
        mark_sold(game(), number);
    // Inactive cards are included, or they would still offer a sold pack when they become active
    // again.
    for (Shop_buttons* card : world().including_inactive<Shop_buttons>())
        if (sold.contains(card->prod))
            card->available = false;

    audio().play(sounds::Gold_sound, 9);
    granted_ = true;
    finish("IAP done");
    float_label(game(), view().origin() + Vec2{400, 30}, {.text = "+" + std::to_string(granted), .color = colours::red})
        .depth = depth;
}

void Buy_obj::draw(Canvas& canvas) {
    // The flag picks the frame: 0 when it ended without a grant, 1 after one.
    if (ready)
        canvas.sprite(sprites::Buy_outcome_spr, position, {.frame = granted_, .scale = scale});
    else
        draw_self(canvas);
    if (text.empty())
        return;

    constexpr double margin = 12;
    // The slip ends at the right edge of the view and grows to the left: a text 100 wide gives a
    // slip of 124.
    const double width = fonts::Font_text.width(text) + 2 * margin;
    const Rect slip{view().right() - width, view().y + 80, width, 30};
    canvas.sprite(sprites::Buy_slip_spr, slip.at(0, 0.5));
    draw_fitted_line(canvas, text, slip, {.font = fonts::Font_text, .colour = colours::ink});
}

void Buy_obj::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.show("iap_id", iap_id);
    fields.show("text", text);
    fields.show("ready", ready);
}

void Buy_shadow::open_panel() {
    create<Buy_obj>(position);
    destroy();
}

} // namespace trail
