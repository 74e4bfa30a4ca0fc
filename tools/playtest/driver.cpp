#include "playtest/driver.h"

#include "runtime/desktop/sdl_renderer.h"

#include <filesystem>

namespace trail {
namespace {

std::string make_temporary_folder() {
    std::string folder = std::filesystem::temp_directory_path() / "ruby-trail-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw Fatal_error("cannot make the folder " + folder);
    return folder;
}

} // namespace

Driver::Driver(const Driver_options& options)
    : options_(options), data_folder_(options.data_folder.empty() ? make_temporary_folder() : options.data_folder),
      files_(std::make_unique<Disk_files>(data_folder_)) {
    if (options.render)
        screen_ = std::make_unique<Sdl_renderer>(find_content_folder(), Sdl_renderer::Display::offscreen);
    launch();
}

Driver::~Driver() {
    game_.reset();
    std::error_code ignored;
    if (options_.data_folder.empty())
        std::filesystem::remove_all(data_folder_, ignored);
}

void Driver::launch() {
    machine_ = std::make_unique<Scripted_platform>(*files_, options_.seed, screen_.get());
    machine_->device.locale = options_.language;
    machine_->device.kind = options_.system;
    game_ = std::make_unique<Game>(machine_->platform, read_config(*files_));
}

void Driver::restart() {
    game_.reset();
    launch();
}

void Driver::step(int frames) {
    for (; frames > 1; --frames)
        step_unseen();
    if (frames == 1)
        game_->run_frame(std::exchange(machine_->next, {}));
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
    if (key >= Key::space && key < Key::left)
        machine_->next.input.push_back({.kind = Input_event::Kind::typed, .text = {static_cast<char>(key)}});
}

void Driver::key_up(Key key) {
    machine_->next.input.push_back({.kind = Input_event::Kind::key_up, .key = key});
}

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
