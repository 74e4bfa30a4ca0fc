#pragma once

#include "director/game_entity.h"

namespace trail {

class Shop_window;

/// A card of the shop: a treasure, the rubies that come with it and the plate that buys it. Each sells once a profile.
class Shop_buttons final : public Game_entity {
public:
    Shop_buttons(const Shop_window& window, int product_number);

    const int prod;
    bool available = true;

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;
    void expose(Fields& fields) override;

private:
    void on_create() override;
    void on_release() override;
    void look_up_sale();

    Vec2 plate() const { return position + Vec2{1, 73}; }
    Vec2 amount() const { return position - Vec2{0, 95}; }
    void animate();
    void draw_plate(Canvas& canvas) const;
    void draw_amount(Canvas& canvas) const;
    void draw_discount(Canvas& canvas) const;

    const Shop_window& window_;
    int sale_;
    int sale3_; ///< the rubies with the discount
    int badge_ = 0;
    int blink_ = 40;
    double pop_alpha_ = 0; ///< a tapped plate swells and fades
    double pop_size_ = 1;
    double ruby_frame_ = 0;
    double badge_phase_ = 0;

    Timer looking_up_{*this, &Shop_buttons::look_up_sale};
};

} // namespace trail
