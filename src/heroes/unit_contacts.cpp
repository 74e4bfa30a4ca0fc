/*
 * Turns taps on a hero, and his contact with things on the map, into changes of his force, rubies,
 * fruit charges and zone. Barriers share one path: touch_river and touch_swamp restart crossing_
 * and use collide_swamp_rock_ so that one crossing is charged once, then try_crossing takes the
 * price or sends him back through bounce_off. A fruit needs two steps: touch_fruit opens a short
 * spell during which a tap reaches pick_fruit.
 */
#include "assets/sounds.h"
#include "creatures/scent.h"
#include "dialogs/labels.h"
#include "dialogs/tutorial.h"
#include "director/controller.h"
#include "director/utility.h"
#include "heroes/frt_button.h"
#include "heroes/unit.h"
#include "levelmap/fruit.h"
#include "levelmap/meat.h"
#include "levelmap/node.h"
#include "levelmap/rubies.h"
#include "levelmap/terrain.h"

namespace trail {

namespace {

/// Barriers touched without a gap of this many frames make one crossing.
constexpr int crossing_gap = 2;

} // namespace

void Unit::on_press() {
    if (box().touches(Area::circle(pointer(), 24)))
        select();
}

/// A hero under a command button or the fast-forward button picks no fruit with a tap on the button.
void Unit::on_release() {
    if (!box().touches(Area::circle(pointer(), 20)) || director().button_clicked > 0)
        return;
    if (fruit_here_ > 0)
        pick_fruit();
    save_fruit();
}

// The fruit is used up even when he is full: with frbar at 2 of 2 it is destroyed, no charge is
// added, and only the saved overdose count grows. Zeroing fruit_here_ keeps a second tap from
// counting the same fruit again.
void Unit::pick_fruit() {
    constexpr Vec2 above_it{0, -25};

    if (fruit_)
        fruit_->destroy();
    fruit_here_ = 0;

    if (frbar >= fr_max) {
        save().write("General", "fruit_overdose", ++global().fruit_overdose);
        if (!global().hyena_learned)
            show_tutorial(game(), {"ads fr"});
        return;
    }
    ++frbar;
    audio().play(sounds::Eat_fin_sound, 7);
    force_gain_label(game(), position + above_it, 1);
    if (const Frt_button* button = first<Frt_button>())
        force_gain_label(game(), button->position + above_it, 1);
    if (global().level == fruit_lesson_level)
        global().tutorials.clear(Lesson::fruit_pick_arrow);
}

void Unit::touch_fruit(Fruit_lay& fruit) {
    if (catacomb_walk)
        return;
    fruit.touch();
    // Each touch renews the full second, and the fruit touched last is the one that a tap takes.
    fruit_here_ = seconds(1);
    fruit_ = fruit;
    if (global().level == fruit_lesson_level)
        show_tutorial(game(), Lesson::fruit_found, {"frfr 2"});
}

void Unit::touch_meat(Meat& meat) {
    constexpr int nourishment = 8;

    // Underground the test ends before take is called, so he leaves the meat as it is.
    if (catacomb_walk || !meat.take(Meat::Eater::hero))
        return;
    force_gain_label(game(), position + inscript_offset, nourishment);
    force = std::min(force + nourishment, force_max);
    audio().play(traits().bite, 8);
}

void Unit::touch_rubies(Ruby_laying_obj& pile) {
    constexpr int contact_memory = 3;

    if (catacomb_walk)
        return;
    // A pile once touched stays in sight on later tries. The save learns it once a contact; a pile found hidden is
    // written down even when another one touched in the same frame has had that contact's turn.
    if (std::exchange(ruby_contact_, contact_memory) == 0 || pile.hidden())
        pile.reveal();

    // The limit is tested before the pile is added: with gold_mx 1 and gold 0, a pile of 3 is
    // still taken whole.
    if (gold < gold_mx) {
        gain_rubies(pile.num);
        cheer();
        pile.take();
    } else if (!any<Inscription>()) {
        show_tutorial(game(), Lesson::ads_amulet, {"ads amulet"});
        float_label(game(), position - Vec2{0, 20}, {.text = text_of("Inscription ruby on hand"), .hold_up = true});
    }
}

void Unit::touch_zone(Node& touched) {
    if (touched.flowered)
        return;
    if (global().level == 1 && touched.node_id == 3)
        show_tutorial(game(), Lesson::speed_up, {"speed up"});
    if (touched.node_researched > 0)
        touched.node_researched = Node::research_window;
    // A hero passing through keeps his last_node, because the barrier code compares move_to with
    // it to tell that he is on his way back.
    if (moving)
        return;

    last_node = node_id = touched.node_id;
    if (touched.quicksand && ++sinksand_ > sinking_frames) {
        effects().ring(position, colours::orange);
        destroy();
    }
}

void Unit::touch_block(Block_exit& block) {
    move_outside_object(*this, block, direction + 180, 2.5 * speed);
    bounce_off(block, "Inscription not exit");

    const int wrong_ways = save().whole("General", "wrong_way") + 1;
    save().write("General", "wrong_way", wrong_ways);
    if (wrong_ways % 3 == 0 && !global().culture && global().level > 6)
        show_tutorial(game(), {"ads local help"});
}

void Unit::touch_river(River& river) {
    constexpr int free_crossing_frames = 50;

    if (catacomb_walk)
        return;
    // Restarted ahead of the early returns, so that a long contact stays one crossing even while
    // it costs nothing. Once the touches stop, end_crossing clears collide_swamp_rock_ and the
    // next barrier is charged anew.
    crossing_.start(crossing_gap);
    if (swim_time_ == 0 && (river.has_log() || touching<Bridge>()))
        swim_time_ = free_crossing_frames;
    if (swim_time_ > 0 || move_to == last_node || collide_swamp_rock_)
        return;

    if (global().level == 1)
        show_hint_bubble(game(), Lesson::piranha, "piranha");
    collide_swamp_rock_ = true;
    try_crossing(river, "Inscription no use river");
}

void Unit::touch_swamp(Swamp& barrier) {
    if (catacomb_walk)
        return;
    crossing_.start(crossing_gap);
    if (std::exchange(collide_swamp_rock_, true))
        return;

    const bool rock = barrier.is<Rock>();
    if (!able_to_cross(barrier))
        ++global().barrier_collide;
    try_crossing(barrier, rock ? "Inscription no use rock" : "Inscription no use swamp");
    if (global().barrier_collide >= 2 && gold > 0 && crossing_skill(barrier) < 3)
        show_tutorial(game(), Lesson::ads_barrier, {rock ? "ads barrier rock" : "ads barrier swamp"});
    save().write("General", "barrier_collide", global().barrier_collide);
}

int Unit::crossing_skill(const River& barrier) const {
    // A rock reaches touch_swamp as a Swamp, so the narrower kind is asked for first.
    return barrier.is<Rock>() ? rock_skill : barrier.is<Swamp>() ? swamp_skill : river_skill;
}

bool Unit::able_to_cross(const River& barrier) const {
    // Skill 2 gets him across empty-handed, but a single ruby raises the demand to 3.
    return crossing_skill(barrier) >= (gold > 0 ? 3 : 1);
}

void Unit::try_crossing(const River& barrier, std::string_view no_skill_text) {
    const int skill = crossing_skill(barrier);
    const int cost = skill == 1 ? 2 : 1;
    if (!able_to_cross(barrier)) {
        bounce_off(barrier, skill > 0 ? "Inscription ruby on hand" : no_skill_text);
    } else if (force >= cost) {
        pay(cost);
        breathe();
        groan();
    } else if (move_to != last_node) {
        // Too weak to pay, he is turned round only on the way out. Heading back to last_node he
        // passes unpaid, or he could be stuck between the barrier and his zone.
        bounce_off(barrier, "Inscription no force pass");
    }
    if (force < 0)
        destroy();
}

void Unit::bounce_off(const Entity& obstacle, std::string_view text_key) {
    // He turns before the road's scents are reversed, so that both then point the new way.
    turn_back();
    create<Collider_obj>(between(position, obstacle.position));
    audio().play(sounds::Hit_sound, 4);
    reverse_road_scents(*this);
    refusal_label(game(), position, text_key);
}

} // namespace trail
