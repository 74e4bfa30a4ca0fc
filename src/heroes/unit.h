#pragma once

#include "director/tap_arrow.h"
#include "heroes/hero_types.h"
#include "heroes/work_badge.h"
#include "levelmap/walker.h"

#include <optional>

namespace trail {

class Bee;
class Block_exit;
class Crocodile;
class Fruit_lay;
class Hyena;
class Meat;
class Monkey;
class Node;
class River;
class Ruby_laying_obj;
class Swamp;
enum class Word;

/// The level that teaches the fruit shot, and the first to have it.
inline constexpr int fruit_lesson_level = 11;
/// This far outside the room a hero is off the map.
inline constexpr double exit_margin = 5;

/// A hero. He takes his strength and skills from a hero slot of the profile, walks from zone to zone where the player
/// sends him, works on his zone, and is done when he walks off the map or dies.
///
/// A zone creates him with `create<Unit>(position, node_id)`; he numbers himself and sets himself up a frame later.
class Unit final : public Walker {
public:
    explicit Unit(int home_zone);

    int type = hero_type::jack;
    int unit_number = 1;
    int home_node;
    bool selected = false;
    bool left = false;   ///< gone off the map for good
    int right = 0;       ///< on the way out: frames until he looks whether he is off the map
    bool hidden = false; ///< parked off the map: on a palm, gone or dead
    bool death = false;  ///< he only stands in for a dead hero, so that the other can finish the level

    int force = 10;
    int force_max = 20;
    int gold = 0;
    int gold_max = 0;
    int gold_mx = 1; ///< how many rubies he keeps after a dig, and with how many he picks up no more
    int frbar = 0;   ///< fruit charges
    int fr_max = 2;
    int digspeed = 600;
    int digcost = 4;
    int digeffect = 10;
    int researchspeed = 1200;
    int researchcost = 6;
    double walkspeed = 0.9;
    double smell_speed = 1.3;

    // Skill levels, 0 to 3.
    int dig_skill = 0;
    int rock_skill = 0;
    int swamp_skill = 0;
    int life_skill = 0;
    int apple_skill = 0;
    int river_skill = 0;
    int sport_skill = 0;
    int krot_skill = 0;
    int hunter_skill = 0;
    int search_skill = 0;
    int regen_skill = 0;
    int shaman_skill = 0;
    int bee_skill = 0;
    int amulet_skill = 0;

    bool catacomb_walk = false; ///< walking underground, where nothing but a sand bomb's blast meets him
    int shock = 0;              ///< frames of stun
    bool scared = false;
    bool smell_block = false; ///< covered in mud, he leaves no scent
    bool has_sleep = false;
    int palm_hide = 0;  ///< frames left up the palm
    Vec2 palm_position; ///< where he comes down again

    const Hero_traits& traits() const { return hero_traits(type); }
    /// The slot that he was read from: heroes 1 and 3 read slot 1, heroes 2 and 4 slot 2.
    Hero_slot& hero_slot() const;
    /// The slot that keeps his force, rubies and fruit, or null for none. Slot 1 is the chosen hero's and slot 2 the
    /// second hero's, each kept by the first hero read from it, so that no other hero ever overwrites what they carry.
    Hero_slot* saved_slot() const;
    /// The zone `node_id`; null only for a hero who belongs to no zone of the level.
    Node* zone() const;

    /// Whether he is still in play: neither gone through an exit nor the stand-in for a dead hero. Only such a hero
    /// lends his skills to the rules that ask whether someone on the map knows a thing.
    bool on_map() const { return !left && !death; }
    /// Whether he walks the road out of the map: he is leaving, and comes back for nothing that lies on it.
    bool bound_off_the_map() const { return moving && off_the_map(move_to); }
    bool busy() const;
    bool idle() const { return !moving && !busy(); }
    /// Whether a tap on a zone may send him or open his commands.
    bool takes_orders() const { return !moving && !scared && shock == 0 && !hidden; }

    /// While he digs: the frames until he is done. Otherwise -1.
    int frames_to_dig() const { return digging_.left(); }
    int frames_in_quicksand() const { return sinksand_; }
    /// Whether a tap on him would pick a fruit.
    bool fruit_in_reach() const { return fruit_here_ > 0; }

    void select();
    /// Sets off toward `move_to`, and drops whatever he was working at. Set `catacomb_walk` first.
    void start_walk();
    /// Walks out of the level toward a zone beyond the room's edge.
    void leave_by(int outer_zone);
    /// Ends the work without its result. A ritual, a fire and a stay on a palm run on.
    void interrupt_work();
    /// A wolf's howl has reached him. True when it scared him; the lesson about it is the caller's.
    bool scare();
    /// Still shaken by the last howl that scared him.
    bool frightened() const { return fright_.running(); }
    /// After the library or the shop: he reads his slot again.
    void refresh_stats() { setting_up_.start(4); }
    /// Before a retry he loses his force and puts down his rubies.
    void forfeit_for_retry();
    /// Writes `gold` to his slot and to the save.
    void save_gold();

    // The commands. Each refuses by itself what he cannot do.
    void dig();
    void research();
    void eat(bool honey_in_reach);
    void sleep();
    void take_mud();
    void howl();
    void climb_palm();
    void smoke_with_shaman();
    void light_fire();
    /// Spends a fruit charge: he leaves a stunning cloud behind and leaps ahead.
    void shoot_fruit();
    /// Whether he has the force; if not, he says so.
    bool can_afford(int cost);
    /// Takes force at once for a command, with a label beside him.
    void pay_at_once(int cost);

    static constexpr int mud_cost = 5;
    static constexpr int howl_cost = 5;
    static constexpr int palm_cost = 7;
    static constexpr int ritual_cost = 5;
    static constexpr int fire_cost = 5;

    /// What a bee's sting does to him, by his bee skill.
    struct Sting {
        int cost;
        int stun; ///< frames; 0 leaves a stun that runs as it is
    };
    static constexpr Sting sting_by_skill[top_skill_level + 1] = {{4, 180}, {2, 90}, {1, 0}, {1, 0}};
    static constexpr int sting_cooldown = seconds(3);

    void scent_lost_in_water() override { scent_after_water_.start(3); }
    void expose(Fields& fields) override;
    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;

private:
    static constexpr double stay_scale = 0.8;
    static constexpr double run_scale = 0.65;
    static constexpr int short_work_frames = seconds(2); ///< mud, howl, palm climb and fire
    static constexpr int ritual_frames = seconds(5);
    static constexpr int sleep_frames = seconds(40);
    static constexpr int palm_frames = seconds(20);
    static constexpr int sinking_frames = seconds(10);
    static constexpr int mud_frames = seconds(15);  ///< that the mud hides his scent
    static constexpr int fire_frames = seconds(15); ///< that a lit signal fire smokes
    static constexpr Vec2 parking_place{-200, -200};

    /// The force that a work costs or gives, a point every `period` frames, `count` times in all.
    struct Ticks {
        std::optional<Work> work; ///< whose they are
        int period = 0;
        int left = 0;  ///< frames to the next tick
        int count = 0; ///< ticks still to come

        Ticks() = default;
        Ticks(Work of, int ticks, int frames)
            : work(of), period(ticks > 0 ? std::max(frames / ticks - 1, 1) : 0), left(period),
              count(std::max(ticks, 0)) {}
        /// Counts the frame off, and true in that of a tick.
        bool due(int step);
    };

    // unit.cpp
    void on_create() override;
    void on_destroy() override;
    void init_hero_stats();
    void read_slot();
    void regenerate();
    void leave_stand_in();
    void drop_rubies_here(int count);
    /// Whether the zone lies beyond the room's edge, where only a road out of the map leads.
    bool off_the_map(int zone) const;
    void gain_rubies(int count);
    void save_force();
    void save_fruit();
    void stand();
    void groan();
    void exclaim(Word word, Colour colour, double side = 1);
    void breathe();

    // unit_walking.cpp
    void step() override;
    void on_animation_end() override;
    void watch_force();
    void fade_underground();
    void check_way_out();
    void walk();
    void halt();
    void arrive(const Node& target);
    void choose_speed();
    bool burdened() const { return gold > 0 && amulet_skill < 3; }
    void footstep();
    void shed_drop(Vec2 offset, double heading);

    // unit_scent.cpp
    void lay_scent();
    void scent_zone();
    void scent_road();
    void end_scent();
    void lay_scent_after_water();
    void end_smell_block();

    // unit_work.cpp
    bool working() const;
    /// He sets to the work, and wears its look until it ends. Only a howl goes on over another work, which pays on
    /// under it.
    void begin_work(Work work);
    /// The work is done. If he is still at it he stands again, and no tick of it or of a work under it runs on.
    void end_work(Work work);
    void stop_work();
    bool has_appetite();
    void pay(int cost);
    /// The price of a work at its end: he pays what he has of it, and never goes below nothing.
    void pay_up_to(int cost);
    void start_meal(int portions, int frames_each);
    void step_sleep();
    void step_short_works();
    void pay_for_work();
    void gain_from_meal();
    /// Takes an apple or some honey, and returns the force that it gives.
    int take_portion();
    void bite();
    void end_meal();
    void end_dig();
    void unearth_relic(Node& here);
    void note_empty_dig();
    void cheer();
    void put_down_surplus();
    void end_research();
    void repeat_research_sound();
    void end_mud();
    void end_ritual();
    void feed_fire();
    void hide_on_palm();
    void come_down_from_palm();

    // unit_meetings.cpp
    void meet_predator(Hyena& predator);
    void meet_crocodile(Crocodile& crocodile);
    void fight(Entity& enemy, int& enemy_force);
    void note_defeat(const Entity& enemy);
    void meet_bee(Bee& bee);
    void meet_monkey(Monkey& monkey);
    void meet_hero(Unit& other);
    /// Backs off and turns round if the meeting asks it of him.
    bool give_way(const Walker& other);
    void step_past(const Walker& other);
    void end_meetings();
    void calm_down() { scared = false; }

    // unit_contacts.cpp
    void on_press() override;
    void on_release() override;
    void pick_fruit();
    void touch_meat(Meat& meat);
    void touch_fruit(Fruit_lay& fruit);
    void touch_block(Block_exit& block);
    void touch_rubies(Ruby_laying_obj& pile);
    void touch_river(River& river);
    void touch_swamp(Swamp& barrier);
    void touch_zone(Node& zone);
    bool able_to_cross(const River& barrier) const;
    void try_crossing(const River& barrier, std::string_view no_skill_text);
    void bounce_off(const Entity& obstacle, std::string_view text_key);
    int crossing_skill(const River& barrier) const;
    void end_crossing() { collide_swamp_rock_ = false; }

    // unit_drawing.cpp
    void advance_gesture();
    void advance_stride();
    void make_work_noises();
    Vec2 trembling_position() const;
    void draw_walking(Canvas& canvas, Vec2 at) const;
    double leap_height() const;
    void draw_fruit_in_reach(Canvas& canvas);
    bool highlighted() const;
    bool shows_clue() const;
    Vec2 badge_position(Vec2 hero) const;
    void draw_standing(Canvas& canvas, Vec2 at, bool still) const;
    void draw_body(Canvas& canvas, Vec2 at, bool still) const;
    void draw_stunned(Canvas& canvas, Vec2 at, Scale size) const;
    void draw_scent_countdown(Canvas& canvas) const;
    template <class Visit>
    void for_each_work(Visit visit) const;

    Timer scent_after_water_{*this, &Unit::lay_scent_after_water};
    Timer meeting_cooldown_{*this, &Unit::end_meetings};
    Timer eating_{*this, &Unit::end_meal};
    Timer researching_{*this, &Unit::end_research};
    Timer digging_{*this, &Unit::end_dig};
    Timer fright_{*this, &Unit::calm_down};
    Timer crossing_{*this, &Unit::end_crossing};
    Timer mud_drying_{*this, &Unit::end_smell_block};
    Timer research_sound_{*this, &Unit::repeat_research_sound};
    Timer setting_up_{*this, &Unit::init_hero_stats};

    bool set_up_ = false;
    long selected_in_ = 0; ///< the frame
    int last_force_ = 0;
    double sp_ = 3;
    Vec2 last_foothold_;         ///< the last zone inside the room that he stood on
    std::array<Vec2, 5> tracks_; ///< his latest positions, oldest first

    Ticks cost_ticks_;
    Ticks gain_ticks_;
    std::optional<Work> in_hand_; ///< the work whose look he wears
    int eat_time_ = 1;
    int sleeping_ = 0;
    int snoring_ = 0;
    int taking_mud_ = 0;
    int howling_ = 0;
    int shaman_process_ = 0;
    int going_on_palm_ = 0;
    int start_fire_ = 0;
    bool drop_ruby_ = false; ///< a dig has just ended, and he may hold more than he can carry

    bool bee_collide_ = false;
    bool unit_collide_ = false;
    bool collide_swamp_rock_ = false;
    int ruby_contact_ = 0; ///< runs down after each touch of a pile: a touch before it ends is the same contact
    int swim_time_ = 0;
    int sinksand_ = 0;
    int fruit_here_ = 0;
    Handle<Fruit_lay> fruit_;

    double stride_ = 0; ///< the position in a leap, 0 to 7
    double stride_speed_ = 0.7;
    bool other_foot_ = false;
    bool footstep_due_ = true;
    double gesture_speed_ = 0.2;
    bool gesture_effect_due_ = true;
    bool work_noise_due_ = true;
    Tap_arrow fruit_arrow_;

    friend Unit* commanded_hero(World& world);
};

/// The hero that a tap on a zone acts on: of those on the map, the one who is or was last selected. Null without one.
Unit* commanded_hero(World& world);

} // namespace trail
