#pragma once

#include "dialogs/bonus_gauge.h"
#include "director/game_entity.h"

namespace trail {

class MessageBox;

/// Where things stand on the victory screen, in view units.
namespace result_places {
inline constexpr Vec2 portrait{400, 34};
inline constexpr Vec2 force{326, 28};
inline constexpr Vec2 carried_ruby{426, 54};
inline constexpr Vec2 ruby_counter{456, 28};
inline constexpr Vec2 heading{400, 196};
inline constexpr Vec2 relic{566, 226};
inline constexpr Vec2 coins{400, 248};
inline constexpr Vec2 counter{400, 304};
/// Straight under the counter, since the total drops from the one onto the other.
inline constexpr Vec2 gauge{counter.x, 420};
} // namespace result_places

/// The points of a won level. They are fixed when the victory dialog is built and then counted up for the player, term
/// by term, until the total jumps onto the bonus gauge. What is saved never depends on how far the count has come.
class Result_tally {
public:
    /// Fixes the points, and credits the rubies that the heroes carry.
    explicit Result_tally(MessageBox& box);

    int points = 0;
    int rubies_carried = 0;
    int relic_found = 0; ///< its kind, or 0

    // What the tokens change as they land.
    int pts = 0;        ///< the counter
    int ruby_minus = 0; ///< rubies credited that the top bar does not show yet
    double ruby_frame = 0;
    bool countdown = false; ///< the coins are gone and the terms follow

    bool reaches_bonus() const;
    /// The coins and the token for the tries left.
    void deal_tokens();
    /// Shows the counter's number with a pop.
    void pop_counter() const;

    void advance();
    void draw(Canvas& canvas);
    void draw_snapshot(Canvas& canvas) const;
    void expose(Fields& fields) const;

    /// The counter shows while there is a running total to show.
    bool counter_shown() const;

private:
    Game& game() const;
    Vec2 in_room(Vec2 place) const;
    int tries() const;
    int tries_term() const;
    int kills_of(std::size_t kind) const;
    void take_rubies_and_losses();

    /// These tell whether there was a term to show.
    bool start_phase();
    bool show_rubies();
    bool show_loss();
    bool show_relic();
    bool show_kills();
    void send_total();

    struct Heading_line {
        Vec2 figure;
        Rect words; ///< the box that the words are fitted to
    };
    const std::string& try_inscription() const;
    Heading_line heading_line() const;
    Vec2 try_figure_place() const;
    void draw_try_figure(Canvas& canvas) const;
    void draw_inscription(Canvas& canvas) const;
    void draw_counter(Canvas& canvas) const;
    Bonus_gauge gauge() const;
    void celebrate(Bonus_gauge& gauge);

    MessageBox& box_;
    int ruby_points_;
    int other_points_; ///< of all the other levels
    int full_points_;
    int sel_bonus_;
    std::optional<int> fallen_hero_;

    int countphase_ = 0;
    int count_time_ = 0;
    std::size_t kill_read_ = 0;
    bool total_sent_ = false;

    double relic_spin_ = 0;
    double marker_step_ = 0;
    bool happy_playing_ = false;
};

} // namespace trail
