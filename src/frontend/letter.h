#pragma once

#include "director/game_entity.h"

namespace trail {

class Hand_writing;

/// The letter that tells the story. A pen writes its address and five illustrated pages, the player turns them, and at
/// last it is folded into an envelope and sent off to the heroes.
class Intro2 final : public Game_entity {
public:
    static constexpr int address = 0;
    static constexpr int last_page = 5;

    Intro2();

    int page = address;     ///< beyond the last one while it is being folded
    int letter = 0;         ///< how many characters are written
    bool available = false; ///< the page is finished and may be turned

    // For the pen
    bool hurried() const { return hurry_ > 0; }
    void pen_reached_line();
    void pen_drew(double amount);
    void pen_rests() { available = available || !turn_; }

    void draw(Canvas& canvas) override;
    void expose(Fields& fields) override;

    // For the checks of the pictures, as the page was drawn last
    /// What each sprite of the page's picture covers, drawn as it is now and at every step of its motion from now on,
    /// through each place that the motion takes it to; none on the address and in the fold.
    std::vector<Area> picture_course() const;
    /// The sheet that the page is written on.
    static Area parchment_area();
    /// What the next-page marker covers; nowhere while it does not show.
    Area marker_area() const;

private:
    /// A sprite of a page's picture where it is drawn now.
    struct Placed {
        Sprite sprite;
        Vec2 position;
        Look look;
    };

    /// The phases of the pictures' motion, which run on from page to page.
    struct Motion {
        double beacon_frame = 0;
        double cloud = 0;
        double rocking = 0;
        double voyage = 0;
        double flight = 0;

        /// One step of the motion of that page's picture.
        void advance(int page);
    };

    enum class Fold { over, flat, to_envelope, into_envelope, sealing, leaving, gone };

    // letter.cpp
    void on_create() override;
    void on_destroy() override;
    void on_hold() override;
    void step() override;
    void open_scene();
    void blink();
    void take_text(std::string_view key);
    void type();
    void finish_text();
    void advance_turn();
    void resize_view(double change);
    void draw_opening(Canvas& canvas);
    void draw_loose_sheet(Canvas& canvas) const;

    // letter_pages.cpp
    void draw_page(Canvas& canvas, int number) const;
    std::vector<Placed> picture(int number, const Motion& motion) const;
    std::vector<Placed> seascape(const Motion& motion) const;

    // letter_fold.cpp
    void start_fold();
    void paint_halves(Canvas& canvas);
    void draw_halves(Canvas& canvas, double squeeze, double slide);
    void draw_fold(Canvas& canvas);
    void advance_fold();

    static constexpr Vec2 centre{430, 240};

    Handle<Hand_writing> pen_;
    double flash_ = 1;
    double scene_alpha_ = 0;
    bool scene_opening_ = false;
    std::u32string text_;
    bool typing_ = false;
    bool signing_ = false; ///< the last page's second part has begun
    bool zooming_ = false;
    int hurry_ = 0;
    bool marker_fading_ = false;
    std::optional<double> turn_; ///< the phase of a page turn, 0 to pi
    double clock_hand_ = 110;

    double picture_alpha_ = 0;
    Motion motion_;

    Fold fold_ = Fold::over;
    double fold_phase_ = 0;
    Rect left_area_;
    Image left_half_, right_half_;

    Timer opening_{*this, &Intro2::open_scene};
    Timer blinking_{*this, &Intro2::blink};
};

} // namespace trail
