#include "playtest/fuzzing.h"

#include "director/continue_game.h"
#include "director/controller.h"
#include "director/state/commit_writer.h"
#include "director/state/save_mark.h"
#include "levels/level_bounds.h"
#include "levels/level_file.h"
#include "playtest/driver.h"
#include "playtest/random_player.h"
#include "playtest/soak.h"
#include "runtime/fields.h"
#include "runtime/ini.h"
#include "runtime/strings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>

namespace trail {
namespace {

constexpr int menu_frames = 600;
constexpr long played_frames = 400;

/// Pieces that make a reader take another turn: separators, quotes, extreme numbers, broken UTF-8.
const std::vector<std::string> tokens{
    "\n",
    "\r\n",
    "=",
    "[",
    "]",
    "\"",
    "'",
    ";",
    ",",
    ":",
    "\\",
    "//",
    "{",
    "}",
    "(",
    ")",
    "-1",
    "0",
    "1e308",
    "-1e308",
    "nan",
    "inf",
    "1e-320",
    "999",
    "1000",
    "2147483648",
    "-2147483649",
    "0x10",
    "\xff",
    "\xc3",
    "\xf4\x90\x80\x80",
    "\xef\xbb\xbf",
    std::string(1, '\0'),
    "with(",
    "create(",
    "Node",
    "connects[",
    "connect_num=",
    "action:",
    "rate_url:",
    "type:state\r\n",
    "\"\"\"",
    "= { at = [",
    "[zones]\n",
    "Username=",
};

/// A folder of its own for the files of one input, emptied before each.
class Input_folder {
public:
    Input_folder() : path_(std::filesystem::temp_directory_path() / "ruby-trail-fuzz-XXXXXX") {
        if (!mkdtemp(path_.data()))
            throw Fatal_error("cannot make the folder " + path_);
    }
    ~Input_folder() { std::filesystem::remove_all(path_); }

    const std::string& path() const { return path_; }
    std::string write(const std::map<std::string, std::string>& files) const {
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            std::filesystem::remove_all(entry.path());
        Disk_files disk(path_);
        for (const auto& [name, contents] : files)
            if (!disk.write(name, contents))
                throw Fatal_error("cannot write " + name);
        return path_;
    }

private:
    std::string path_;
};

Input_folder& input_folder() {
    static Input_folder folder;
    return folder;
}

/// Settings that name the profile and carry the mark of its save, as the game leaves them.
std::string settings_marking(const std::string& save, int filler_count = Config{}.filler_count) {
    Ini settings;
    settings.write("Settings", "Username", "system");
    settings.write("Settings", hash_var_name, mark_of(save, filler_count));
    return settings.file_contents();
}

/// A save that the game wrote, or one that was sound before, must match its mark afterwards.
void check_faults(Driver& driver, const Marked_save& before) {
    if (const auto& faults = driver.world().faults.list(); !faults.empty())
        throw Fatal_error("the game reports: " + faults.front());
    const Marked_save after(driver.game());
    if (after.contents && !after.marked && (before.marked || after.contents != before.contents))
        throw Fatal_error("the game left a save that does not match its mark");
}

/// However damaged the files it read, the game holds no number in its globals that play could not make: such a
/// number overflows a sum or drives a loop for ever.
void check_numbers(Driver& driver) {
    constexpr double absurd = 1e6;
    Fields fields;
    driver.global().expose(fields);
    for (const Fields::Field& field : fields.list()) {
        const auto* place = std::get_if<Fields::Place>(&field.content);
        const auto too_large = [&](auto target) {
            using Place = decltype(target);
            if constexpr (std::is_same_v<Place, int*> || std::is_same_v<Place, double*>)
                return std::abs(*target) > absurd;
            else if constexpr (std::is_same_v<Place, std::span<int>>)
                return std::ranges::any_of(target, [&](int value) { return std::abs(value) > absurd; });
            else
                return false;
        };
        if (place && std::visit(too_large, *place))
            throw Fatal_error("the game reads an absurd number into " + field.name);
    }
}

/// Whatever it read, the game never counts fewer rubies than none: a sum that overflows does.
void check_ruby_counts(Driver& driver) {
    const Globals& global = driver.global();
    const std::pair<std::string_view, int> counts[]{{"all_gold", global.all_gold},
                                                    {"amulets_at_level", global.amulets_at_level},
                                                    {"gold_collected", global.gold_collected},
                                                    {"monkey_amulet", global.monkey_amulet},
                                                    {"ruby_points", driver.game().director().ruby_points}};
    for (const auto& [name, count] : counts) {
        if (count < 0)
            throw Fatal_error("the game counts " + std::to_string(count) + " rubies in " + std::string(name));
    }
}

/// Random play for a while, as a player does with whatever the input has made of the game.
void play_a_while(Driver& driver, std::uint64_t seed, const Marked_save& before) {
    Random_player player(driver, seed);
    while (player.frames() < played_frames)
        player.act();
    check_faults(driver, before);
    check_ruby_counts(driver);
}

/// Starts the game on the folder and continues the last profile, if the game offers it.
void start_and_continue(const std::string& folder) {
    Driver driver({.data_folder = folder});
    const Marked_save before(driver.game());
    if (!driver.step_until([&] { return driver.world().any<Continue_game>(); }, menu_frames))
        throw Fatal_error("the menu does not open");
    if (const Continue_game& sign = *driver.world().first<Continue_game>(); sign.ready) {
        driver.tap_in_room(sign.position + Vec2{0, 20});
        driver.step(20);
    }
    check_numbers(driver);
    play_a_while(driver, 1, before);
}

/// A little of the first levels, and the files that it leaves.
std::map<std::string, std::string> files_of_a_played_game() {
    Driver driver;
    driver.start({.level = 12, .hero = hero_type::anna});
    driver.global().bonus_que = {"money2", "amulet150"};
    driver.game().go_to(Room::Global_map);
    driver.step(60);
    driver.game().storage.flush();
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(driver.data_folder()))
        files[entry.path().filename()] = driver.game().platform.files.read(entry.path().filename()).value_or("");
    return files;
}

/// On the world map of a developer's profile, types the digits and answers the two questions with the files.
void play_developer_level(const std::string& level, const std::string& size) {
    const std::string folder = input_folder().write({{"level.txt", level}, {"level_a.txt", size}});
    Driver driver;
    driver.start({.level = 4});
    driver.global().player_name = driver.game().config.developer_profile;
    driver.game().go_to(Room::Global_map);
    driver.step(30);
    for (const char digit : driver.game().config.developer_digits)
        driver.type(key_of(digit));
    for (const char* file : {"/level.txt", "/level_a.txt"}) {
        if (!driver.machine().answer(true, folder + file))
            throw Fatal_error("the game does not ask for the level's files");
        driver.step();
    }
    driver.step(10);
    if (driver.global().level != developer_level)
        throw Fatal_error("the developer level is not played");
    play_a_while(driver, 2, Marked_save(driver.game()));
}

void read_ini(const std::string& input) {
    const std::string once = Ini(input).file_contents();
    if (Ini(once).file_contents() != once)
        throw Fatal_error("a settings file does not come back as it was written:\n" + once);
}

void read_list(const std::string& input) {
    if (const auto list = parse_list(input); list && serialise_list(*list) != input)
        throw Fatal_error("a list is read as another");
    if (const auto number = parse_number(input); number && parse_number(number_text(*number)) != number)
        throw Fatal_error("a number is read as another");
    const std::u32string codes = decode_utf8(input);
    if (decode_utf8(encode_utf8(codes)) != codes)
        throw Fatal_error("a text changes when it is written out again");
}

/// A level that the reader takes is played a while: nothing that it gives may overflow a sum.
void read_level_file(const std::string& input) {
    try {
        parse_level(input);
    } catch (const Level_error&) {
        return; // what a typo gives, and the player is told so
    }
    Driver driver;
    driver.start_fixture(input, {.level = 12});
    play_a_while(driver, 4, Marked_save(driver.game()));
}

/// Where a level file gives a number, and to what key.
struct Number_in_text {
    std::string key;
    std::size_t from;
    std::size_t size;
};

/// Every "key = number" of the text.
std::vector<Number_in_text> numbers_in(const std::string& text) {
    constexpr std::string_view between = " = ";
    const auto is_key = [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; };
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    std::vector<Number_in_text> numbers;
    for (std::size_t at = text.find(between); at != std::string::npos; at = text.find(between, at + 1)) {
        std::size_t key = at;
        while (key > 0 && is_key(text[key - 1]))
            --key;
        const std::size_t from = at + between.size();
        std::size_t end = from + (from < text.size() && text[from] == '-');
        if (key == at || end >= text.size() || !is_digit(text[end]))
            continue;
        while (end < text.size() &&
               (is_digit(text[end]) || std::string_view(".e+-").find(text[end]) != std::string_view::npos))
            ++end;
        numbers.push_back({text.substr(key, at - key), from, end - from});
    }
    return numbers;
}

/// A number at either end of what a level can be for the key, or just beyond it, or one that an int barely holds.
std::string edge_of(std::string_view key, Random& random) {
    std::vector<double> edges{INT_MAX, INT_MIN, -1, 0};
    for (const level_bounds::Range& range : level_bounds::ranges) {
        if (range.key == key && range.highest < INT_MAX)
            edges.insert(edges.end(), {range.lowest, range.highest, range.lowest - 1, range.highest + 1});
    }
    return number_text(random.pick(edges));
}

/// Any key that a zone gives a number to.
std::string_view any_zone_key(Random& random) {
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> zone_keys;
        for (const level_bounds::Range& range : level_bounds::ranges) {
            if (range.owner == level_bounds::Owner::zone)
                zone_keys.push_back(range.key);
        }
        return zone_keys;
    }();
    return random.pick(keys);
}

/// The numbers of a zone, and the flags that make its numbers count: a monkey's rubies count where a monkey starts.
std::string zone_field(Random& random, const std::string& key) {
    constexpr std::string_view spawns[]{"has_unit", "has_enemy", "has_night_enemy",
                                        "has_croc", "has_deer",  "has_monkey"};
    const std::string spawn = random.one_in(2) ? std::string(random.pick(spawns)) + " = true, " : "";
    return spawn + key + " = " + edge_of(key, random) + ", ";
}

/// One or two numbers of a level file at or beyond the ends of what a level can be, some of them given to a zone
/// that had none: two at once reach the sums that no one number overflows, as two zones of the most rubies.
std::string edit_level_numbers(const std::string& input, Random& random) {
    constexpr std::string_view zone_start = "{ at = [";
    std::string text = input;
    std::string key; // of the number before, which the next one is often given again, elsewhere
    for (int change = random.whole(1, 2); change > 0; --change) {
        std::vector<Number_in_text> numbers = numbers_in(text);
        if (!key.empty() && random.one_in(2))
            std::erase_if(numbers, [&](const Number_in_text& number) { return number.key != key; });
        const std::size_t zone =
            text.find(zone_start, static_cast<std::size_t>(random.whole(0, static_cast<int>(text.size()))));
        if (zone != std::string::npos && (numbers.empty() || random.one_in(3))) {
            if (key.empty() || !level_bounds::range_of(level_bounds::Owner::zone, key) || random.one_in(2))
                key = any_zone_key(random);
            text.insert(zone + 2, zone_field(random, key));
        } else if (!numbers.empty()) {
            const Number_in_text& number = random.pick(numbers);
            key = number.key;
            text.replace(number.from, number.size, edge_of(key, random));
        }
    }
    return text;
}

void read_web_answer(const std::string& input) {
    Driver driver;
    driver.start({.level = 12});
    driver.game().go_to(Room::Global_map);
    driver.step(30);
    driver.send(Web_answer{driver.game().director().send_request("state"), 0, input});
    driver.step(300);
    play_a_while(driver, 3, Marked_save(driver.game()));
}

} // namespace

std::vector<Fuzz_target> fuzz_targets() {
    const auto played = files_of_a_played_game();
    const std::string save = played.at("system" + std::string(save_ext)), settings = played.at(settings_file);
    const std::string developer_sample = "lines='100A240A300A240';\nline_count=1;\ntime_x=5400;\nday_time=5400;\n"
                                         "night_time=1800;\nwith(create(100,240,Node)){\nnode_id=0;\nhas_unit=1;\n"
                                         "connect_num=1;\nconnects[1]=1;\n}\nwith(create(300,240,Node)){\nnode_id=1;\n"
                                         "gold=1;\nis_exit=1;\nconnect_num=1;\nconnects[1]=0;\n}\n// Nodes end here\n"
                                         "create(500,100,Swamp);\nwith(create(200,240,Bridge)){\nlife=3;\n}\n"
                                         "// Objects end here\ncollect_gold=1;\nmission_text='collect_gold';\n"
                                         "briefing=13;\n";
    const std::string size_sample = "room_width(Level_room,1200)\nroom_height(Level_room,480)\nrestart_room()\n";
    const std::string levels = find_content_folder() + "/levels/";
    const auto level_text = [&](const std::string& name) { return Disk_files(levels).read(name).value_or(""); };

    return {
        {"ini", {settings, save, "[a]\nb=\" c \"\n;d=e\n"}, read_ini},
        {"list", {serialise_list({"Level start", "7", ""}), "0.1", "-12", "Аня"}, read_list},
        {"level-file",
         {level_text("7.toml"), level_text("46.toml"), level_text("bonus3.toml")},
         read_level_file,
         20,
         edit_level_numbers},
        {"save",
         {save},
         [](const std::string& input) {
             start_and_continue(
                 input_folder().write({{"system.dat", input}, {settings_file, settings_marking(input)}}));
         },
         150},
        {"settings",
         {settings},
         [save](const std::string& input) {
             start_and_continue(input_folder().write({{"system.dat", save}, {settings_file, input}}));
         },
         150},
        {"config",
         {"site_url=http://localhost:9\nstore=sandbox\nfiller_count=5\ndeveloper_profile=system\n"},
         [save](const std::string& input) {
             const int fillers = read_config(Disk_files(input_folder().write({{"config.ini", input}}))).filler_count;
             start_and_continue(input_folder().write(
                 {{"config.ini", input}, {"system.dat", save}, {settings_file, settings_marking(save, fillers)}}));
         },
         150},
        {"web-answer",
         {"type:state\r\nid:77\r\naction:2,150\r\n", "action:1\r\nrate_url:https://example.org/rate\r\n",
          "action:-1,-2,0\r\n"},
         read_web_answer,
         200},
        {"developer-level",
         {developer_sample},
         [size_sample](const std::string& input) { play_developer_level(input, size_sample); },
         200},
        {"developer-level-size",
         {size_sample},
         [developer_sample](const std::string& input) { play_developer_level(developer_sample, input); },
         200},
    };
}

std::string mutate(const std::string& input, Random& random, const std::vector<std::string>& others) {
    std::string text = input;
    const auto place = [&] { return static_cast<std::size_t>(random.whole(0, static_cast<int>(text.size()))); };
    const auto length = [&] {
        return static_cast<std::size_t>(random.one_in(4) ? random.whole(1, 200) : random.whole(1, 8));
    };
    for (int change = random.whole(1, 4); change > 0; --change) {
        switch (random.whole(0, 6)) {
        case 0:
            if (!text.empty())
                text[std::min(place(), text.size() - 1)] = static_cast<char>(random.whole(0, 255));
            break;
        case 1: text.insert(place(), random.pick(tokens)); break;
        case 2: {
            const std::size_t from = place();
            text.erase(from, length());
            break;
        }
        case 3: {
            const std::size_t from = place();
            text.insert(place(), text.substr(from, length()));
            break;
        }
        case 4: {
            // a number in the text becomes another
            const std::size_t digit = text.find_first_of("0123456789", place());
            if (digit != std::string::npos)
                text.replace(digit, text.find_first_not_of("0123456789.", digit) - digit,
                             random.pick({"-1", "0", "1e308", "nan", "99999999", "2147483647", "-0.5", "7"}));
            break;
        }
        case 5: {
            const std::vector<std::string> lines = split(random.pick(others), '\n');
            text.insert(place(), random.pick(lines) + "\n");
            break;
        }
        case 6: text.resize(place()); break;
        }
    }
    return text;
}

std::optional<Fuzz_failure> fuzz(const Fuzz_target& target, int count, std::uint64_t seed,
                                 const std::function<void(const std::string&)>& before_each) {
    Random random(seed);
    for (int tried = 0; tried < count; ++tried) {
        std::string input = random.pick(target.samples);
        for (int round = random.whole(1, 3); round > 0; --round)
            input =
                target.edit && random.one_in(2) ? target.edit(input, random) : mutate(input, random, target.samples);
        if (before_each)
            before_each(input);
        try {
            target.read(input);
        } catch (const std::exception& error) {
            return Fuzz_failure{input, error.what()};
        }
    }
    return std::nullopt;
}

} // namespace trail
