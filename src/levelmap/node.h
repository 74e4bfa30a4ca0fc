#pragma once

#include "director/game_entity.h"
#include "levels/node_record.h"

namespace trail {

class Unit;

/// A zone: a clearing that roads join to others. Heroes and creatures stand on zones and walk from one to the next.
/// One frame after its creation a zone restores what earlier tries left of it and creates whoever starts on it.
/// Tapping it sends the hero there or opens his commands, and holding it calls the balloon.
class Node final : public Game_entity, public Node_record {
public:
    static constexpr int ring_frames = 30;
    static constexpr double hold_reach = 20; ///< how far from its shape a long press counts
    /// The stones of the puzzle hide this long after the hero has left the researched zone.
    static constexpr int research_window = 10;

    explicit Node(const Node_record& record);

    int full_apples = 0;  ///< apples at the start; 0 for a zone without a tree
    int initial_gold = 0; ///< rubies buried at the start
    int dug = 0;          ///< rubies dug out in this try
    int honey1 = 0;       ///< the honey of a hive within reach
    int quiz = 0;         ///< the picture that a hero researching here shows
    bool exit_ok = false;
    double exit_dir = -1;
    double art_sin = 0;

    // The two places on the palm: the type of the hero hiding there, or -1, and the hero himself.
    int unit_1 = hero_type::none;
    int unit_2 = hero_type::none;
    Handle<Unit> unit1_id;
    Handle<Unit> unit2_id;

    // Countdowns, in frames.
    int node_researched = 0; ///< the puzzle's stones show
    int onfire = 0;          ///< a signal fire smokes
    int clicked = 0;         ///< the ring of a walk to this zone
    int balloon_order = 0;   ///< the ring of a balloon call
    int tutor_light = 0;     ///< pulses while a hero stands next door
    int tutor_light3 = -1;   ///< pulses by itself

    int click_time1 = 0; ///< frames for which the pointer has been held here

    bool leads_to(int zone_id) const;
    /// A level from the editor gives a zone no look before its set-up: an exit keeps the plain frame, and flowers do
    /// not hide it until then.
    void take_plain_look() {
        frame = plain_frame;
        alpha = 1;
    }
    /// Hides the puzzle's stones with the next frame, if they show.
    void cut_research_short();
    /// The zone no longer answers its hint; the icon goes with the last zone that did.
    void consume_hint();
    /// Gives the zone the overlay that shows its relic and its distance digit.
    void add_overlay();
    /// Shows the distance digit, and lights the zones that such digits may point to.
    void reveal_distance();
    void call_balloon();

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;
    void expose(Fields& fields) override;

private:
    static constexpr int refresh_period = 80;
    static constexpr int hint_light_period = 40;
    // Frames of Node_spr.
    static constexpr int plain_frame = 0;
    static constexpr int rubies_frame = 3;
    static constexpr int exit_frame = 4;
    static constexpr int flowers_frame = 6;
    static constexpr int light_frame = 7;
    static constexpr int monkey_home_frame = 8;

    void on_create() override;
    void step() override;
    void set_up();
    void choose_look();
    void restore_earlier_tries();
    void spawn_inhabitants();
    void refresh();
    void find_way_out();
    void note_honey();
    void teach_underground(Unit& hero);

    void on_hold() override;
    void on_release() override;
    void on_press_cancelled() override;
    bool accepts_tap() const;
    bool within(double reach, Vec2 point) const;
    bool pay_underground_fare(Unit& hero) const;
    void send(Unit& hero, bool underground) const;

    void draw_ground(Canvas& canvas) const;
    void draw_props(Canvas& canvas) const;
    void draw_apple_tree(Canvas& canvas) const;
    void draw_exit(Canvas& canvas) const;
    void draw_neighbour_light(Canvas& canvas) const;
    void draw_light(Canvas& canvas, const Unit& hero, double strength) const;
    void draw_own_light(Canvas& canvas, int period) const;
    void draw_ring(Canvas& canvas, int frames_left, Colour colour) const;
    void draw_question(Canvas& canvas) const;
    void smoke();

    bool long_ = false; ///< a long press has fired during this press
    double img_que_ = 0;
    Timer setting_up_{*this, &Node::set_up};
    Timer refreshing_{*this, &Node::refresh};
};

/// The zone of the current level with that id. Null for an empty road slot, for an id that the level skips, and until
/// the zones have set themselves up.
Node* zone_of(Game& game, int id);

/// The kind, 1 to 4, of the relic buried in this level, or 0.
int art_kind(Game& game);
/// The colour of the distance digits and meters of a level with that kind of relic.
Colour digit_colour(int art_kind);

} // namespace trail
