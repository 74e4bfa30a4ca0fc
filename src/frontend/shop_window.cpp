/*
 * Builds the shop and lets the player drag its row of cards. on_create reads the discounts, lays
 * out the cards and then takes up purchases left pending, which a later store event can do as
 * well. A press notes where the pointer is, holding it slides the row, and a release resets the
 * count of held frames.
 */
#include "frontend/shop_window.h"

#include "assets/sprites/frontend.h"
#include "director/products.h"
#include "frontend/buy_obj.h"
#include "frontend/english_box.h"
#include "frontend/rooms.h"
#include "frontend/shop_buttons.h"
#include "runtime/fields.h"

namespace trail {

namespace {

// Product numbers start at 1: the first three cards stand at 150, 375 and 600.
constexpr Vec2 start_place(int product_number) {
    return {150.0 + 225 * (product_number - 1), 290};
}

} // namespace

void furnish_shop(Game& game) {
    game.world.create<Shop_window>({});
    game.world.create<English_box>({view_width / 2, English_box::band_height});
}

Shop_window::Shop_window() {
    sprite = sprites::Shop_stall_spr;
    depth = 100;
}

void Shop_window::on_create() {
    global().vakuas_discount = save().text("General", "vakuas_discount", "0");
    global().pirate_discount = save().text("General", "pirate_discount", "0");
    // This must be settled before the cards are created, because each reads it in its own
    // on_create.
    pp_disc = has_vakuas_discount(game()) || has_pirate_discount(game());
    global().shop_pic = 1;
    for (int number = 1; number <= products_on_sale; ++number)
        create<Shop_buttons>(start_place(number), *this, number);
    take_up_pending_purchases();
}

void Shop_window::take_up_pending_purchases() {
    // The test for a Buy_obj comes first, so nothing is settled while a purchase panel is already
    // there.
    if (!any<Buy_obj>() && settle_pending_purchases(game()))
        create<Buy_obj>(view().origin()).complete_pending_purchases();
}

/// The store may answer after its panel has been closed, while the player is still in the shop.
void Shop_window::on_store_event(const Store_event&) {
    take_up_pending_purchases();
}

void Shop_window::on_hold() {
    constexpr int frames_before_drag = 3;
    constexpr Rect left_wing{-1000, 0, 1050, view_height};
    constexpr Rect right_wing{view_width - 50, 0, 1050, view_height};

    // The early frames leave mx_ alone, so the first slide makes up for all the movement since the
    // press.
    if (++press_ < frames_before_drag)
        return;
    const double offset = pointer().x - std::exchange(mx_, pointer().x);
    // The row moves left only while a card reaches the right wing, and right only while one
    // reaches the left wing.
    if (world().box_touching<Shop_buttons>(offset < 0 ? right_wing : left_wing))
        slide(offset);
}

void Shop_window::slide(double offset) {
    constexpr double leftmost_last_card = 510;
    constexpr double end_shift = -360;

    // All cards share one shift, so any of them can tell it. There must be at least one, which
    // on_hold has just made sure of.
    const Shop_buttons& any_card = *first<Shop_buttons>();
    double shift = std::min(any_card.position.x - start_place(any_card.prod).x + offset, 0.0);
    if (start_place(products_on_sale).x + shift < leftmost_last_card)
        shift = end_shift;
    // Each card is placed from its start and not from where it is, so the gaps between cards
    // cannot drift.
    for (Shop_buttons& card : all<Shop_buttons>())
        card.position.x = start_place(card.prod).x + shift;
}

void Shop_window::draw_snapshot(Canvas& canvas) {
    draw_self(canvas);
    // In the picture behind a dialog the stall covers the top bar, so it carries the bar's buttons too.
    if (const English_box* bar = first<English_box>())
        bar->draw_shop_header(canvas);
}

void Shop_window::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.show("pp_disc", pp_disc);
}

} // namespace trail
