#include "director/continue_game.h"
#include "director/controller.h"
#include "director/profile.h"
#include "heroes/hero_test.h"

namespace trail {
namespace {

using namespace hero_type;

/// The profile keeps two heroes: the chosen one in slot 1 and, once a level with two heroes has been won with a hero of
/// another type, that one in slot 2.
class Hero_slots : public Hero_test {
protected:
    std::vector<Unit*> heroes() {
        std::vector<Unit*> found;
        for (Unit& hero : world().all<Unit>())
            found.push_back(&hero);
        return found;
    }
    std::vector<int> hero_types() {
        std::vector<int> types;
        for (const Unit* hero : heroes())
            types.push_back(hero->type);
        return types;
    }

    /// What closing the victory dialog does, once its tally has taken the rubies.
    void win() {
        for (Unit* hero : heroes())
            hero->gold = 0;
        save_progress(game(), 10);
    }

    void continue_game() {
        restart();
        step();
        tap(the<Continue_game>().position + Vec2{0, 20});
        ASSERT_TRUE(step_until([this] { return game().room() == Room::Global_map; }, 60));
    }

    /// As the world map's marker does, with the profile as it is.
    void enter(int level) {
        global().level = level;
        game().go_to(Room::Level_room);
        ASSERT_TRUE(step_until([this] { return director().level_built(); }, 60));
        skip_to_play();
    }
};

TEST_F(Hero_slots, the_second_slot_takes_only_a_hero_of_another_type_and_no_hero_writes_over_the_chosen_one) {
    struct Case {
        int level, chosen;
        std::vector<int> heroes;
        int second_after;
    };
    const Case cases[]{
        {48, jack, {jack, jack}, none},
        {49, jack, {jack, jack}, none},
        {99, jack, {jack, jack}, none},
        {51, anna, {anna, anna}, none},
        {93, anna, {anna, anna, anna}, none},
        {97, anna, {anna, anna}, none},
        {91, doctor, {doctor, anna, doctor, doctor}, anna},
        {48, anna, {anna, jack}, jack},
        {50, jack, {jack, anna}, anna},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", hero " + std::to_string(c.chosen));
        start({.level = c.level, .hero = c.chosen});
        skip_to_play();
        ASSERT_EQ(hero_types(), c.heroes);

        // The chosen hero carries force 7 and a ruby, each other hero his own force and two rubies.
        const std::vector<Unit*> party = heroes();
        party[0]->force = 7;
        party[0]->gold = 1;
        party[0]->save_gold();
        for (std::size_t index = 1; index < party.size(); ++index) {
            party[index]->force = 2 + static_cast<int>(index);
            party[index]->gold = 2;
            party[index]->save_gold();
        }
        step();
        EXPECT_EQ(save().whole("Unit 1", "force"), 7);
        EXPECT_EQ(save().whole("Unit 1", "gold"), 1);

        // Back from the library every hero reads his slot again, and each keeps what he has.
        for (Unit* hero : party)
            hero->refresh_stats();
        step(5);
        for (std::size_t index = 0; index < party.size(); ++index)
            EXPECT_EQ(party[index]->force, index == 0 ? 7 : 2 + static_cast<int>(index)) << "hero " << index + 1;

        // The others forfeit their try; the chosen hero's slot does not hear of it.
        for (std::size_t index = 1; index < party.size(); ++index)
            party[index]->forfeit_for_retry();
        step();
        EXPECT_EQ(global().slot1.force, 7);
        EXPECT_EQ(global().slot1.gold, 1);

        win();
        EXPECT_EQ(save().whole("Unit 1", "force"), 7);
        EXPECT_EQ(save().whole("Unit 1", "type"), c.chosen);
        EXPECT_EQ(save().whole("Unit 2", "type", 99), c.second_after) << "a missing type would load as Anna";
        continue_game();
        EXPECT_EQ(global().slot2.type, c.second_after);
    }
}

TEST_F(Hero_slots, a_jack_profile_meets_anna_in_level_50_after_two_jacks_and_keeps_her) {
    start({.level = 48});
    skip_to_play();
    ASSERT_EQ(hero_types(), (std::vector{jack, jack}));
    win();

    continue_game();
    enter(50);
    EXPECT_EQ(hero_types(), (std::vector{jack, anna}));
    win();

    continue_game();
    EXPECT_EQ(global().slot2.type, anna);
    enter(48);
    EXPECT_EQ(hero_types(), (std::vector{jack, anna})) << "the second hero now comes to every level with two";
}

} // namespace
} // namespace trail
