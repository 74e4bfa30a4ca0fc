#pragma once

#include "director/game_entity.h"
#include "director/head_up_display.h"
#include "director/mission.h"
#include "levels/level_bounds.h"
#include "levels/level_definition.h"

namespace trail {

/// The director: the one entity that lives through the whole run. It starts every room, builds the levels, keeps their
/// clock and sees when they are won or lost; it draws the head-up display, drags the view, answers the back key and
/// talks to the game's web service.
class Controller final : public Game_entity, public Mission {
public:
    static constexpr int no_hint = -1;
    static constexpr int hint_slots = level_bounds::hint_slots;

    Controller();

    // The level

    /// The level being played; its backdrop tables and paths are read from here.
    Level_definition definition;
    /// When set, it is built in place of whichever level is started.
    std::optional<Level_definition> substitute;
    Sound music; ///< the level's tune by day
    Image dark_image;
    std::string mission_text;
    int time_x = 0; ///< frames left of this day or night
    int day_time = 10;
    int night_time = 0;
    int lay_fruits = 0;
    int ruby_points = 0;
    int deer_points = 0;
    bool auto_exit = false;
    double room_diagonal = 0;
    /// By slot, from 1: a frame of Ruby_hint_spr, or `no_hint`.
    std::array<int, hint_slots + 1> level_hints{};
    int show_art = 0; ///< the kind of the level's art piece; 0 for none, -1 once it is found
    /// Every order of taps that solves the stone puzzle, as "3.5.8.3".
    std::vector<std::string> mistery_list;
    std::vector<Handle<Entity>> road_list; ///< the pressed road marks, oldest first

    // The pointer

    int time_from_start = 0; ///< a room's first frames, in which taps are ignored
    int camera_move = 0;     ///< above 0 while the view counts as dragged, so that a release is no tap
    int button_clicked = 0;  ///< frames after a button press in which taps on the map and drags are ignored
    int long_tap_art = 0;    ///< frames that the pointer has been held over the hint icons
    bool buttons_active = false;
    Vec2 last_press; ///< in the room
    /// The last press fell on a hero, so that it neither drags the view nor speeds up the game.
    bool pressed_on_hero() const;

    // Between rooms

    int full_points = 0;
    int sel_bonus = 1;
    int pers_off = 0;  ///< frames until a kept level goes on after the library or the shop
    int goto_shop = 0; ///< frames until the shop opens from the world map

    bool starting() const { return time_from_start > 0; }
    /// True from the frame in which the level's definition has run until the try is over.
    bool level_built() const { return level_built_; }
    /// The slot of the bonus level last built, or 0 when that was a campaign level.
    int bonus_slot_built() const { return bonus_slot_built_; }

    /// A hero's death has lost the level: the loss screen follows, and the watcher waits for it.
    void arm_game_over();
    /// A death has lost this try. No victory can come any more, whatever stands between the death and its loss screen.
    bool lost_by_death() const { return lost_by_death_; }
    void deer_lost();
    /// The hint about force comes with the first arrival at a zone after a loss of force.
    void note_force_loss();
    void note_arrival();
    /// The library or the shop is closing: a kept level is to go on instead of starting afresh.
    void expect_return() { pers_off = 10; }
    /// Opens the shop if the world map is reached within a few frames.
    void plan_shop_trip() { goto_shop = 4; }

    /// The address of a page of the web service, such as "help".
    std::string service_url(std::string_view path) const;
    /// Whether the web service can be reached: one is set up and the device is online. Every web button and offer
    /// asks this, and not whether the device is online alone.
    bool service_reachable() const;
    /// Shows a page of the web service in the browser; false when there is none to reach or the page did not open.
    bool open_service_page(std::string_view path);
    /// Asks the web service, with the detail as a last segment, and reads its answer when it comes. Returns its id.
    int send_request(std::string_view path, std::string_view detail = {});
    /// Also works while the director is frozen, so that no reward is lost behind a dialog.
    void read_answer(const Web_answer& answer);

    /// The head-up display for the still picture behind a dialog, in room coordinates.
    void draw_hud_snapshot(Canvas& canvas) { display_.draw_snapshot(game(), canvas); }
    void draw_snapshot(Canvas& canvas) override { draw_hud_snapshot(canvas); }
    void draw(Canvas& canvas) override { display_.draw(game(), canvas); }
    void expose(Fields& fields) override;

private:
    // controller.cpp
    void on_create() override;
    void on_game_start() override;
    void begin_step() override;
    void step() override;
    void travel_to_shop();
    void answer_pause();
    void resume_kept_level();
    void start_routines();

    // controller_rooms.cpp
    void on_room_start() override;
    void on_room_end() override;
    void start_world_map();
    void end_try();
    void reset_level();
    void run_start_countdown();

    // controller_level.cpp
    void load_level();
    void build_campaign_level();
    void build_bonus_level();
    void apply(Level_definition level);
    /// The level's variables, without its map and its mission.
    void take_variables(Level_definition level);
    void set_up_level();
    void fill_hint_icons();

    // controller_watch.cpp
    void run_clock();
    void count_night();
    bool outcome_on_hold() const;
    void hold_watcher();
    void watch_level();
    void show_game_over();
    void show_briefing();
    void show_force_hint();
    void check_deer();

    // controller_input.cpp
    void on_press() override;
    void on_hold() override;
    void on_release() override;
    /// A press brought along from another screen, or begun under a box, drags the view from where it is now.
    void on_press_joined() override { on_press(); }
    void on_key_press(Key key) override;
    void go_back();
    void drag_view();

    // controller_web.cpp
    void on_push_notice(const Push_notice& notice) override;
    void request_state() { send_request("state"); }
    void pay_reward();

    // controller_tick.cpp
    void tick();
    void keep_window_shape();
    void send_analytics();
    void keep_music_playing();

    // controller_import.cpp
    void on_dialog_answer(const Dialog_answer& answer) override;
    void watch_developer_digits();
    void open_level_file();
    void parse_level_file();

    Timer tick_{*this, &Controller::tick};
    Timer state_request_{*this, &Controller::request_state};
    Timer reward_{*this, &Controller::pay_reward};
    Timer deer_check_{*this, &Controller::check_deer};
    Timer force_hint_{*this, &Controller::show_force_hint};
    Timer briefing_{*this, &Controller::show_briefing};
    Timer watcher_{*this, &Controller::watch_level};
    Timer game_over_{*this, &Controller::show_game_over};
    Timer clock_{*this, &Controller::run_clock};

    Head_up_display display_;
    bool level_to_build_ = false;
    bool level_built_ = false;
    int bonus_slot_built_ = 0;
    bool level_to_set_up_ = false;
    bool lost_by_death_ = false;
    int kept_countdown_ = 0; ///< the start countdown of a level that waits behind the library or the shop
    Vec2 press_in_window_;
    Vec2 drag_anchor_;
    Vec2 window_size_{view_width, view_height};

    std::vector<int> requests_;
    std::size_t analytics_seen_ = 0;
    bool analytics_stored_ = false;

    std::string parse_file_;
    std::optional<int> level_file_question_;
    std::optional<int> size_file_question_;
    std::map<int, int> hint_picture_questions_; ///< the hint slot by the question's id
    std::map<int, std::string> hint_img_;       ///< the chosen picture files by hint slot
};

} // namespace trail
