#pragma once

#include "director/game_entity.h"

namespace trail {

inline constexpr int last_campaign_level = 50;
inline constexpr int comic_level = 46; ///< the comic plays when this level comes up

/// The bar across the top of the world map, the library and the shop. It knows the current level, carries the shop and
/// library buttons and the player's numbers, and closes the library and the shop. On the world map it also starts
/// whatever the current level calls for on arrival.
class English_box final : public Game_entity {
public:
    static constexpr double band_height = 80; ///< the strip along the top of the view that belongs to it
    static constexpr Vec2 up_arrow{400, 150}, down_arrow{400, 450}; ///< in the library
    static constexpr Vec2 ruby_counter{485, 22}; ///< the right end of the ruby counter, from the view's origin
    /// Inside the gold rim of the panel in the bar's middle, from the view's origin; its corners are rounded.
    static constexpr Rect panel{288, 7, 224, 58};
    static constexpr double panel_rounding = 13;

    /// Whether the box, from the view's origin, lies inside the panel's rim and at least `margin` from it.
    static bool inside_panel(const Rect& box, double margin);

    English_box();

    int my_level = 1; ///< the first level not yet passed
    bool closing = false;
    int ruby_minus = 0; ///< rubies already won that the counter does not show yet
    bool unit1_read = false;
    bool unit2_read = false;
    bool ride_up = false;   ///< the library has books above the view
    bool ride_down = false; ///< and below it

    /// Leaves the library or the shop for the room that it was opened from.
    void close();
    /// The shop's header behind a dialog: the shop and library buttons as far as they are due, still and without their
    /// glows and shadows, and the vakuas discount notice.
    void draw_shop_header(Canvas& canvas) const;

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;
    void expose(Fields& fields) override;

private:
    void on_create() override;
    void on_room_start() override { ruby_minus = 0; }
    void on_release() override;
    void step() override;

    bool on_map() const { return room() == Room::Global_map; }
    bool has_shop() const { return my_level > vaku_level_start; }
    bool has_library() const { return my_level >= lib_level_start; }

    // english_box.cpp
    void enter_map();
    void start_closing_flight();
    void show_closing_pages();
    void make_offers();
    bool first_offer_at_this_level();
    void note_readers();

    void tap_shop_button();
    void tap_library_button();
    void tap_bar();
    void remember_way_back();
    void go_back();
    bool dragging_shelves() const;

    // english_box_reading.cpp
    void spend_reading_point();
    void read_on(Hero_slot& reader, double card_offset);

    // english_box_drawing.cpp
    void pulse(bool reading);
    void advance_glint();
    void draw_scroll_arrows(Canvas& canvas, double opacity) const;
    struct Shop_button_look {
        bool notice = false; ///< the discount notice beside it
        bool glow = false;
        double glint = 0; ///< the frame of its ruby
        bool shadowed = true;
    };
    void draw_shop_button(Canvas& canvas, const Shop_button_look& look) const;
    void draw_library_button(Canvas& canvas, bool glowing) const;
    void draw_bar(Canvas& canvas, Colour highlight_off_map) const;
    void advance_reading();
    void animate_portrait();
    void draw_force(Canvas& canvas) const;
    void draw_caption(Canvas& canvas) const;
    void draw_rubies(Canvas& canvas, int count, double glint, bool shadowed) const;
    void draw_gauge(Canvas& canvas) const;

    bool reading_shown_ = false;
    std::array<double, 4> reading_ramps_{};
    double flash_ = 0;
    double flash_phase_ = 0;
    double glow_phase_ = 0;
    double ruby_frame_ = 0;
    double portrait_frame_ = 0;
    int arrow_blink_ = 60;

    Timer entering_{*this, &English_box::enter_map};
    Timer offering_{*this, &English_box::make_offers};
    Timer ending_{*this, &English_box::show_closing_pages};
    Timer returning_{*this, &English_box::go_back};
};

/// The current level as the top bar knows it; 0 in a room without one.
int level_on_top_bar(World& world);

/// The frame behind the top bar. In the library it also puts glass over the shelves that are still locked.
class English_bottom final : public Game_entity {
public:
    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;

private:
    void on_create() override;
    void draw_shelf_locks(Canvas& canvas) const;
    void draw_top_frame(Canvas& canvas) const;
    void draw_library_mark(Canvas& canvas) const;
};

} // namespace trail
