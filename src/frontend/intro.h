#pragma once

#include "director/game_entity.h"

namespace trail {

class Intro_hand;

/// One card of the intro: the logo, or a hero with a voice and a caption. As it ends it makes what comes next: the
/// letter follows the logo, and the hero selection the last hero.
class Intro final : public Game_entity {
public:
    static constexpr int logo = 0;
    static constexpr int first_hero = 1;

    explicit Intro(int number);

    const int card;

    /// The point that the iris closes on.
    Vec2 iris_centre() const;

    void draw(Canvas& canvas) override;
    void expose(Fields& fields) override;

private:
    void on_create() override;
    void on_destroy() override;
    void on_press() override;

    bool caption_complete() const { return at_least(caption_fade_, 0.4); }
    void speak();
    void start_caption() { caption_started_ = card != logo; }
    void blink_arrow();
    void close_logo();
    void draw_logo(Canvas& canvas);
    void draw_caption(Canvas& canvas) const;

    Handle<Intro_hand> hand_;
    bool caption_started_ = false;
    double caption_fade_ = 0;
    bool arrow_shown_ = false;
    std::optional<double> iris_;
    Timer speaking_{*this, &Intro::speak};
    Timer captioning_{*this, &Intro::start_caption};
    Timer blinking_{*this, &Intro::blink_arrow};
    Timer logo_ending_{*this, &Intro::close_logo};
};

/// The hand that brings the letter to the hero of a card. The letter opens, and an iris ends the card.
class Intro_hand final : public Game_entity {
public:
    explicit Intro_hand(Intro& owner);

    bool go = false;
    double move_sin = 0; ///< the phase of its way: up to half of pi it travels, up to pi the letter opens

    void draw(Canvas& canvas) override;

private:
    void step() override;

    Handle<Intro> card_;
    double flash_phase_ = 0;
    std::optional<double> iris_;
};

/// The word in the top right corner that leaves the intro, with its right end at the given point.
void draw_skip_label(Game& game, Vec2 at, double alpha = 1);

} // namespace trail
