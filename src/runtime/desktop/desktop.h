#pragma once

#include "runtime/desktop/local_services.h"
#include "runtime/desktop/openal_mixer.h"
#include "runtime/desktop/sdl_renderer.h"
#include "runtime/prompts.h"

#include <functional>

union SDL_Event;

namespace trail {

class World;

/// Where the player's files live unless another folder is named: $XDG_DATA_HOME/<name>.
std::string default_data_folder(const std::string& name);

/// The real machine: a window, the mouse or a finger, the keyboard, the sound device and the network.
class Desktop final : private Device {
public:
    struct Options {
        std::string title;
        Sprite icon;
        std::vector<const Page*> first_pages; ///< what the first frame draws, read while the window opens
        Local_services::Options services;
    };

    /// What is shown in the window.
    struct Application {
        World& world;
        std::function<void(Happenings)> run_frame;
        std::function<void(const Prompt&)> draw_prompt;
    };

    Desktop(Files& files, const Options& options);

    Platform& platform() { return platform_; }

    /// Runs 30 frames a second until the window is closed or the world quits.
    void run(const Application& application);

private:
    System system() const override { return System::linux_desktop; }
    std::string language() const override;
    Date_time now() const override;
    std::uint64_t fresh_seed() override;
    void vibrate(int) override {}
    void keep_awake() override;
    Vec2 window_size() const override;
    void resize_window(Vec2 size) override;

    void poll_events();
    void pass_to_prompt(const SDL_Event& event);
    void pass_to_game(const SDL_Event& event);
    Happenings take_happenings();

    std::string content_folder_;
    Sdl_renderer::Video video_; ///< before any thread starts
    std::future<std::unique_ptr<Openal_mixer>> opening_mixer_;
    Sdl_renderer renderer_;
    std::unique_ptr<Openal_mixer> mixer_;
    Local_services services_;
    Prompts prompts_;
    Platform platform_;

    Happenings gathered_;
    bool closed_ = false;
};

} // namespace trail
