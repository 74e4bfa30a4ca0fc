// `playtest gallery`: a picture of every screen, dialog, lesson page and level, and contact sheets of every sprite
// frame. It fails on what a player would see wrong: a missing picture, frame, sound, glyph or text, a text that
// leaves its box, a caption that leaves the parchment of its dialog, a loss screen or another box standing over a
// lesson page, a hint bubble, a dialog or a level, and what is to be read lying over something else that is to be read
// or seen. Each picture is staged as a player meets it.

#include "assets/fonts.h"
#include "creatures/deer.h"
#include "creatures/hyena.h"
#include "dialogs/dialogs.h"
#include "dialogs/hint_bubble.h"
#include "dialogs/labels.h"
#include "dialogs/loss_screen.h"
#include "dialogs/message_box.h"
#include "dialogs/panel.h"
#include "dialogs/settings_controls.h"
#include "dialogs/tutor_box.h"
#include "dialogs/tutorial.h"
#include "director/controller.h"
#include "director/state/texts.h"
#include "frontend/english_box.h"
#include "frontend/intro.h"
#include "frontend/letter.h"
#include "frontend/level_select.h"
#include "frontend/menu.h"
#include "heroes/unit.h"
#include "levelmap/night.h"
#include "levelmap/sandbomb.h"
#include "levels/hint_icons.h"
#include "library/ability_button.h"
#include "library/flyup_book.h"
#include "library/skill_window.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "runtime/desktop/page_file.h"
#include "runtime/sound.h"
#include "runtime/strings.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <set>

namespace trail {
namespace {

namespace fs = std::filesystem;

/// A lesson page and the texts that it can show.
struct Lesson_page {
    std::string page;
    std::vector<std::string> texts;
    bool bubble = false;
};

/// The pages whose box chooses another text of its own, by who plays or on which system.
constexpr std::pair<std::string_view, std::string_view> other_texts[] = {
    {"2_1", "Tutorial 2_1_1"}, {"read please", "Tutorial read cannot"}, {"speed up", "Tutorial speed up ios"}};

/// Every page and bubble of the game but the hint pages, which come with their levels.
const std::vector<Lesson_page>& lesson_pages() {
    static const std::vector<Lesson_page> pages = [] {
        std::vector<Lesson_page> all;
        for (const std::string& key : tutor_page_keys()) {
            if (key.starts_with("art"))
                continue;
            Lesson_page& page = all.emplace_back(Lesson_page{key, {find_tutor_page(key)->text_key}});
            for (const auto& [other_key, text] : other_texts)
                if (other_key == key)
                    page.texts.emplace_back(text);
        }
        for (const Bubble_text& bubble : hint_bubble_texts())
            all.push_back({std::string(bubble.key), {std::string(bubble.text_key)}, true});
        return all;
    }();
    return pages;
}

constexpr int campaign_levels = 50;
constexpr std::string_view night_first_choice = "7"; ///< the level shown at night, if it has nights
constexpr std::string_view calm_level = "1";         ///< no creature comes near the hero early on
constexpr int settling_frames = 40;                  ///< enough for boxes and pages to fade in
constexpr int view_pixels = 2;                       ///< screen pixels to a view unit

/// A file name from a key such as "ads barrier rock".
std::string file_word(std::string_view key) {
    std::string word(key);
    std::ranges::replace_if(
        word, [](char c) { return c == ' ' || c == '/' || c == '\\'; }, '-');
    return word;
}

bool frame_is_empty(const Sprite_frame& frame) {
    return frame.pixels.width <= 1 && frame.pixels.height <= 1;
}

class Gallery {
public:
    Gallery(std::string folder, const std::string& language)
        : folder_(std::move(folder)), language_(language), driver_({.seed = 1, .language = language, .render = true}) {
        fs::create_directories(folder_);
        remove_old_pictures();
        world().canvas.check_texts = true;
    }

    int run() {
        check_files();
        check_tables();
        shoot_rooms();
        shoot_dialogs();
        shoot_levels();
        shoot_pages();
        shoot_sheets();
        while (!writing_.empty())
            wait_for_oldest();
        for (const auto& [problem, where] : problems_)
            std::printf("%s%s\n", problem.c_str(), where.empty() ? "" : (" (" + where + ")").c_str());
        for (const std::string& note : notes_)
            std::fprintf(stderr, "note: %s\n", note.c_str());
        std::fprintf(stderr, "%d pictures in %s, %zu problems\n", pictures_, folder_.c_str(), problems_.size());
        return problems_.empty() ? 0 : 1;
    }

private:
    /// Those of an earlier run, which might no longer be made.
    void remove_old_pictures() {
        constexpr std::string_view kinds[]{"room-", "dialog-", "offer-", "loss-",
                                           "page-", "bubble-", "level-", "sprites-"};
        for (const auto& entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with(".png") && std::ranges::any_of(kinds, [&](auto kind) { return name.starts_with(kind); }))
                fs::remove(entry.path());
        }
    }

    World& world() { return driver_.world(); }
    Game& game() { return driver_.game(); }
    const std::string& content() { return game().platform.content_folder; }

    void problem(std::string text, std::string where = {}) { problems_.emplace(std::move(text), std::move(where)); }

    /// Writes the last frame and files what went wrong in it under its name.
    void take(const std::string& name) {
        check_overlaps(name + ".png");
        write(driver_.screen(), name);
    }

    /// What one drawer sets out to be read or seen, a text, a number in digits or a figure, keeps clear of the rest
    /// of its own; the copies of a text that make its shadow or its outline lie under it. A floating label, which
    /// comes over whatever stands at its place, keeps clear of everything. Where two drawers meet otherwise, the
    /// later one may well hide the first under its own ground, which the texts do not tell.
    void check_overlaps(const std::string& where) {
        std::set<int> labels;
        for (const Inscription* label : world().including_inactive<Inscription>())
            labels.insert(label->id());
        const std::vector<Drawn_text>& drawn = world().canvas.texts_of_last_frame();
        for (auto under = drawn.begin(); under != drawn.end(); ++under)
            for (auto over = under + 1; over != drawn.end(); ++over) {
                const bool own = under->drawer == over->drawer;
                const bool checked =
                    own ? under->text != over->text : labels.contains(under->drawer) || labels.contains(over->drawer);
                if (checked && under->inked.touches(over->inked))
                    problem('"' + over->text + "\" covers \"" + under->text + '"', where);
            }
    }

    /// Compressing takes longer than drawing, so a few pictures are written at once while the game goes on.
    void write(Pixels picture, const std::string& name) {
        constexpr std::size_t writers = 3;
        if (writing_.size() >= writers)
            wait_for_oldest();
        writing_.push_back(
            std::async(std::launch::async, [picture = std::move(picture), file = folder_ + "/" + name + ".png"] {
                picture.write_png(file);
            }));
        ++pictures_;
        note_faults(name + ".png");
    }
    void wait_for_oldest() {
        writing_.front().get();
        writing_.pop_front();
    }
    void note_faults(const std::string& where) {
        for (const std::string& fault : world().faults.list())
            problem(fault, where);
        world().faults.clear();
    }

    // What is checked without drawing

    void check_files() {
        std::map<std::string_view, std::optional<std::pair<int, int>>> pages;
        for (const Sprite sprite : all_sprites()) {
            const std::string name(sprite.name());
            if (sprite.frame_count() == 0) {
                problem("the sprite " + name + " has no frames");
                continue;
            }
            for (int i = 0; i < sprite.frame_count(); ++i) {
                const Sprite_frame& frame = sprite.frame(i);
                const std::string which = "frame " + std::to_string(i) + " of " + name;
                if (!pages.contains(frame.page->file))
                    pages[frame.page->file] = page_size(content() + "/" + std::string(frame.page->file));
                const auto& size = pages[frame.page->file];
                if (!size)
                    problem("the picture " + std::string(frame.page->file) + " of " + name + " is missing");
                else if (frame_is_empty(frame))
                    problem(which + " is empty");
                else if (frame.pixels.right() > size->first || frame.pixels.bottom() > size->second)
                    problem(which + " lies outside its picture");
            }
        }
        for (const Sound sound : all_sounds()) {
            const Sound_data& data = sound.data();
            std::error_code error;
            if (fs::file_size(fs::path(content()) / data.file, error) == 0 || error)
                problem("the sound " + std::string(data.name) + " is missing");
            else if (!(data.seconds > 0))
                problem("the sound " + std::string(data.name) + " is silent");
        }
    }

    /// Both tables have the same keys, and every letter of this one is in the fonts that set running text.
    void check_tables() {
        Faults ignored;
        Texts other(content() + "/text", ignored);
        other.fill(language_ == "ru" ? "en" : "ru");
        const auto& own = game().texts.all();
        for (const auto& [key, text] : other.all())
            if (!own.contains(key))
                problem("missing text \"" + key + "\"", language_);
        std::set<std::pair<std::string_view, char32_t>> lacking;
        for (const auto& [key, text] : own) {
            for (const Font font : {fonts::Font_text, fonts::Font_button, fonts::Font_intro})
                for (const std::u32string& line : font.lines(text))
                    for (const char32_t code : line)
                        if (!font.find(code) && lacking.emplace(font.name(), code).second)
                            problem(std::string(font.name()) + " lacks " + encode_utf8({&code, 1}) + " of \"" + key +
                                    "\"");
        }
    }

    // Screens

    void settle(int frames = settling_frames) { driver_.step(frames); }

    void shoot_rooms() {
        settle(120);
        take("room-menu");
        shoot_intro();
        for (const bool first : {true, false}) {
            game().global.just_started = first;
            game().go_to(Room::Character_select);
            settle(90);
            take(first ? "room-character-select" : "room-character-select-second");
        }

        shoot_world_map();
        game().go_to(Room::Skill_room);
        settle(90);
        take("room-library");
        shoot_library_reads();
        game().go_to(Room::Shop_room);
        settle(90);
        take("room-shop");
        game().save().write("Pirate_shop", "Product 2", 1);
        game().go_to(Room::Shop_room);
        settle(90);
        take("room-shop-sold");
    }

    /// The intro as a player goes through it: the logo, the letter written page by page and turned by a press in the
    /// lower right, its fold into the envelope, and the four heroes' cards, each sent off by a press once its caption
    /// stands.
    void shoot_intro() {
        constexpr int waiting_frames = 3000;
        constexpr Vec2 turning_point{600, 400}; ///< in the lower right quarter, where a press turns the letter's page
        game().go_to(Room::Intro_room);
        settle(90);
        take("room-intro-1");
        settle(300);
        take("room-intro-2");
        const auto letter = [&] { return world().first<Intro2>(); };
        for (int page = Intro2::address; page <= Intro2::last_page; ++page) {
            const std::string name =
                page == Intro2::address ? "room-intro-3" : "room-intro-page-" + std::to_string(page);
            if (!driver_.step_until([&] { return letter() && letter()->page == page && letter()->available; },
                                    waiting_frames))
                return problem("the letter's page " + std::to_string(page) + " is never finished", name + ".png");
            settle(20);
            take(name);
            driver_.tap(turning_point);
        }
        for (const auto& [frames, name] :
             {std::pair{15, "room-intro-fold-1"}, {55, "room-intro-fold-2"}, {50, "room-intro-fold-3"}}) {
            settle(frames);
            take(name);
        }
        for (int card = Intro::first_hero; card < Intro::first_hero + hero_type::count; ++card) {
            const std::string name = "room-intro-card-" + std::to_string(card);
            const auto shown = [&] {
                return world().first<Intro>([&](const Intro& intro) { return intro.card == card; });
            };
            if (!driver_.step_until([&] { return shown() != nullptr; }, waiting_frames))
                return problem("the hero card " + std::to_string(card) + " does not come", name + ".png");
            settle(110);
            take(name);
            driver_.tap({view_width / 2, view_height / 2});
            if (card == Intro::first_hero) {
                // The hand brings the letter, and it flashes open.
                settle(60);
                take(name + "-hand");
            }
        }
        if (!driver_.step_until([&] { return game().room() == Room::Character_select; }, waiting_frames))
            problem("the intro does not end in the choice of heroes", "room-intro-card-4.png");
    }

    /// Books read, each with its price shown in the top bar: the first that can be read in sight, and the dearest,
    /// whose price has two digits.
    void shoot_library_reads() {
        constexpr int counted_rubies = 100;
        game().global.ruby = counted_rubies;
        Ability_button::refresh_all(world());
        driver_.step(2);
        const auto readable = [](const Ability_button& book) {
            return book.available && !book.learned && !book.locked;
        };
        const Ability_button* in_sight = world().first<Ability_button>(
            [&](const Ability_button& book) { return readable(book) && world().view.contains(book.position); });
        shoot_library_read(in_sight, "room-library-read");
        const Ability_button* dearest = nullptr;
        for (const Ability_button& book : world().all<Ability_button>())
            if (readable(book) && (!dearest || book.record.night_cost > dearest->record.night_cost))
                dearest = &book;
        shoot_library_read(dearest, "room-library-read-dearest");
    }

    void shoot_library_read(const Ability_button* book, const std::string& name) {
        if (!book)
            return problem("no book can be read", name + ".png");
        // The card of a book read before has flown off.
        if (!driver_.step_until([&] { return !world().first<Flyup_book>(); }))
            return problem("the card of a book read stays", name + ".png");
        // Its row at the upper rest, so that its description opens below it with the read caption on it.
        constexpr double upper_rest = 180;
        constexpr Vec2 read_caption{400, 440};
        Skill_window& bookcase = *world().first<Skill_window>();
        bookcase.y_grid += upper_rest - bookcase.row_y(book->record.row);
        driver_.step(2);
        driver_.tap_in_room(book->position);
        settle(20);
        driver_.tap(read_caption);
        settle(10);
        check_price(name + ".png");
        take(name);
    }

    /// The price of a book read floats in the top bar's panel, clear of its rim.
    void check_price(const std::string& where) {
        constexpr double rim_margin = 2;
        const Inscription* label = world().first<Inscription>();
        if (!label)
            return problem("the price does not show", where);
        for (const Drawn_text& drawn : world().canvas.texts_of_last_frame())
            if (drawn.drawer == label->id() &&
                !English_box::inside_panel(drawn.inked.box().moved(-world().view.origin()), rim_margin))
                problem('"' + drawn.text + "\" reaches the rim of the top bar's panel", where);
    }

    /// The map as it stands, as a first arrival finds it, with the comic and with the closing flight.
    void shoot_world_map() {
        enter_map("12");
        if (offer_open(game()))
            take("room-world-map-offer");
        close_boxes();
        take_whole_room("room-world-map");

        enter_map("1", [](Globals& global) { global.introship = 1; });
        take("room-world-map-arrival");
        enter_map(std::to_string(comic_level));
        take("room-world-map-comic-1");
        settle(240);
        take("room-world-map-comic-2");
        enter_map(std::to_string(last_campaign_level + 1));
        settle(120);
        take("room-world-map-ending");
    }

    /// Goes to the map from a new profile whose first level still to pass is the given one.
    void enter_map(const std::string& level, const std::function<void(Globals&)>& arrange = {}) {
        driver_.start(level);
        if (arrange)
            arrange(game().global);
        game().go_to(Room::Global_map);
        settle(90);
    }

    void close_boxes() {
        for (Overlay* box : world().including_inactive<Overlay>())
            box->close_and_destroy();
        driver_.step(2);
    }

    void shoot_dialogs() {
        const std::vector<Staged_dialog> staged = staged_dialogs();
        driver_.start("12");
        driver_.skip_to_play();
        for (const std::string& kind : dialog_kinds())
            if (std::ranges::none_of(staged, [&](const Staged_dialog& dialog) { return dialog.kind == kind; }))
                shoot_dialog(kind, "dialog-" + file_word(kind));
        for (const std::string& kind : loss_kinds()) {
            show_loss_screen(game(), kind);
            settle(60);
            take("loss-" + file_word(kind) + "-1");
            settle(150);
            take("loss-" + file_word(kind) + "-2");
            for (Big_monkey* screen : world().including_inactive<Big_monkey>())
                screen->close_and_destroy();
            driver_.step(2);
        }

        // The offers come on the world map, where the player sees them.
        enter_map("3");
        const std::pair<const char*, void (*)(Game&)> offers[]{
            {"rating", offer_rating}, {"sharing", offer_sharing}, {"code", open_code_box}};
        for (const auto& [name, offer] : offers) {
            offer(game());
            settle();
            take(std::string("offer-") + name);
            close_boxes();
        }
        for (const Staged_dialog& dialog : staged) {
            dialog.bring();
            take_dialog(dialog.kind, dialog.picture);
        }
    }

    void shoot_dialog(const std::string& kind, const std::string& name) {
        open_dialog(game(), kind);
        take_dialog(kind, name);
    }

    /// The dialog of that kind as it stands once built and settled; the tally of a victory has run its course.
    void take_dialog(const std::string& kind, const std::string& name) {
        constexpr int waiting_frames = 900;
        constexpr int tally_frames = 290;
        const std::string where = name + ".png";
        MessageBox* box = nullptr;
        const auto built = [&] {
            const auto boxes = world().including_inactive<MessageBox>();
            const auto found = std::ranges::find_if(
                boxes, [&](const MessageBox* shown) { return shown->type == kind && shown->ready && shown->active(); });
            box = found == boxes.end() ? nullptr : *found;
            return box != nullptr;
        };
        if (!driver_.step_until(built, waiting_frames))
            return problem("the dialog \"" + kind + "\" does not open", where);
        settle(kind == "victory" ? tally_frames : settling_frames);
        check_captions(*box, where);
        check_boxes(where, box);
        take(name);
        box->close_and_destroy();
        driver_.step(2);
    }

    /// The captions of a dialog's controls (the cog's, the switch's, the sliders' and the flags') stand on its
    /// parchment, and must not reach its boards even where each keeps to its own box. Its controls are those made
    /// after it: the menu's cog, which stays awake over any dialog of the menu, stands on the menu.
    void check_captions(const MessageBox& box, const std::string& where) {
        std::set<int> controls;
        for (const Dialog_control& control : world().all<Dialog_control>())
            if (control.id() > box.id())
                controls.insert(control.id());
        const Rect parchment = parchment_area.moved(box.position).widened(1);
        for (const Drawn_text& drawn : world().canvas.texts_of_last_frame())
            if (controls.contains(drawn.drawer) && !parchment.contains(drawn.covered))
                problem('"' + drawn.text + "\" leaves the parchment of its dialog", where);
    }

    // Dialogs where a player meets them

    /// A dialog that opens elsewhere than over a level in play, or at a moment of its own, and how the game comes to
    /// it.
    struct Staged_dialog {
        std::string kind;
        std::string picture;
        std::function<void()> bring;
    };

    /// Each is brought about through the game as a player does it, or with the state arranged as the game would have
    /// it at that moment, in a fresh start, so that nothing of an earlier picture lies over it.
    std::vector<Staged_dialog> staged_dialogs() {
        const std::string map_level = "13"; ///< no offer comes on the map there
        // Every hero has walked off the map.
        const auto leave = [this] {
            for (Unit& hero : world().all<Unit>()) {
                hero.left = hero.hidden = true;
                hero.position = {-view_width, -view_height};
            }
        };
        // Only a level of the developer's own has this mission, and the game plays it as the developer level.
        const auto play_morning_bonus = [this] {
            driver_.start("12");
            game().global.level = developer_level;
            game().director().mission_text = "morning bonus";
        };
        const auto in_play = [this](const std::string& level, std::function<void()> then) {
            return [this, level, then] {
                driver_.start(level);
                driver_.skip_to_play();
                then();
            };
        };
        std::vector<Staged_dialog> staged{
            {"about", "dialog-about", [this] { tap_menu_sign<About_game>(); }},
            {"to_menu", "dialog-to_menu",
             [this, map_level] {
                 enter_map(map_level);
                 driver_.type(Key::back);
             }},
            {"locked_level", "dialog-locked_level", [this, map_level] { tap_marker(map_level, 1); }},
            {"passed_level", "dialog-passed_level", [this, map_level] { tap_marker(map_level, -1); }},
            {"push", "dialog-push",
             [this, map_level] {
                 enter_map(map_level);
                 send_sample_notice();
             }},
            {"locked_book", "dialog-locked_book", [this] { tap_locked_book(); }},
            {"break_reading", "dialog-break_reading", [this] { read_another_book(); }},
            {"victory", "dialog-victory", in_play("12", leave)},
            // No try count lies beyond one digit in play, yet the figure is set for any.
            {"victory", "dialog-victory-12th-try",
             in_play("12",
                     [this, leave] {
                         game().global.level_try[game().global.level] = 12;
                         leave();
                     })},
            {"balloon bonus", "dialog-balloon-bonus", [this] { driver_.start(balloon_bonus); }},
            {"balloon victory", "dialog-balloon-victory", in_play(balloon_bonus, [this] { bomb_a_creature(); })},
            {"pirate bonus", "dialog-pirate-bonus", [this] { driver_.start(pirate_bonus); }},
            {"pirate victory", "dialog-pirate-victory", in_play(pirate_bonus, [this] { catch_a_deer(); })},
            {"vakuas bonus", "dialog-vakuas-bonus", [this] { driver_.start(vakuas_bonus); }},
            {"vakuas victory", "dialog-vakuas-victory", in_play(vakuas_bonus, [this] { break_the_day(); })},
            {"morning bonus", "dialog-morning-bonus", play_morning_bonus},
            {"morning victory", "dialog-morning-victory",
             [this, play_morning_bonus, leave] {
                 play_morning_bonus();
                 // The back key passes over a bonus briefing.
                 const auto ok = [this] { return world().first<MessageBox_button>(); };
                 if (driver_.step_until([&] { return ok() != nullptr; }, settling_frames))
                     driver_.tap_in_room(ok()->position);
                 driver_.skip_to_play();
                 leave();
             }},
        };
        return staged;
    }

    static constexpr const char* balloon_bonus = "bonus1";
    static constexpr const char* pirate_bonus = "bonus6";
    static constexpr const char* vakuas_bonus = "bonus7";

    /// A notice such as the game's web service sends, in the player's language.
    void send_sample_notice() {
        // Made in its place in the queue: a notice moved in whole trips the compiler's uninitialised-use warning.
        driver_.machine().next.notices.emplace_back(
            std::in_place_type<Push_notice>,
            Push_notice{.type = "message",
                        .status = 1,
                        .data = language_ == "ru"
                                    ? "Островитяне спрятали вдоль тропы новые рубины. Загляните на карту и найдите "
                                      "их раньше гиен!"
                                    : "The islanders have hidden new rubies along the trail. Look in on the map and "
                                      "find them before the hyenas do!"});
    }

    /// Taps the sign in the middle of its hit box, which lies a little right of the sign.
    template <class Sign>
    void tap_menu_sign() {
        constexpr Vec2 hit_box_centre{10, 0};
        game().go_to(Room::Menu);
        settle(60);
        if (const Sign* sign = world().first<Sign>())
            driver_.tap_in_room(sign->position + hit_box_centre);
    }

    /// On the map of a profile whose first level still to pass is the given one, taps the marker of the level this
    /// many after that one.
    void tap_marker(const std::string& level, int after) {
        enter_map(level);
        if (const Level_select* marker = marker_of(world(), std::stoi(level) + after))
            driver_.tap_in_room(marker->position);
    }

    /// The library of a profile that has not yet come far, where whole families are still locked.
    void tap_locked_book() {
        enter_library("6");
        // The shelves are dragged up, as far as a slow drag of the finger takes them, to the ones still closed.
        constexpr double drag = 15.6, from = 475, to = 160;
        driver_.press({view_width / 2, from});
        driver_.step();
        for (double y = from - drag; y >= to; y -= drag) {
            driver_.move({view_width / 2, y});
            driver_.step();
        }
        driver_.release({view_width / 2, to});
        settle(60);
        const auto locked = world().first<Ability_button>(
            [&](const Ability_button& book) { return book.locked > 0 && in_reach(book); });
        if (locked)
            driver_.tap_in_room(locked->position);
    }

    /// A book read while the hero has another in progress.
    void read_another_book() {
        enter_library("12", [](Game& game) {
            Hero_slot& reader = game.global.slot1;
            reader.reading1 = "sport 1";
            reader.reading = game.texts["Book name " + reader.reading1];
            reader.learn = 5;
            reader.learn_max = 10;
        });
        read_a_book();
    }

    /// Goes to the library from a new profile whose first level still to pass is the given one, with rubies enough for
    /// any book.
    void enter_library(const std::string& level, const std::function<void(Game&)>& arrange = {}) {
        constexpr int rubies = 100;
        driver_.start(level);
        game().global.ruby = rubies;
        if (arrange)
            arrange(game());
        game().go_to(Room::Skill_room);
        settle(90);
    }

    /// Where a tap reaches a book: in sight, and below the top bar.
    bool in_reach(const Ability_button& book) {
        constexpr double bar = 0.21 * view_height + 20;
        return world().view.contains(book.position) && book.position.y - world().view.y > bar;
    }

    /// Chooses a book that can be read and taps its read caption; false when no such book is in sight.
    bool read_a_book() {
        const auto readable = world().first<Ability_button>([&](const Ability_button& book) {
            return book.available && !book.learned && !book.locked && !book.reading && in_reach(book);
        });
        if (!readable)
            return false;
        // Its description opens on the other half of the view, with the read caption on it.
        const Vec2 read_caption{400, readable->position.y - world().view.y < view_height / 2 ? 440.0 : 250.0};
        driver_.tap_in_room(readable->position);
        settle(20);
        driver_.tap(read_caption);
        return true;
    }

    /// A deer runs into the hero, who catches it.
    void catch_a_deer() {
        Deer* deer = world().first<Deer>();
        const Unit* hero = world().first<Unit>();
        if (!deer || !hero)
            return problem("the pirate's level has no deer to catch", "dialog-pirate-victory.png");
        deer->position = hero->position;
    }

    /// Every creature of the kind that the level has fewest of is bombed from the balloon, and the last of them brings
    /// the victory. The plain hyenas count as one kind with all the others, which extend theirs.
    void bomb_a_creature() {
        std::map<std::string, std::vector<Hyena*>> kinds;
        for (Hyena& creature : world().all<Hyena>())
            kinds[type_name(creature)].push_back(&creature);
        if (kinds.size() > 1)
            kinds.erase("Hyena");
        const auto fewest = std::ranges::min_element(kinds, {}, [](const auto& kind) { return kind.second.size(); });
        if (fewest == kinds.end())
            return problem("the balloon level has no creature to bomb", "dialog-balloon-victory.png");
        for (Hyena* target : fewest->second) {
            target->force = 0;
            world().create<Sandbomb>(target->position).height = -1;
        }
    }

    /// The night, which falls as the level begins, is lived through, and the day breaks.
    void break_the_day() {
        constexpr int dusk = 700;
        constexpr double last_of_the_dawn = 0.03;
        Dark_night* night = world().first<Dark_night>();
        if (!night || !driver_.step_until([&] { return night->night && !night->evening; }, dusk))
            return problem("the night does not fall", "dialog-vakuas-victory.png");
        night->night = false;
        night->alpha = last_of_the_dawn;
    }

    /// The pages that a level brings by itself have been pictured in it; those whose moment or room is known are
    /// brought about there, and the rest are shown over a level in play.
    void shoot_pages() {
        const std::vector<Staged_page> staged = staged_pages();
        driver_.start("12");
        driver_.skip_to_play();
        for (const Lesson_page& lesson : lesson_pages()) {
            for (const std::string& key : lesson.texts)
                if (!game().texts.has(key))
                    problem("missing text \"" + key + "\"", "the page \"" + lesson.page + '"');
            if (lesson.bubble || pictured_pages_.contains(lesson.page) ||
                std::ranges::any_of(staged, [&](const Staged_page& page) { return page.page == lesson.page; }))
                continue;
            show_tutorial(game(), {lesson.page});
            settle();
            take_page("page-" + file_word(lesson.page));
            close_pages();
        }
        for (const Staged_page& page : staged) {
            page.bring();
            take_requested_page(page.page, page.picture);
        }
        for (const Lesson_page& lesson : lesson_pages())
            if (lesson.bubble)
                shoot_bubble(lesson.page);
    }

    // Pages where a player meets them

    /// A page that the game asks for in a room or at a moment of its own, and how the game comes to it.
    struct Staged_page {
        std::string page;
        std::string picture;
        std::function<void()> bring;
    };

    std::vector<Staged_page> staged_pages() {
        const std::string map_level = "13"; ///< no offer comes on the map there
        const std::string after_the_campaign = std::to_string(last_campaign_level + 1);
        // Back on the map from the library with a book in progress. Only the developer's profile has reading points
        // to go on with it.
        constexpr int developer_points = 150;
        const auto reading_on_the_map = [this, map_level](int points) {
            return [this, map_level, points] {
                enter_map(map_level, [this, points](Globals& global) {
                    global.slot1.reading1 = "sport 1";
                    global.slot1.reading = game().texts["Book name " + global.slot1.reading1];
                    global.slot1.learn_max = 10;
                    global.experience = points;
                    global.tutorials.set(Lesson::read_please);
                });
            };
        };
        return {
            {"read please", "page-read-please", reading_on_the_map(0)},
            {"read please", "page-read-please-developer", reading_on_the_map(developer_points)},
            {"first points", "page-first-points",
             [this] {
                 enter_map("2", [](Globals& global) {
                     constexpr int first_level_points = 5;
                     global.level_points[1] = first_level_points;
                     global.tutorials.set(Lesson::first_points);
                 });
             }},
            {"vakuas", "page-vakuas",
             [this] {
                 enter_map(std::to_string(vaku_level_start + 1),
                           [](Globals& global) { global.tutorials.set(Lesson::vakuas); });
             }},
            {"vakuas shop", "page-vakuas-shop",
             [this, map_level] {
                 constexpr Vec2 shop_button{40, 40};
                 enter_map(map_level, [](Globals& global) { global.tutorials.set(Lesson::vakuas_shop); });
                 driver_.tap(shop_button);
             }},
            {"close library", "page-close-library",
             [this] {
                 enter_library("12", [](Game& game) { game.global.tutorials.set(Lesson::close_library); });
                 if (!read_a_book())
                     problem("no book in sight can be read", "page-close-library.png");
             }},
            {"death player", "page-death-player",
             [this] {
                 driver_.start("12");
                 driver_.skip_to_play();
                 game().global.tutorials.set(Lesson::death_player);
                 // A hyena stronger than the hero catches him where he stands.
                 Hyena* hyena = world().first<Hyena>();
                 const Unit* hero = world().first<Unit>();
                 if (hyena && hero)
                     hyena->position = hero->position;
             }},
            {"final", "page-final", [this, after_the_campaign] { enter_map(after_the_campaign); }},
            {"continue", "page-continue",
             [this, after_the_campaign] {
                 enter_map(after_the_campaign);
                 const auto final_page = [this] {
                     return world().first<Tutor_box_freeze>(
                         [](const Tutor_box_freeze& box) { return box.ready && box.page() == "final"; });
                 };
                 if (driver_.step_until([&] { return final_page() != nullptr; }, page_waiting_frames))
                     driver_.tap_in_room(final_page()->tap_point());
             }},
        };
    }

    static constexpr int page_waiting_frames = 900;

    /// The page that the game has asked for, once it stands.
    void take_requested_page(const std::string& key, const std::string& name) {
        const auto page = [&] {
            return world().first<Tutor_box_freeze>(
                [&](const Tutor_box_freeze& box) { return box.ready && box.page() == key; });
        };
        if (!driver_.step_until([&] { return page() != nullptr; }, page_waiting_frames))
            return problem("the page \"" + key + "\" does not come", name + ".png");
        settle();
        take_page(name);
        close_pages();
    }

    /// A lesson page, which is the one box that stands.
    void take_page(const std::string& name) {
        const auto pages = world().including_inactive<Tutor_box_freeze>();
        if (pages.empty())
            problem("the page does not open", name + ".png");
        check_boxes(name + ".png", pages.empty() ? nullptr : pages.back());
        take(name);
    }

    /// Nothing that stops the game stands but the box pictured, if any: a loss screen or another dialog would hide
    /// what the picture is for.
    void check_boxes(const std::string& where, const Overlay* pictured) {
        for (const Overlay* box : world().including_inactive<Overlay>())
            if (box != pictured)
                problem(dynamic_cast<const Big_monkey*>(box)
                            ? "a loss screen stands over the picture"
                            : "the box " + type_name(*box) + " stands over the picture",
                        where);
    }

    /// A bubble over the play where a player meets it. Those that the scene brings by itself are waited for; the
    /// rest, whose moment no script brings about in a few frames, are shown over the first level at its start, where
    /// nothing comes near the hero for a long while.
    void shoot_bubble(const std::string& key) {
        constexpr int waiting_frames = 900;
        const std::string name = "bubble-" + file_word(key);
        const auto bubble = [&](std::string_view page) {
            return world().first<Tutor_box_unfreeze>(
                [&](const Tutor_box_unfreeze& shown) { return shown.page == page && !shown.tapped(); });
        };
        bool brought = true;
        if (key == "comics1" || key == "comics2") {
            // The comic plays only once, and the pictures of the rooms have played it.
            enter_map(std::to_string(comic_level), [](Globals& global) { global.comics_shown = false; });
            if (key == "comics2" && driver_.step_until([&] { return bubble("comics1") != nullptr; }, waiting_frames))
                driver_.tap_in_room(bubble("comics1")->position);
        } else if (key == "global_2") {
            enter_map(std::to_string(lib_level_start),
                      [](Globals& global) { global.tutorials.set(Lesson::world_map); });
        } else if (key == "library") {
            driver_.start(calm_level);
            game().global.tutorials.set(Lesson::library);
            game().go_to(Room::Skill_room);
        } else if (key == "second unit") {
            driver_.start(calm_level);
            game().global.just_started = false;
            game().go_to(Room::Character_select);
        } else if (key == "first night") {
            driver_.start(night_first_choice);
            driver_.skip_to_play();
            game().global.tutorials.set(Lesson::first_night);
            bring_night(name + ".png");
        } else {
            driver_.start(calm_level);
            driver_.skip_to_play();
            show_hint_bubble(game(), key);
            brought = false;
        }
        if (brought && !driver_.step_until([&] { return bubble(key) != nullptr; }, waiting_frames))
            problem("the bubble \"" + key + "\" does not come", name + ".png");
        settle();
        check_boxes(name + ".png", nullptr);
        take(name);
        close_pages();
    }

    void close_pages() {
        for (Tutor_box_freeze* box : world().including_inactive<Tutor_box_freeze>())
            box->close_and_destroy();
        for (Tutor_box_unfreeze* bubble : world().including_inactive<Tutor_box_unfreeze>())
            bubble->destroy();
        driver_.step(2);
    }

    // Levels

    std::vector<std::string> level_names() {
        std::vector<std::pair<int, std::string>> names;
        for (const auto& entry : fs::directory_iterator(content() + "/levels")) {
            // "7.toml" and "bonus3.toml", and no other file
            const std::string file = entry.path().filename().string();
            if (!file.ends_with(".toml"))
                continue;
            const std::string name = file.substr(0, file.size() - 5);
            const bool bonus = name.starts_with("bonus");
            const std::string digits = bonus ? name.substr(5) : name;
            if (!digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
                names.emplace_back((bonus ? 1000 : 0) + std::stoi(digits), name);
        }
        std::ranges::sort(names);
        std::vector<std::string> sorted;
        for (auto& [order, name] : names)
            sorted.push_back(std::move(name));
        return sorted;
    }

    void shoot_levels() {
        std::string night_level;
        for (const std::string& level : level_names()) {
            try {
                driver_.start(level);
            } catch (const std::invalid_argument&) {
                continue;
            }
            open_level("level-" + level + ".png");
            take_whole_room("level-" + level);
            shoot_hint_pages(level);
            if (game().director().night_time > 0 && (night_level.empty() || level == night_first_choice))
                night_level = level;
        }
        if (night_level.empty())
            return problem("no level has a night");
        driver_.start(night_level);
        driver_.skip_to_play();
        shoot_night("level-" + night_level + "-night");
    }

    /// Plays the opening of a level on its first try as a player does, up to a little of undisturbed play, and
    /// pictures each page that it brings by itself, before the briefing or in the first moments of play, the first
    /// time one comes. A page is closed by a tap on it, or on its closing label where it has one; a briefing by its
    /// button or the back key.
    void open_level(const std::string& where) {
        const Controller& director = game().director();
        const auto box_open = [this] { return dialog_open(game()) || tutorial_open(game()); };
        int undisturbed = 0;
        for (int frames = 0; undisturbed < settling_frames; ++frames) {
            if (frames > seconds(60))
                return problem("the level's opening boxes do not close", where);
            const Tutor_box_freeze* page = world().first<Tutor_box_freeze>();
            if (director.active() || !box_open() || (page && !page->ready)) {
                driver_.step();
                undisturbed = director.starting() || box_open() ? 0 : undisturbed + 1;
            } else if (page) {
                const std::string name = "page-" + file_word(page->page());
                if (pictured_pages_.insert(page->page()).second) {
                    settle();
                    take_page(name);
                }
                driver_.tap_in_room(page->tap_point() +
                                    (page->leads_to_library() ? Tutor_box_freeze::closing_label_offset : Vec2{}));
            } else if (const auto* button = world().first<MessageBox_button>(); button && game().global.bonus_playing) {
                driver_.tap_in_room(button->position); // a bonus level's briefing ignores the back key
            } else {
                driver_.type(Key::back);
            }
        }
    }

    /// The picture pages of the level's hint icons, each of which needs its text. An icon that the hint table or the
    /// texts expect but no zone of the level carries is noted.
    void shoot_hint_pages(const std::string& level) {
        const int number = parse_whole(level).value_or(0);
        if (number < 1 || number > campaign_levels)
            return;
        const Controller& director = game().director();
        for (int slot = 1; slot <= Controller::hint_slots; ++slot) {
            const std::string page = "art" + level + (slot == 1 ? "" : "_" + std::to_string(slot));
            const bool shown = director.level_hints[static_cast<std::size_t>(slot)] != Controller::no_hint;
            const bool due = hint_frame(number, slot).has_value() || game().texts.has("Tutorial " + page);
            if (!shown && due)
                notes_.push_back("level " + level + " shows no hint icon " + std::to_string(slot) + " for the page " +
                                 page);
            if (!shown)
                continue;
            if (!game().texts.has("Tutorial " + page)) {
                problem("missing text \"Tutorial " + page + "\"", "hint icon " + std::to_string(slot));
                continue;
            }
            show_hint_page(game(), slot);
            settle();
            take_page("page-" + page);
            close_pages();
        }
    }

    void shoot_night(const std::string& name) {
        bring_night(name + ".png");
        settle(30);
        take_whole_room(name);
    }

    /// The evening is brought on at once and the dusk cut short, before the creatures have eaten the hero.
    void bring_night(const std::string& where) {
        constexpr int twilight = 600;
        game().director().time_x = twilight + 2;
        Dark_night* night = world().first<Dark_night>();
        const bool dark = night && driver_.step_until([&] { return night->night; }, 10) &&
                          (night->alpha = 0.99, driver_.step_until([&] { return !night->evening; }, 30));
        if (!dark)
            problem("the night does not fall", where);
    }

    /// The whole room, view by view, in one picture.
    void take_whole_room(const std::string& name) {
        const Rect room = world().bounds();
        const Rect start = world().view;
        const auto offsets = [](double length, double step) {
            std::vector<double> found;
            for (double at = 0; at < length - step; at += step)
                found.push_back(at);
            found.push_back(std::max(0.0, length - step));
            return found;
        };
        const int width = static_cast<int>(std::ceil(room.width)) * view_pixels;
        const int height = static_cast<int>(std::ceil(room.height)) * view_pixels;
        Pixels whole{width, height, std::vector<std::uint8_t>(4 * static_cast<std::size_t>(width * height))};
        for (const double y : offsets(room.height, view_height)) {
            for (const double x : offsets(room.width, view_width)) {
                world().move_view({x, y});
                driver_.step();
                check_overlaps(name + ".png");
                check_boxes(name + ".png", nullptr);
                const Pixels part = driver_.screen();
                const int left = static_cast<int>(world().view.x) * view_pixels;
                const int top = static_cast<int>(world().view.y) * view_pixels;
                for (int row = 0; row < part.height && top + row < height; ++row) {
                    const int across = std::min(part.width, width - left);
                    std::copy_n(&part.bytes[4 * static_cast<std::size_t>(row * part.width)], 4 * across,
                                &whole.bytes[4 * static_cast<std::size_t>((top + row) * width + left)]);
                }
            }
        }
        write(std::move(whole), name);
        world().move_view(start.origin());
    }

    // Contact sheets

    /// Every frame of every sprite, a sheet for each folder of pictures, each frame on a checked ground that shows
    /// its edges.
    void shoot_sheets() {
        std::map<std::string, std::vector<Sprite>> folders;
        for (const Sprite sprite : all_sprites()) {
            if (sprite.frame_count() == 0 || !page_size(content() + "/" + std::string(sprite.frame(0).page->file)))
                continue;
            const std::string file(fs::path(sprite.frame(0).page->file).filename());
            folders[file.substr(0, file.find('-'))].push_back(sprite);
        }
        for (const auto& [folder, sprites] : folders) {
            Sheet sheet(*this, "sprites-" + folder);
            for (const Sprite sprite : sprites)
                for (int i = 0; i < sprite.frame_count(); ++i)
                    sheet.add(sprite, i);
        }
    }

    class Sheet {
    public:
        Sheet(Gallery& gallery, std::string name) : gallery_(gallery), name_(std::move(name)) {}
        ~Sheet() { finish(); }

        /// In the smallest cell that holds the frame at its own size; the largest shrinks what it cannot hold.
        void add(Sprite sprite, int frame) {
            const Rect place = sprite.frame(frame).place;
            const auto holds = [&](Vec2 cell) {
                return place.width <= cell.x - 2 && place.height <= cell.y - label_height - 2;
            };
            const auto fitting = std::ranges::find_if(cells, holds);
            const Vec2 cell = fitting == cells.end() ? cells.back() : *fitting;
            if (cell != cell_ || at_.x + cell.x > view_width) {
                at_ = {0, at_.y + row_height_};
                row_height_ = 0;
            }
            if (at_.y + cell.y > view_height)
                finish();
            if (!open_)
                begin();
            cell_ = cell;
            draw(sprite, frame, Rect{at_.x, at_.y, cell.x, cell.y});
            at_.x += cell.x;
            row_height_ = std::max(row_height_, cell.y);
        }

    private:
        static constexpr std::array<Vec2, 3> cells{{{100, 96}, {200, 160}, {400, 240}}};
        static constexpr double label_height = 12;
        static constexpr double square = 8;

        Canvas& canvas() { return gallery_.world().canvas; }

        void begin() {
            open_ = true;
            at_ = {};
            row_height_ = 0;
            canvas().show({0, 0, view_width, view_height});
            canvas().clear(rgb(0x202020));
        }

        void finish() {
            if (!open_)
                return;
            open_ = false;
            canvas().end_frame();
            gallery_.driver_.finish_drawing();
            gallery_.take(name_ + "-" + std::to_string(++count_));
        }

        void draw(Sprite sprite, int frame, Rect cell) {
            const Rect ground{cell.x + 1, cell.y + 1, cell.width - 2, cell.height - label_height - 2};
            for (double y = ground.y; y < ground.bottom(); y += square)
                for (double x = ground.x; x < ground.right(); x += square) {
                    const bool light = static_cast<int>((x - ground.x) / square + (y - ground.y) / square) % 2;
                    canvas().rectangle(
                        {x, y, std::min(square, ground.right() - x), std::min(square, ground.bottom() - y)},
                        light ? rgb(0x9a9a9a) : rgb(0x5a6e50));
                }
            const Rect place = sprite.frame(frame).place;
            const double scale = std::min({1.0, ground.width / place.width, ground.height / place.height});
            canvas().sprite(sprite, ground.centre() - place.centre() * scale, {.frame = frame, .scale = scale});
            canvas().text(
                std::string(sprite.name()) + " " + std::to_string(frame),
                {cell.x + 2, cell.bottom() - label_height / 2},
                {.font = fonts::Font_num2,
                 .colour = colours::white,
                 .scale = std::min(0.75, (cell.width - 4) / fonts::Font_num2.width(std::string(sprite.name()) + " 00")),
                 .align = Align{Across::left, Down::middle}});
        }

        Gallery& gallery_;
        std::string name_;
        bool open_ = false;
        Vec2 cell_;
        Vec2 at_;
        double row_height_ = 0;
        int count_ = 0;
    };

    std::string folder_;
    std::string language_;
    Driver driver_;
    std::map<std::string, std::string> problems_; ///< each with the first picture that showed it
    std::vector<std::string> notes_;              ///< what the levels may mean to show, which is no fault of a picture
    std::set<std::string> pictured_pages_;        ///< the pages that the levels have brought by themselves
    int pictures_ = 0;
    std::deque<std::future<void>> writing_;
};

} // namespace

int commands::gallery(Arguments& arguments) {
    const std::string folder = arguments.word("the folder for the pictures");
    const std::string language = arguments.option("--language").value_or("en");
    arguments.finish();
    if (language != "en" && language != "ru")
        throw Fatal_error("the languages are en and ru");
    return Gallery(folder, language).run();
}

} // namespace trail
