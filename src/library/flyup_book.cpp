/*
 * Animates the card of a learned book: the drift's direction is fixed at creation, then each step
 * moves, grows and fades the card until it destroys itself.
 */
#include "library/flyup_book.h"

#include "runtime/fields.h"

namespace trail {

namespace {

constexpr double init_scale = 0.5;
constexpr int sparks = 20;

} // namespace

Flyup_book::Flyup_book(const Book_record& book) : book_(book) {
    scale = init_scale + 0.08;
    depth = depths::top_bar - 2;
}

void Flyup_book::on_create() {
    face_.emplace(book_, game().texts);
    const Vec2 divide = view().at(0.5, 0.6);
    side_ = position.x < divide.x ? 1 : -1;
    upwards_ = position.y > divide.y ? 1 : -1;
    effects().reward_burst(position, sparks);
}

void Flyup_book::on_destroy() {
    effects().reward_burst(position, sparks);
}

void Flyup_book::step() {
    constexpr double pace = 0.75;
    // The scale drives the drift. At 0.58 the card moves 3 * 0.08 * 0.75 = 0.18 sideways and 2.84
    // * 0.75 = 2.13 vertically; sideways then quickens while vertical slows.
    position += Vec2{side_ * 3 * (scale.x - init_scale), -upwards_ * std::max(0.0, 4 - 2 * scale.x)} * pace;
    scale = scale.x + 0.0075;
    alpha -= 0.015 * scale.x;
    if (alpha < 0)
        destroy();
}

void Flyup_book::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.show("type", book_.type);
}

} // namespace trail
