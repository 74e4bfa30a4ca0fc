/*
 * Runs one card of the shop, from its look to the start of a purchase. The constructor takes the
 * plain number of rubies from the product, and on_create adds the discount if the window shows
 * one. A tap on the plate creates a Buy_obj, and while one exists no card reacts or glows. draw
 * moves the counters on and then calls draw_snapshot, which paints from them and changes nothing.
 */
#include "frontend/shop_buttons.h"

#include "assets/fonts.h"
#include "assets/sprites/frontend.h"
#include "assets/sprites/levelmap.h"
#include "dialogs/lettering.h"
#include "director/products.h"
#include "director/utility.h"
#include "frontend/buy_obj.h"
#include "frontend/shop_window.h"
#include "runtime/fields.h"

namespace trail {

// The initialisers lean on the order of the members in the class: prod comes before sale_, which
// reads it, and sale_ before sale3_. The window is kept by reference and must outlive the card.
Shop_buttons::Shop_buttons(const Shop_window& window, int product_number)
    : prod(product_number), window_(window), sale_(product(prod).rubies), sale3_(sale_) {
    sprite = sprites::Shop_card_spr;
    frame_speed = 0;
}

void Shop_buttons::on_create() {
    const int step = discount_step(game());
    if (window_.pp_disc)
        sale3_ = boosted(sale_, step);
    // The badge's frames count from 0 and the steps from 1, so step 3 shows frame 2. Step 0 is
    // held at frame 0.
    badge_ = std::max(step - 1, 0);
    // Random starts keep the cards from glinting and swaying in unison.
    ruby_frame_ = random().real(0, 1);
    badge_phase_ = random().real(0, 2 * pi);
    looking_up_.start(1);
}

void Shop_buttons::look_up_sale() {
    if (is_sold(game(), prod))
        available = false;
}

void Shop_buttons::on_release() {
    constexpr double longest_slip = 30;
    const Rect reach = Rect::around({position.x, plate().y}, {70, 30});
    // A release far from the press is the end of a drag, not a tap: pressed at 300 and let go at
    // 335, nothing is bought. The window keeps mx1 after the release, so it does not matter which
    // of the two hears of it first.
    if (!available || std::abs(pointer().x - window_.mx1) > longest_slip || !reach.contains(pointer()) ||
        any<Buy_obj>())
        return;
    pop_alpha_ = pop_size_ = 1;
    create<Buy_obj>(view().origin(), store_id(game(), prod));
}

void Shop_buttons::draw(Canvas& canvas) {
    // The counter runs before the test for cards out of view, so a card that is dragged in glows
    // in step with the others. It goes from 40 down to 0 and starts over.
    if (available && --blink_ < 0)
        blink_ = 40;
    if (position.x < -100 || position.x > view_width + 100)
        return;
    animate();
    draw_snapshot(canvas);
}

void Shop_buttons::animate() {
    // Below 1 the frame creeps, which takes 20 to 100 draws from 0. Then the ruby spins through
    // the rest in about 26.
    ruby_frame_ += ruby_frame_ < 1 ? random().real(0.01, 0.05) : 0.26;
    if (ruby_frame_ > 7.7)
        ruby_frame_ = 0;
    if (!available)
        alpha = std::max(alpha - 0.075, 0.0);
    if (pop_alpha_ > 0) {
        pop_alpha_ -= 0.02;
        pop_size_ += 0.03;
    }
    advance_phase(badge_phase_, 0.07);
}

void Shop_buttons::draw_snapshot(Canvas& canvas) {
    const Vec2 middle = position - Vec2{0, 20};
    canvas.sprite(sprite, middle);
    canvas.sprite(sprites::Shop_treasure_spr, middle, {.frame = prod - 1});
    draw_plate(canvas);
    draw_amount(canvas);
    if (window_.pp_disc)
        draw_discount(canvas);
}

void Shop_buttons::draw_plate(Canvas& canvas) const {
    // A sold card keeps its plate and its glow as they were: only the glow's counter stops.
    constexpr int glow = 2;
    canvas.sprite(sprites::Shop_price_plate, plate());
    // The glow is full at 40 and 0 and gone at 20.
    if (!any<Buy_obj>())
        canvas.sprite(sprites::Shop_price_plate, plate(), {.frame = glow, .alpha = std::abs(blink_ - 20) / 20.0});
    if (pop_alpha_ > 0)
        canvas.sprite(sprites::Shop_price_plate, plate(), {.scale = pop_size_, .alpha = pop_alpha_});
    canvas.sprite(sprites::Price_spr2, plate() + Vec2{1, 0}, {.frame = prod - 1, .tint = colours::yellow});
}

void Shop_buttons::draw_amount(Canvas& canvas) const {
    const Rect plaque = Rect::around(amount(), {54, 20});
    canvas.sprite(sprites::Ruby_spr, amount() + Vec2{-25, 1},
                  {.frame = ruby_frame_, .scale = window_.pp_disc ? 0.5 : 0.45, .alpha = alpha});
    canvas.text(std::to_string(sale_), amount() + Vec2{16, 0},
                {.font = fonts::Font_num_b, .colour = rgb(0xd81838), .alpha = alpha, .align = Align{}, .box = plaque});
}

void Shop_buttons::draw_discount(Canvas& canvas) const {
    const Vec2 offer = amount() - Vec2{0, 28};
    // With a discount the plain amount stays as the old offer, struck through, and the new one
    // stands above it.
    canvas.line(amount() + Vec2{-40, 4}, amount() + Vec2{42, -4}, 2, colours::ink, alpha);
    canvas.text(std::to_string(sale3_), offer,
                {.font = game().font_num(),
                 .colour = colours::yellow,
                 .alpha = alpha,
                 .scale = 1.3,
                 .align = Align{},
                 .box = Rect::around(offer, {40, 22})});
    canvas.sprite(sprites::Discount_spr, offer + Vec2{66, 3 * std::cos(badge_phase_)},
                  {.frame = badge_, .scale = 0.8, .angle = 3 * std::sin(badge_phase_), .alpha = alpha});
}

void Shop_buttons::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.show("prod", prod);
    fields.show("name", store_id(game(), prod));
    fields.show("sale", sale_);
    fields.show("sale3", sale3_);
    fields.show("available", available);
}

} // namespace trail
