#pragma once

#include "director/game.h"
#include "runtime/desktop/sdl_renderer.h"
#include "runtime/scripted/scripted_platform.h"

#include <functional>

namespace trail {

struct Driver_options {
    std::string data_folder; ///< empty for a temporary one that is removed afterwards
    std::uint64_t seed = 1;
    std::string language = "en";
    System system = System::linux_desktop;
    bool render = false;
    /// Keeps what every frame saw, so that a second game can be brought to the same point (`catch_up`).
    bool keeps_history = false;
    /// Given to the storage of every game that the driver launches (see `Storage::before_commit`).
    std::function<void(Storage&)> before_commit;
};

/// The new profile that a level is started with: the campaign levels before it are passed and every lesson is off.
struct Start_options {
    int level = 1;
    int bonus_slot = 0; ///< above 0: that bonus level, as if `level` had just been won
    int hero = hero_type::jack;
    /// Levels by family word, as {"dig", 2}, on top of the hero's starting skills.
    std::vector<std::pair<std::string, int>> skills;
    /// Changes whatever else the profile needs, before its first save.
    std::function<void(Globals&)> arrange;
};

/// The whole game on the scripted platform, from the main menu on. Tests and the playtest commands play through it.
/// Points are in view units, as the player sees them, unless a name says "room".
class Driver {
public:
    explicit Driver(const Driver_options& options = {});
    ~Driver();

    Game& game() { return *game_; }
    World& world() { return game_->world; }
    Globals& global() { return game_->global; }
    Scripted_platform& machine() { return *machine_; }
    const std::string& data_folder() const { return data_folder_; }
    const Driver_options& options() const { return options_; }

    /// With a renderer, only the last of the frames reaches the screen.
    void step(int frames = 1);
    /// Steps until the condition holds; false when it still does not after `limit` frames.
    template <class Condition>
    [[nodiscard]] bool step_until(Condition condition, int limit = 3000) {
        for (; limit > 0 && !condition(); --limit)
            step_unseen();
        return condition();
    }

    // Seen by the next frame.
    void press(Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);
    void key_down(Key key);
    void key_up(Key key);
    void pause() { machine_->next.paused = true; }
    void lose_images() { machine_->next.images_lost = true; }
    void send(Notice notice) { machine_->next.notices.push_back(std::move(notice)); }

    /// A frame with the press, `frames - 1` more held, and a frame with the release.
    void tap(Vec2 point, int frames = 1);
    void tap_in_room(Vec2 point, int frames = 1) { tap(world().window_point(point), frames); }
    /// A frame with the key down and one with it up.
    void type(Key key);

    // These stop at the end of the frame in which the level's definition ran.

    /// The level is "7", "93" or "bonus3". Throws std::invalid_argument when there is no such level or hero.
    void start(std::string_view level, int hero = hero_type::jack);
    void start(const Start_options& options);
    /// Plays the text of a level file in place of the level, in its retries too.
    void start_fixture(std::string_view toml, const Start_options& options = {});

    /// Closes the first-try page and the briefing as a player does, and steps until the heroes take orders.
    void skip_to_play();

    /// Writes the last frame as a PNG of 1600 x 960. Needs the `render` option.
    void shot(const std::string& file);
    Pixels screen();
    /// Waits until the renderer has really drawn the last frame.
    void finish_drawing() { screen_->finish(); }
    /// What has been drawn so far. Needs the `render` option.
    const Drawing_counts& drawing_counts() const { return screen_->counts(); }

    /// Ends the game as closing its window does, and starts it again on the same files.
    void restart();

    /// Plays the frames that `leader` has seen and this game has not, so that both stand at the same point. Both keep
    /// their history, were made with the same options and a temporary folder, and since their launch have been led by
    /// frames alone, the same ones as far as this game has come: the game is the same for the same frames. What a
    /// caller changes on `machine()` itself is not played again.
    void catch_up(const Driver& leader);
    /// The two drivers trade their games, with their files, machines and histories.
    void swap(Driver& other) noexcept;

private:
    void step_unseen();
    void launch();
    void leave_history() { history_kept_ = false; }

    Driver_options options_;
    std::string data_folder_;
    std::unique_ptr<Disk_files> files_;
    std::unique_ptr<Sdl_renderer> screen_;
    std::unique_ptr<Scripted_platform> machine_;
    std::unique_ptr<Game> game_;
    /// What each frame since the launch saw, while it is kept.
    std::vector<Happenings> history_;
    bool history_kept_;
};

} // namespace trail
