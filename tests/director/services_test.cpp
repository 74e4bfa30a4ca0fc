/*
 * Feeds the game what comes from outside, such as web answers, push notices and a network
 * connection, and checks what it makes of them. Rewards take the longest way: an answer fills
 * global().bonus_que, the settings file carries the queue over a restart, and the map pays it out
 * one entry at a time. The last tests build a Driver for each system, because products, vibration
 * and window handling differ between them.
 */
#include "assets/sounds.h"
#include "dialogs/dialogs.h"
#include "director/device_settings.h"
#include "director/profile.h"
#include "director/sound_control.h"
#include "support/level_test.h"

namespace trail {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Services_test : public Level_test {
protected:
    // An answer has to carry the id of a request, so each call makes a request of its own. The
    // message is handled in the step that follows.
    void serve(const std::string& answer, int status = 0) {
        send(Web_answer{director().send_request("state"), status, answer});
        step();
    }
};

TEST_F(Services_test, the_state_is_asked_for_once_with_an_encoded_address) {
    global().language = "e/n";
    game().settings().write("Settings", "uid", "a b?");
    step(9);
    EXPECT_THAT(machine().web.requests, IsEmpty());
    step(100);
    // Slash, space and question mark inside a value are encoded, so the path keeps its parts. The
    // list also shows that 109 steps bring a single request.
    EXPECT_THAT(machine().web.requests, ElementsAre("http:///2/state/linux/e%2Fn/a%20b%3F"));
}

TEST_F(Services_test, answers_are_read_into_rewards) {
    // 101, 150 and 199 become amulets, while 0, 11, 100 and 200 give nothing. "0150" is read as
    // 150, but 150.5, an empty entry and "ten" are skipped one by one.
    const std::pair<std::string, std::vector<std::string>> cases[]{
        {"action:2,150\r\n", {"money2", "amulet150"}},
        {"action:0,-1,11,100,101,199,200\r\n", {"amulet101", "amulet199"}},
        {"action:0150,150.5,1e2x,,ten", {"amulet150"}},
        {"action:1\r\nlast transaction:3\r\n", {"money3"}},
        {"action:1\r\nrate_url:https://example.org/rate\r\n", {}},
        {"action:1\r\nrate_url:file:///etc/passwd\r\n", {}},
        {"IOException", {}},
        {"\r", {}},
    };
    for (const auto& [answer, rewards] : cases) {
        global().bonus_que.clear();
        serve(answer);
        EXPECT_EQ(global().bonus_que, rewards) << answer;
    }
    // Two rows name a rate_url, and the one with a file scheme must not be opened.
    EXPECT_THAT(machine().web.links, ElementsAre("https://example.org/rate"));

    serve("action:1", -1);
    send(Web_answer{9999, 0, "action:1"});
    step();
    EXPECT_THAT(global().bonus_que, IsEmpty());
}

TEST_F(Services_test, rewards_outlast_a_restart_and_are_paid_one_by_one_on_the_map) {
    serve("type:state\r\nid:77\r\naction:2,150\r\n");
    EXPECT_EQ(global().user_id, "77");
    restart();
    play(short_trail, {.level = 3});
    step(100);
    EXPECT_EQ(global().money_count, 0);

    game().go_to(Room::Global_map);
    // The first reward is paid within 61 steps on the map, the next 60 later: money2 adds 20, and
    // amulet150 adds 50 rubies.
    step(1 + 60);
    EXPECT_EQ(save().whole("General", "money"), 20);
    EXPECT_EQ(global().ruby, 0);
    step(60);
    EXPECT_EQ(save().whole("General", "ruby"), 50);
    restart();
    EXPECT_THAT(global().bonus_que, IsEmpty());
}

TEST_F(Services_test, a_reward_fills_a_purse_no_further_than_a_save_keeps) {
    play(short_trail, {.level = 3});
    // The purse before and after one payment. Ten added to 999995 stop at 999999, as do 50 rubies
    // added to 999990. A full money count does not hold back rubies, so 5 becomes 55.
    const struct {
        const char* reward;
        int money, ruby;
        int paid_money, paid_ruby;
    } cases[] = {
        {"money1", 999'995, 0, 999'999, 0},
        {"amulet150", 0, 999'990, 0, 999'999},
        {"amulet150", 999'999, 5, 999'999, 55},
    };
    for (const auto& c : cases) {
        global().money_count = c.money;
        global().ruby = c.ruby;
        global().bonus_que = {c.reward};
        game().go_to(Room::Global_map);
        step(1 + 60);
        EXPECT_EQ(global().money_count, c.paid_money) << c.reward;
        EXPECT_EQ(global().ruby, c.paid_ruby) << c.reward;
    }
}

TEST_F(Services_test, the_reward_queue_stops_where_the_settings_file_still_holds_it_beside_the_analytics) {
    // Each answer as long as the web client takes, all of it the longest reward.
    std::string answer = "action:";
    // Four characters for each number after the seven of "action:" make 15999 rewards an answer,
    // and 191988 in the twelve below.
    while (answer.size() < 64'000)
        answer += "150,";
    for (int times = 0; times < 12; ++times)
        serve(answer);
    EXPECT_EQ(global().bonus_que.size(), most_queued_rewards);
    // Twice as many events as are stored, so the restart has to show this list cut to its limit
    // with the full reward queue beside it.
    global().analize_que.assign(2 * most_stored_events, {"Properties level 1000", "Book_Animal life", 999'999});
    step(10);

    restart();
    EXPECT_EQ(global().bonus_que.size(), most_queued_rewards);
    EXPECT_EQ(global().analize_que.size(), most_stored_events);
}

TEST_F(Services_test, a_promo_code_box_closes_only_on_a_reward) {
    machine().web.connected = true;
    open_code_box(game());
    step(20);
    serve("action:-1\r\n");
    step(5);
    EXPECT_TRUE(code_box_open(game()));
    serve("action:105\r\n");
    step(5);
    EXPECT_FALSE(code_box_open(game()));
}

TEST_F(Services_test, analytics_wait_for_the_network_and_drain_faster_from_a_backlog) {
    global().level = 5;
    queue_level_analytics(game(), 2, 4);
    EXPECT_EQ(global().analize_que.size(), 40u);
    for (int win = 0; win < 10; ++win)
        queue_level_analytics(game(), 2, 1);
    step(10);
    restart();
    ASSERT_EQ(global().analize_que.size(), 470u);

    machine().web.connected = true;
    const auto& sent = machine().analytics.events;
    // With the backlog, five events leave in 5 steps and then 3 steps each. After those the gap is
    // 7 steps, so 14 more steps bring two.
    step(5 + 4 * 3);
    ASSERT_EQ(sent.size(), 5u);
    step(2 * 7);
    ASSERT_EQ(sent.size(), 7u);
    EXPECT_EQ(sent[0].key, "Level 5");
    EXPECT_EQ(sent[5].event + ", " + sent[5].key, "Properties level 5, Amulets here");
    EXPECT_EQ(sent[5].value, 2);
}

TEST_F(Services_test, only_a_push_message_opens_a_dialog) {
    send(Push_notice{"register", 1, "token"});
    step();
    EXPECT_FALSE(dialog_open(game()));
    send(Push_notice{"remote", 1, "Hello"});
    step();
    EXPECT_TRUE(dialog_open(game(), "push"));
}

TEST_F(Services_test, music_is_kept_playing_and_ducks_without_stopping) {
    Audio& audio = world().audio;
    step(5);
    EXPECT_DOUBLE_EQ(audio.gain(sounds::Main_music), 0.45);
    music_volgain(game(), false, 1000);
    audio.play(sounds::Tutor_sound, 1);
    audio.play(sounds::Gold_sound, 1);
    // This comes during the fade, which must still take the music from 0.45 down to 0.05 without
    // starting it again.
    stop_sounds(game());
    EXPECT_TRUE(audio.is_playing(sounds::Tutor_sound));
    EXPECT_FALSE(audio.is_playing(sounds::Gold_sound));
    step(31);
    EXPECT_NEAR(audio.gain(sounds::Main_music), 0.05, 1e-9);
    EXPECT_EQ(times_played(sounds::Main_music), 1);
}

TEST(Other_systems, register_their_own_products_and_vibrate_only_on_phones) {
    const std::tuple<System, std::string, std::size_t> cases[]{
        {System::linux_desktop, "plate Тарелка ", 0},
        {System::android, "plate Тарелка ", 1},
        {System::ios, "plate Тарелка Consumable", 1},
        {System::tizen, "000000574501 plate Consumable", 0},
    };
    for (const auto& [system, first_product, vibrations] : cases) {
        Driver driver({.system = system});
        const auto& products = driver.machine().store.products;
        ASSERT_EQ(products.size(), 5u);
        EXPECT_EQ(products[0].id + " " + products[0].title + " " + products[0].type, first_product);
        // Called with vibration off here and with it on below. Phones count one in all, so this
        // call must add nothing.
        driver.game().vibrate();
        driver.global().vibro_on = true;
        driver.game().vibrate();
        EXPECT_EQ(driver.machine().device.vibrations.size(), vibrations);
    }
}

TEST(Other_systems, windows_keeps_its_window_in_shape_and_its_phone_leaves_a_paused_level) {
    Driver desktop({.system = System::windows});
    desktop.machine().device.window = {1000, 480};
    // The width stays at 1000 and the height goes from 480 to 600, three fifths of the width.
    desktop.step(5);
    EXPECT_EQ(desktop.machine().device.window, (Vec2{1000, 600}));

    Driver phone({.system = System::windows_phone});
    phone.start_fixture(short_trail, {.level = 4});
    phone.pause();
    phone.step();
    EXPECT_EQ(phone.game().room(), Room::Global_map);
}

} // namespace
} // namespace trail
