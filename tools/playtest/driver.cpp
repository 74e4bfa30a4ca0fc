/*
 * Plays the game frame by frame on a scripted machine. Input calls only add to `machine_->next`;
 * `step` takes that batch out, records it while history is kept, and runs one frame with it.
 * `step_unseen` wraps the same call with drawing switched off. `catch_up` replays the batches
 * another driver recorded, so whatever changes the game outside its frames has to give up the
 * history first, as `restart` does.
 */
#include "playtest/driver.h"

#include "runtime/desktop/sdl_renderer.h"

#include <filesystem>
#include <tuple>

namespace trail {
namespace {

std::string make_temporary_folder() {
    // `mkdtemp` fills in the six X's in place, so afterwards this string names the folder really
    // made.
    std::string folder = std::filesystem::temp_directory_path() / "ruby-trail-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw Fatal_error("cannot make the folder " + folder);
    return folder;
}

} // namespace

Driver::Driver(const Driver_options& options)
    : options_(options), data_folder_(options.data_folder.empty() ? make_temporary_folder() : options.data_folder),
      files_(std::make_unique<Disk_files>(data_folder_)), history_kept_(options.keeps_history) {
    if (options.render)
        screen_ = std::make_unique<Sdl_renderer>(find_content_folder(), Sdl_renderer::Display::offscreen);
    launch();
}

Driver::~Driver() {
    // The game ends while its files and machine still exist, and before its folder is removed.
    game_.reset();
    std::error_code ignored;
    // Tests the option, since `data_folder_` is filled in either way: a folder named by the caller
    // stays.
    if (options_.data_folder.empty())
        std::filesystem::remove_all(data_folder_, ignored);
}

void Driver::launch() {
    machine_ = std::make_unique<Scripted_platform>(*files_, options_.seed, screen_.get());
    machine_->device.locale = options_.language;
    machine_->device.kind = options_.system;
    game_ = std::make_unique<Game>(machine_->platform, read_config(*files_));
    game_->storage.before_commit = options_.before_commit;
}

void Driver::restart() {
    leave_history();
    game_.reset();
    launch();
}

// `step(3)` plays two unseen frames and a drawn one; 0 or less plays none and leaves the queued
// input waiting.
void Driver::step(int frames) {
    for (; frames > 1; --frames)
        step_unseen();
    if (frames != 1)
        return;
    Happenings seen = std::exchange(machine_->next, {});
    if (history_kept_)
        history_.push_back(seen);
    game_->run_frame(std::move(seen));
}

void Driver::catch_up(const Driver& leader) {
    const auto start = [](const Driver_options& options) {
        return std::tie(options.data_folder, options.seed, options.language, options.system);
    };
    if (!history_kept_ || !leader.history_kept_ || !options_.data_folder.empty() ||
        start(options_) != start(leader.options_) || history_.size() > leader.history_.size())
        throw Fatal_error("the game cannot be brought to where the other one is");
    // With 4 frames here and 10 in the leader, entries 4 to 9 are played. Each step appends to
    // this history, which is what moves the loop on.
    while (history_.size() < leader.history_.size()) {
        machine_->next = leader.history_[history_.size()];
        step_unseen();
    }
}

// The options go along with the folder, so the driver that ends up with a temporary one removes
// it.
void Driver::swap(Driver& other) noexcept {
    std::swap(options_, other.options_);
    std::swap(data_folder_, other.data_folder_);
    std::swap(files_, other.files_);
    std::swap(screen_, other.screen_);
    std::swap(machine_, other.machine_);
    std::swap(game_, other.game_);
    std::swap(history_, other.history_);
    std::swap(history_kept_, other.history_kept_);
}

void Driver::step_unseen() {
    world().canvas.switch_screen(false);
    step();
    world().canvas.switch_screen(true);
}

void Driver::press(Vec2 point) {
    machine_->next.input.push_back({Input_event::Kind::press, point});
}

void Driver::move(Vec2 point) {
    machine_->next.input.push_back({Input_event::Kind::move, point});
}

void Driver::release(Vec2 point) {
    machine_->next.input.push_back({Input_event::Kind::release, point});
}

void Driver::key_down(Key key) {
    machine_->next.input.push_back({.kind = Input_event::Kind::key_down, .key = key});
    // The values in this range serve as character codes, so the same frame also sees the typed
    // text.
    if (key >= Key::space && key < Key::left)
        machine_->next.input.push_back({.kind = Input_event::Kind::typed, .text = {static_cast<char>(key)}});
}

void Driver::key_up(Key key) {
    machine_->next.input.push_back({.kind = Input_event::Kind::key_up, .key = key});
}

// With 3 frames, the press is seen by the first, two more hold it and a fourth, the only one
// drawn, sees the release.
void Driver::tap(Vec2 point, int frames) {
    press(point);
    for (; frames > 0; --frames)
        step_unseen();
    release(point);
    step();
}

void Driver::type(Key key) {
    key_down(key);
    step_unseen();
    key_up(key);
    step();
}

Pixels Driver::screen() {
    if (!screen_)
        throw Fatal_error("nothing is drawn without --render");
    return screen_->read_screen();
}

void Driver::shot(const std::string& file) {
    screen().write_png(file);
}

} // namespace trail
