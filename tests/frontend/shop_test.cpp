#include "director/products.h"
#include "director/profile.h"
#include "director/state/commit_writer.h"
#include "director/state/config.h"
#include "frontend/buy_obj.h"
#include "frontend/shop_buttons.h"
#include "runtime/desktop/local_services.h"
#include "runtime/random.h"
#include "runtime/strings.h"
#include "support/level_test.h"
#include "support/scratch_folder.h"
#include "support/screen_area.h"

#include <chrono>

namespace trail {
namespace {

using testing::ElementsAre;

constexpr Vec2 snake_plate{375, 363};

class Shop_test : public Level_test {
protected:
    void SetUp() override {
        world().canvas.check_texts = true;
        play(short_trail, {.level = 12});
        machine().web.connected = true;
    }

    void go_to(Room room) {
        game().go_to(room);
        step(3);
    }
    Shop_buttons& card(int number) { return *world().including_inactive<Shop_buttons>().at(number - 1); }

    Store_event report_purchase(std::string id, int status = 0) {
        auto& purchases = machine().store.purchases;
        const Store_event event{Store_event::purchase, static_cast<int>(purchases.size())};
        purchases.push_back({status, std::move(id)});
        send(event);
        step(12);
        return event;
    }
    void report_consumption(std::string id) {
        send(Store_event{.type = Store_event::consumption, .product = std::move(id)});
        step(12);
    }
};

TEST_F(Shop_test, a_paid_pack_is_granted_once_whatever_the_store_repeats) {
    go_to(Room::Shop_room);
    tap(snake_plate);
    tap({150, 363});
    step(5);
    EXPECT_THAT(machine().store.bought, ElementsAre("snake"));

    report_consumption("snake");
    report_purchase("snake", 1);
    report_consumption("snake");
    EXPECT_EQ(global().ruby, 0) << "nothing has been paid";

    const Store_event purchase = report_purchase("snake");
    EXPECT_THAT(machine().store.consumed, ElementsAre("snake"));
    report_consumption("snake");
    EXPECT_EQ(the<Buy_obj>().text, game().texts["IAP done"]);
    send(purchase);
    report_consumption("snake");
    EXPECT_EQ(save().whole("General", "ruby"), 45);

    go_to(Room::Shop_room);
    tap(snake_plate);
    EXPECT_FALSE(card(2).available);
    EXPECT_EQ(count<Buy_obj>(), 0);
}

TEST_F(Shop_test, a_pack_paid_for_again_after_its_panel_gave_up_is_granted_for_each_payment) {
    go_to(Room::Shop_room);
    tap(snake_plate);
    step(600);
    ASSERT_EQ(the<Buy_obj>().text, game().texts["IAP timeout"]);
    tap({400, 140});
    tap(snake_plate);
    step(5);
    EXPECT_THAT(machine().store.bought, ElementsAre("snake", "snake"));

    report_purchase("snake");
    report_purchase("snake");
    report_consumption("snake");
    report_consumption("snake");
    EXPECT_EQ(save().whole("General", "ruby"), 90);
    EXPECT_FALSE(card(2).available);
}

TEST_F(Shop_test, a_purchase_reported_after_leaving_is_granted_at_the_next_visit_even_in_a_later_run) {
    go_to(Room::Shop_room);
    tap(snake_plate);
    step(5);
    go_to(Room::Global_map);
    report_purchase("snake");
    EXPECT_EQ(global().ruby, 0);

    for (int run = 0; run < 2; ++run) {
        restart();
        ASSERT_TRUE(load_profile(game()));
        go_to(Room::Shop_room);
        step(12);
        report_consumption("snake");
        EXPECT_EQ(global().ruby, 45);
        EXPECT_FALSE(card(2).available);
    }
}

TEST_F(Shop_test, a_pack_consumed_after_leaving_is_granted_in_a_later_run_without_asking_the_store_again) {
    go_to(Room::Shop_room);
    tap(snake_plate);
    step(5);
    report_purchase("snake");
    ASSERT_THAT(machine().store.consumed, ElementsAre("snake"));
    go_to(Room::Global_map);
    report_consumption("snake");
    EXPECT_EQ(global().ruby, 0);

    restart();
    ASSERT_TRUE(load_profile(game()));
    go_to(Room::Shop_room);
    step(12);
    EXPECT_EQ(global().ruby, 45);
    EXPECT_THAT(machine().store.consumed, testing::IsEmpty());
}

TEST_F(Shop_test, a_purchase_reported_after_its_panel_was_closed_is_granted_in_the_shop_at_once) {
    go_to(Room::Shop_room);
    machine().web.connected = false;
    tap(snake_plate);
    step(45);
    tap({400, 140});
    ASSERT_EQ(count<Buy_obj>(), 0);

    machine().web.connected = true;
    report_purchase("snake");
    ASSERT_EQ(count<Buy_obj>(), 1);
    EXPECT_THAT(machine().store.consumed, ElementsAre("snake"));
    report_consumption("snake");
    EXPECT_EQ(global().ruby, 45);
    EXPECT_EQ(the<Buy_obj>().text, game().texts["IAP done"]);
    EXPECT_FALSE(card(2).available);
}

TEST_F(Shop_test, a_paid_store_id_that_the_record_cannot_hold_leaves_it_one_that_the_game_reads) {
    go_to(Room::Global_map);
    report_purchase("");
    report_purchase("no pack\xff");
    report_purchase("snake");
    report_consumption("snake");

    restart();
    ASSERT_TRUE(load_profile(game()));
    go_to(Room::Shop_room);
    step(12);
    EXPECT_EQ(global().ruby, 45);
    EXPECT_FALSE(std::filesystem::exists(data_folder() + "/store/iap_data.dat.unread"));
}

TEST_F(Shop_test, the_numbers_given_out_where_they_run_out_read_back_as_numbers) {
    game().storage.flush();
    ASSERT_TRUE(Disk_files(data_folder()).write("store/iap_data.dat", "[Pending]\nnext=999999998\n"));
    restart();
    ASSERT_TRUE(load_profile(game()));
    // A profile that has had the pack is granted it for each purchase that has a number.
    mark_sold(game(), 2);
    go_to(Room::Global_map);
    for (int purchase = 0; purchase < 3; ++purchase)
        report_purchase("snake");

    restart();
    ASSERT_TRUE(load_profile(game()));
    std::vector<std::optional<int>> numbers;
    for (const Pending_purchase& purchase : global().pending_purchases)
        numbers.push_back(purchase.number);
    EXPECT_THAT(numbers, ElementsAre(999'999'998, 999'999'999, 0));
    go_to(Room::Shop_room);
    step(12);
    EXPECT_EQ(global().ruby, 135);
}

TEST_F(Shop_test, a_panel_without_an_answer_says_why_and_closes_on_a_press) {
    go_to(Room::Shop_room);
    for (const auto& [online, frames, key] : {std::tuple{false, 41, "IAP error"}, {true, 600, "IAP timeout"}}) {
        machine().web.connected = online;
        tap(snake_plate);
        step(frames - 1);
        EXPECT_FALSE(the<Buy_obj>().ready);
        step();
        EXPECT_EQ(the<Buy_obj>().text, game().texts[key]);
        tap({400, 140});
        EXPECT_EQ(count<Buy_obj>(), 0);
    }
    EXPECT_EQ(global().ruby, 0);
}

// A finished panel closes on any press. One on the panel does nothing else, though the top bar's library button lies
// under it; one elsewhere goes on to what lies there. A panel that still waits takes no press.
TEST_F(Shop_test, a_press_on_a_finished_panel_only_closes_it_and_one_elsewhere_goes_on) {
    constexpr Vec2 on_panel{775, 33};
    const struct {
        const char* press;
        bool finished;
        Vec2 at;
        Room room;
        int panels;
    } cases[] = {{"on the finished panel", true, on_panel, Room::Shop_room, 0},
                 {"on the library button beside it", true, {715, 40}, Room::Skill_room, 0},
                 {"on a price plate", true, snake_plate, Room::Shop_room, 1},
                 {"on a panel that waits", false, on_panel, Room::Skill_room, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        go_to(Room::Shop_room);
        machine().web.connected = !c.finished;
        tap(snake_plate);
        step(41);
        ASSERT_EQ(the<Buy_obj>().ready, c.finished);
        machine().web.connected = true;
        tap(c.at);
        step(3);
        EXPECT_EQ(game().room(), c.room);
        EXPECT_EQ(count<Buy_obj>(), c.panels);
    }
}

TEST_F(Shop_test, only_the_islanders_discount_enlarges_a_pack) {
    const struct {
        const char* key;
        std::string marker;
        int bombed, granted;
    } cases[] = {{"pirate_discount", game().config.pirate_code, 2, 45},
                 {"vakuas_discount", "forged", 2, 45},
                 {"vakuas_discount", game().config.vakuas_code, 1, 67},
                 {"vakuas_discount", game().config.vakuas_code, 5, 112}};
    for (const auto& deal : cases) {
        save().erase("Pirate_shop");
        save().write("General", deal.key, deal.marker);
        save().write("General", "discount_count", deal.bombed);
        global().ruby = 0;
        go_to(Room::Shop_room);
        tap(snake_plate);
        report_purchase("snake");
        report_consumption("snake");
        EXPECT_EQ(global().ruby, deal.granted) << deal.key << deal.bombed;
    }
}

TEST_F(Shop_test, the_row_is_dragged_between_its_ends_without_buying) {
    go_to(Room::Shop_room);
    for (const auto& [pull, last_card] : {std::pair{100, 1050}, {-200, 850}, {-370, 690}, {400, 1050}}) {
        const Vec2 end = snake_plate + Vec2{static_cast<double>(pull), 0};
        press(snake_plate);
        step(2);
        move(end);
        step();
        release(end);
        step();
        EXPECT_EQ(card(5).position.x, last_card) << pull;
    }
    EXPECT_EQ(count<Buy_obj>(), 0);
}

/// The snake's price plate, as drawn in each of the frames after entering the shop.
std::vector<std::vector<Colour>> snake_plates(bool sold, int frames) {
    Driver run({.render = true});
    run.start_fixture(short_trail, {.level = 12});
    run.skip_to_play();
    if (sold)
        run.game().save().write("Pirate_shop", "Product 2", 1);
    run.game().go_to(Room::Shop_room);
    run.step(20);
    std::vector<std::vector<Colour>> plates;
    for (int frame = 0; frame < frames; ++frame) {
        run.step();
        plates.push_back(colours_in(run.screen(), Rect{300, 335, 152, 57}));
    }
    return plates;
}

int brightness(const std::vector<Colour>& pixels) {
    int sum = 0;
    for (const Colour colour : pixels)
        sum += colour.red + colour.green + colour.blue;
    return sum;
}

TEST(Shop_picture, a_sold_card_keeps_its_plate_with_the_glow_where_it_stopped) {
    // Pictures are compared as wholes: their pixels would say nothing.
    const std::vector<std::vector<Colour>> sold = snake_plates(true, 2);
    EXPECT_TRUE(sold.front() == sold.back()) << "the glow goes on";
    const std::vector<std::vector<Colour>> on_sale = snake_plates(false, 41);
    EXPECT_TRUE(std::ranges::find(on_sale, sold.front()) != on_sale.end()) << "the plate is not the one on sale";
    EXPECT_FALSE(sold.front() == std::ranges::min(on_sale, {}, brightness)) << "the glow is gone";
}

/// A profile on level 12 whose snake pack was paid for and consumed after the player had left the shop, so that its
/// rubies are handed over at the next visit. Returns the name of the profile's save.
std::string leave_a_consumed_pack(const Scratch_folder& folder) {
    Driver run({.data_folder = folder.path()});
    run.start_fixture(short_trail, {.level = 12});
    run.skip_to_play();
    run.machine().web.connected = true;
    run.game().go_to(Room::Shop_room);
    run.step(3);
    run.tap(snake_plate);
    run.step(5);
    run.machine().store.purchases.push_back({0, "snake"});
    run.send(Store_event{Store_event::purchase, 0});
    run.step(12);
    run.game().go_to(Room::Global_map);
    run.step(3);
    run.send(Store_event{.type = Store_event::consumption, .product = "snake"});
    run.step();
    EXPECT_EQ(run.global().ruby, 0);
    return run.global().player_name + save_ext;
}

/// The files of a folder, each change of which the gate may refuse, as a full disk or a folder that the player may
/// not write does. A gate that refuses every change from some moment on leaves the disk as a kill at that moment does.
class Gated_files final : public Disk_files {
public:
    Gated_files(const std::string& folder, std::function<bool(const std::string&)> gate)
        : Disk_files(folder), gate_(std::move(gate)) {}

    bool write(const std::string& name, std::string_view text) override {
        return gate_(name) && Disk_files::write(name, text);
    }
    bool append(const std::string& name, std::string_view text) override {
        return gate_(name) && Disk_files::append(name, text);
    }
    bool rename(const std::string& from, const std::string& to) override {
        return gate_(to) && Disk_files::rename(from, to);
    }
    bool remove(const std::string& name) override { return gate_(name) && Disk_files::remove(name); }

private:
    std::function<bool(const std::string&)> gate_;
};

using Clock = std::chrono::steady_clock;

double milliseconds_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// How long a run took to start, up to the loaded profile, and its slowest frame after that.
struct Run_times {
    double start = 0, slowest_frame = 0;
};

/// Continues the last profile, spends a little more than a second in the shop and ends. Gives the profile's rubies.
int visit_shop(const Scratch_folder& folder, std::function<bool(const std::string&)> gate = {},
               Run_times* times = nullptr) {
    Gated_files files(
        folder.path(), gate ? std::move(gate) : [](const std::string&) { return true; });
    Run_times measured;
    const Clock::time_point start = Clock::now();
    Scripted_platform machine(files, 1);
    Game game(machine.platform, read_config(files));
    if (!load_profile(game))
        return -1;
    measured.start = milliseconds_since(start);
    game.go_to(Room::Shop_room);
    for (int frame = 0; frame < 40; ++frame) {
        const Clock::time_point frame_start = Clock::now();
        game.run_frame(std::exchange(machine.next, {}));
        measured.slowest_frame = std::max(measured.slowest_frame, milliseconds_since(frame_start));
    }
    if (times)
        *times = measured;
    return game.global.ruby;
}

/// Begins a new game on level 12 and visits the shop with it; `had` is a pack that the profile bought before, or 0.
/// Gives the new profile's rubies.
int visit_shop_with_a_new_profile(const Scratch_folder& folder, int had = 0) {
    Driver run({.data_folder = folder.path()});
    run.start_fixture(short_trail, {.level = 12});
    run.skip_to_play();
    if (had > 0)
        mark_sold(run.game(), had);
    run.game().go_to(Room::Shop_room);
    run.step(40);
    return run.global().ruby;
}

TEST(Purchase_record, a_pack_is_handed_over_once_wherever_the_run_that_hands_it_over_stops) {
    std::vector<std::string> changed; // by the run, up to where it stops
    bool stopped = true;
    for (std::size_t stop = 0; stopped; ++stop) {
        SCOPED_TRACE(stop);
        const Scratch_folder folder;
        leave_a_consumed_pack(folder);
        changed.clear();
        stopped = false;
        visit_shop(folder, [&](const std::string& name) {
            if (changed.size() == stop)
                return !(stopped = true);
            changed.push_back(name);
            return true;
        });
        for (int run = 0; run < 2; ++run)
            EXPECT_EQ(visit_shop(folder), 45) << "run " << run;
        EXPECT_EQ(visit_shop_with_a_new_profile(folder), 0);
    }
    EXPECT_THAT(changed, testing::IsSupersetOf({"system.dat", "settings.ini", "store/iap_data.dat"}));
}

TEST(Purchase_record, a_pack_is_handed_over_once_while_its_files_are_refused) {
    const std::pair<std::string, int> cases[] = {
        // The rubies reached the save, so the pack waits no more, whatever its record says.
        {"store/", 0},
        // Nothing of the handing over reached the disk: the pack still waits, and a new profile has it.
        {"settings.ini", 45},
        {"system.dat", 45},
    };
    for (const auto& [refused, for_a_new_profile] : cases) {
        SCOPED_TRACE(refused);
        const Scratch_folder folder;
        ASSERT_EQ(leave_a_consumed_pack(folder), "system.dat");
        for (int run = 0; run < 3; ++run)
            EXPECT_EQ(visit_shop(folder, [&](const std::string& name) { return !name.starts_with(refused); }), 45);
        EXPECT_EQ(visit_shop_with_a_new_profile(folder), for_a_new_profile);
        EXPECT_EQ(visit_shop_with_a_new_profile(folder), 0);
    }
}

TEST(Purchase_record, a_pack_sold_in_the_save_is_not_handed_over_again_whatever_an_older_record_lists) {
    const Scratch_folder folder;
    leave_a_consumed_pack(folder);
    ASSERT_EQ(visit_shop(folder), 45);
    folder.write("store/iap_data.dat", "[Pending]\nconsumed=snake\n");
    EXPECT_EQ(visit_shop(folder), 45);
}

/// What earlier runs left beside a profile on level 12: a record of purchases, the words that the settings list as
/// handed over, and the pack that the profile bought before (or 0).
struct Left_behind {
    std::string record;
    std::string handed_over;
    int had = 0;
    /// The record cannot be read: its name is that of a folder, which holds the text.
    bool in_a_folder = false;
};

/// Makes the profile and leaves the record and the settings as they were left.
void leave(const Scratch_folder& folder, const Left_behind& left) {
    {
        Driver run({.data_folder = folder.path()});
        run.start_fixture(short_trail, {.level = 12});
        run.skip_to_play();
        if (left.had > 0)
            mark_sold(run.game(), left.had);
    }
    if (left.in_a_folder)
        std::filesystem::remove(folder.path() + "/store/iap_data.dat");
    folder.write(left.in_a_folder ? "store/iap_data.dat/note" : "store/iap_data.dat", left.record);
    if (!left.handed_over.empty()) {
        Ini settings(folder.read("settings.ini"));
        settings.write("Store", "handed_over", left.handed_over);
        folder.write("settings.ini", settings.file_contents());
    }
}

/// The rubies of the last profile, continued without a visit to the shop.
int rubies_kept(const Scratch_folder& folder) {
    Disk_files files(folder.path());
    Scripted_platform machine(files, 1);
    Game game(machine.platform, read_config(files));
    return load_profile(game) ? game.global.ruby : -1;
}

TEST(Purchase_record, every_purchase_is_granted_once_whatever_the_record_holds_and_wherever_a_kill_stops_its_run) {
    constexpr int snake = 2;
    // It grants a snake pack, if it is read.
    const std::string oversized = "[Pending]\nconsumed=0:snake\nnext=1\n;" + std::string(5 << 20, '-') + "\n";
    // Bytes that the game never writes, which a fixed seed draws.
    std::string noise;
    Random random(43);
    while (noise.size() < 3000)
        noise += static_cast<char>(random.next());
    const std::string written = "[Pending]\nconsumed=0:snake\nnext=1\npacks=\n[Purchases]\nbench=0\nfigurine=0\n"
                                "plate=0\nsculpture=0\nsnake=1\n";
    const std::string unread = "cannot be read in full; it is kept as store/iap_data.dat.unread";
    const auto damaged = [](std::string_view why) {
        return "is not as the game writes it: " + std::string(why) + "; it is kept as store/iap_data.dat.unread";
    };
    const struct {
        Left_behind left;
        int rubies;       ///< granted in all, to the profile and to one that begins in its place
        std::string told; ///< on the error stream, after the record's name; nothing when the record is read
    } cases[] = {
        // A pack paid for twice is granted twice, also to a profile that has had it.
        {{"[Pending]\nconsumed=0:snake,1:snake\nnext=2\n"}, 90},
        {{"[Pending]\nconsumed=0:snake,1:snake\nnext=2\n", "", snake}, 90},
        {{"[Pending]\nconsumed=0:snake,1:snake\nnext=2\n", "0"}, 45},
        {{"[Pending]\nconsumed=0:snake\nnext=1\n", "0"}, 0},
        // A number listed twice is one purchase, which was consumed if it is listed as consumed.
        {{"[Pending]\nconsumed=0:snake,0:snake\nnext=1\n"}, 45},
        {{"[Pending]\npacks=0:snake\nconsumed=0:snake\nnext=1\n"}, 45},
        {{"[Pending]\nconsumed=0:snake\nnext=1\n", "0,0"}, 0},
        // The last number that the game gives out is a number.
        {{"[Pending]\nconsumed=999999999:snake\nnext=1000000000\n", "", snake}, 45},
        // An entry of an older record is taken for none of the purchases handed over.
        {{"[Pending]\nconsumed=plate\n", "0"}, 20},
        {{"[Pending]\nconsumed=0:snake,plate\nnext=1\n", "1"}, 65},
        // Its rubies may have reached the save before the record was rewritten: sold is final for it.
        {{"[Pending]\nconsumed=snake\n", "", snake}, 0},
        {{"[Pending]\nconsumed=snake\n"}, 45},
        {{"[Pending]\nconsumed=snake,snake\n"}, 45},
        {{"[Pending]\nconsumed=0:snake,snake\nnext=1\n", "", snake}, 45},
        {{"[Pending]\nconsumed=snake\n", "snake"}, 0},
        // A record that cannot be read is kept as it is, and the shop goes on without it.
        {{oversized}, 0, unread},
        {{"[Pending]\nconsumed=0:snake\nnext=1\n", "", 0, true}, 0, unread},
        // So is one that is not wholly as the game writes it, which is damaged: read in part, it would lose a pack.
        {{written}, 45},
        {{std::string("[Pending]\nconsumed=0:sn\0ake\nnext=1\n", 35)}, 0, damaged("line 2 holds the byte 0x00")},
        {{"[Pending]\nconsumed\xff=0:snake\nnext=1\n"}, 0, damaged("line 2 holds the byte 0xFF")},
        {{std::string("\0\xff\xfe", 3) + written}, 0, damaged("line 1 holds the byte 0x00")},
        {{noise}, 0, damaged("line 1 holds the byte 0x88")},
        {{"[Pending]\r\nconsumed=0:snake\r\nnext=1\r\n"}, 0, damaged("line 1 holds the byte 0x0D")},
        {{"[Pending]\nconsumed=0:snake\nnext=1"}, 0, damaged("its last line has no end")},
        {{"[Pending]\nconsumed=0:snake\nconsumed=\nnext=1\n"}, 0, damaged("line 3 names its key a second time")},
        {{"[Pending]\nconsumed=0:snake,00:plate\nnext=1\n"}, 0, damaged("line 2 is no entry that the game writes")},
        {{"consumed=0:snake\n[Pending]\nnext=1\n"}, 0, damaged("line 1 is no entry that the game writes")},
    };
    for (const auto& [left, rubies, kept_aside] : cases) {
        SCOPED_TRACE(left.record.substr(0, 60) + "handed over: " + left.handed_over +
                     ", had: " + std::to_string(left.had));
        bool stopped = true;
        for (std::size_t stop = 0; stopped; ++stop) {
            SCOPED_TRACE(stop);
            const Scratch_folder folder;
            leave(folder, left);
            testing::internal::CaptureStderr();
            // Refusing every change from one on leaves the disk as a kill there does.
            std::size_t changes = 0;
            stopped = false;
            visit_shop(folder, [&](const std::string&) { return changes++ < stop || (stopped = true, false); });
            // What the profile got before the kill, and then a new profile in its place, which has had what it had.
            const int before_the_kill = rubies_kept(folder);
            const int for_a_new_profile = visit_shop_with_a_new_profile(folder, left.had);
            EXPECT_EQ(before_the_kill + for_a_new_profile, rubies)
                << "before the kill: " << before_the_kill << ", for a new profile: " << for_a_new_profile;
            EXPECT_EQ(visit_shop(folder), for_a_new_profile) << "in a later run";

            const std::string told = testing::internal::GetCapturedStderr();
            EXPECT_EQ(told.empty(), kept_aside.empty()) << told;
            const std::string aside = folder.path() + "/store/iap_data.dat.unread" + (left.in_a_folder ? "/note" : "");
            if (!kept_aside.empty()) {
                EXPECT_THAT(told, testing::HasSubstr("ruby-trail: store/iap_data.dat " + kept_aside));
                EXPECT_TRUE(read_file(aside, 2 * left.record.size()) == left.record);
            }
            EXPECT_EQ(std::filesystem::exists(aside), !kept_aside.empty());
            EXPECT_FALSE(std::filesystem::exists(folder.path() + "/store/iap_data.dat.unread.2"));
        }
    }
}

#ifdef __SANITIZE_ADDRESS__
constexpr bool timed = false; // the sanitizers slow every frame several times over; the purchases are still granted
#else
constexpr bool timed = true;
#endif

// The fastest of a few runs counts, since what else the machine does only slows one down.
TEST(Purchase_record_timing, a_hundred_thousand_purchases_are_read_and_granted_within_two_frames_also_after_a_kill) {
    constexpr double two_frames = 2000.0 / frames_per_second;
    constexpr int purchases = 100'000;
    std::vector<std::string> entries;
    for (int number = 0; number < purchases; ++number)
        entries.push_back(std::to_string(number) + ":plate");
    const Left_behind left{"[Pending]\nconsumed=" + join(entries, ",") + "\nnext=" + std::to_string(purchases) + "\n"};
    Run_times granting{1e9, 1e9}, after_the_kill{1e9, 1e9};
    for (int run = 0; run < 3; ++run) {
        const Scratch_folder folder;
        leave(folder, left);
        Run_times times;
        // The settings, which note what was handed over, are written; the record that still lists it is not.
        EXPECT_EQ(visit_shop(
                      folder, [](const std::string& name) { return !name.starts_with("store/"); }, &times),
                  most_owned);
        granting = {std::min(granting.start, times.start), std::min(granting.slowest_frame, times.slowest_frame)};
        EXPECT_EQ(visit_shop(folder, {}, &times), most_owned);
        after_the_kill = {std::min(after_the_kill.start, times.start),
                          std::min(after_the_kill.slowest_frame, times.slowest_frame)};
        EXPECT_EQ(visit_shop_with_a_new_profile(folder), 0);
    }
    std::printf(
        "granting: start %.1f ms, slowest frame %.1f ms; after the kill: start %.1f ms, slowest frame %.1f ms\n",
        granting.start, granting.slowest_frame, after_the_kill.start, after_the_kill.slowest_frame);
    if (timed) {
        EXPECT_LT(granting.start, two_frames);
        EXPECT_LT(granting.slowest_frame, two_frames);
        EXPECT_LT(after_the_kill.start, two_frames);
        EXPECT_LT(after_the_kill.slowest_frame, two_frames);
    }
}

TEST(Sandbox_store, sells_a_pack_once) {
    const Scratch_folder folder;
    Disk_files files(folder.path());
    Scripted_platform machine(files, 1);
    machine.web.connected = true;
    Local_store store(true);
    Platform platform{.content_folder = find_content_folder(),
                      .files = files,
                      .web = machine.web,
                      .store = store,
                      .social = machine.social,
                      .analytics = machine.analytics,
                      .dialogs = machine.dialogs,
                      .device = machine.device};
    Game game(platform, {});
    game.global.player_name = "buyer";
    game.global.tutorials = {};

    const auto run = [&](std::vector<Input_event> input) {
        for (int frame = 0; frame < 40; ++frame) {
            Happenings happenings{.input = std::exchange(input, {})};
            store.collect(happenings.notices);
            game.run_frame(std::move(happenings));
        }
    };
    for (int visit = 0; visit < 2; ++visit) {
        game.go_to(Room::Shop_room);
        run({});
        run({{Input_event::Kind::press, snake_plate}, {Input_event::Kind::release, snake_plate}});
        EXPECT_EQ(game.global.ruby, 45);
    }
}

// What the desktop offers is what its installation names: a web service for a site, a store for the sandbox alone.
// Without a store a purchase is not available, whether a site is named or not, and is said so as soon as the panel
// looks; with the sandbox it goes through.
TEST(Desktop_services, make_a_purchase_wait_only_for_a_store_that_is_there) {
    for (const bool site : {false, true}) {
        for (const bool sandbox : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << (site ? "a site" : "no site") << (sandbox ? ", the sandbox" : ", no store"));
            const Scratch_folder folder;
            Disk_files files(folder.path());
            Scripted_platform machine(files, 1);
            Local_services services(files, {.has_site = site, .sandbox_store = sandbox});
            Platform platform{.content_folder = find_content_folder(),
                              .files = files,
                              .web = services.web,
                              .store = services.store,
                              .social = services.social,
                              .analytics = services.analytics,
                              .dialogs = machine.dialogs,
                              .device = machine.device};
            Game game(platform, {});
            game.global.player_name = "buyer";
            game.global.tutorials = {};

            std::vector<Input_event> input;
            const auto run = [&](int frames) {
                for (int frame = 0; frame < frames; ++frame) {
                    Happenings happenings{.input = std::exchange(input, {})};
                    services.store.collect(happenings.notices);
                    game.run_frame(std::move(happenings));
                }
            };
            game.go_to(Room::Shop_room);
            run(30);
            input = {{Input_event::Kind::press, snake_plate}, {Input_event::Kind::release, snake_plate}};
            run(42);
            const Buy_obj* panel = game.world.first<Buy_obj>();
            ASSERT_TRUE(panel);
            EXPECT_TRUE(panel->ready);
            EXPECT_EQ(panel->text, game.texts[sandbox ? "IAP done" : "IAP error"]);
            EXPECT_EQ(game.global.ruby, sandbox ? 45 : 0);
        }
    }
}

} // namespace
} // namespace trail
