/*
 * Runs the game in an SDL window, one frame at a time. Each turn of run polls events, hands the
 * gathered ones to the game, draws any prompt on top, presents and sleeps until the next frame is
 * due. Events collect in gathered_, which take_happenings drains when the game runs a frame; while
 * a message holds the game, they wait there. An open prompt takes input before the game, apart
 * from key releases. The remaining methods answer questions about locale, time, randomness and the
 * window.
 */
#include "runtime/desktop/desktop.h"

#include "runtime/world.h"

#include <SDL.h>
#include <algorithm>
#include <ctime>
#include <random>
#include <thread>

namespace trail {
namespace {

using Clock = std::chrono::steady_clock;
using Kind = Input_event::Kind;

constexpr auto frame_time = std::chrono::nanoseconds(std::chrono::seconds(1)) / frames_per_second;

std::string environment(const char* name) {
    // A string cannot be built from null, so an unset variable reads like an empty one.
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::optional<Key> game_key(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: return Key::back;
    case SDLK_LEFT: return Key::left;
    case SDLK_RIGHT: return Key::right;
    // Other printable ASCII goes through key_of; the range test comes first so that the cast to
    // char cannot lose bits. Codes outside it have no key, and pass_to_game drops them.
    default: return code >= ' ' && code <= '~' ? std::optional(key_of(static_cast<char>(code))) : std::nullopt;
    }
}

// SDL reports a finger as the mouse too.
bool is_left_button(const SDL_Event& event, Uint32 type) {
    return event.type == type && event.button.button == SDL_BUTTON_LEFT;
}

Vec2 point_of(const SDL_Event& event) {
    const auto [x, y] = event.type == SDL_MOUSEMOTION ? std::pair(event.motion.x, event.motion.y)
                                                      : std::pair(event.button.x, event.button.y);
    return {static_cast<double>(x), static_cast<double>(y)};
}

} // namespace

std::string default_data_folder(const std::string& name) {
    // A relative path is passed over, as the XDG rules ask. With /data and the name game this
    // gives /data/game, otherwise .local/share/game under HOME.
    if (const std::string data_home = environment("XDG_DATA_HOME"); data_home.starts_with('/'))
        return data_home + "/" + name;
    if (environment("HOME").empty())
        throw Fatal_error("HOME is not set; name a data folder with --data");
    return environment("HOME") + "/.local/share/" + name;
}

// The display is opened alone, while the process has one thread. Then the sound device opens while the window does,
// and the first pages are read meanwhile: each takes a moment.
Desktop::Desktop(Files& files, const Options& options)
    : content_folder_(find_content_folder()), video_(Sdl_renderer::Display::window),
      opening_mixer_(std::async(std::launch::async, [this] { return Openal_mixer::open(content_folder_); })),
      renderer_(content_folder_, Sdl_renderer::Display::window, options.title.c_str(), options.first_pages),
      mixer_(opening_mixer_.get()), services_(files, options.services), platform_{content_folder_,  &renderer_,
                                                                                  mixer_.get(),     files,
                                                                                  services_.web,    services_.store,
                                                                                  services_.social, services_.analytics,
                                                                                  prompts_,         *this} {
    renderer_.set_icon(options.icon.frame(0));
}

void Desktop::run(const Application& application) {
    Canvas& canvas = application.world.canvas;
    Image still; // the last frame, for as long as a message holds the game

    for (auto due = Clock::now(); !closed_ && !application.world.quitting();) {
        poll_events();
        renderer_.begin_frame();

        // Other kinds of prompt leave the game running beneath them.
        const bool held = prompts_.current() && prompts_.current()->kind == Prompt::Kind::message;
        if (!held) {
            still.free();
            application.run_frame(take_happenings());
        } else if (!still.exists()) {
            // The first held frame still runs the game, with the image as its target; later ones
            // show that image and leave the game untouched. If the image stops existing, another
            // run paints a new one.
            still = canvas.make_image({view_width, view_height});
            canvas.draw_into(still, {}, [&] { application.run_frame(take_happenings()); });
        }
        if (const Prompt* prompt = prompts_.current()) {
            canvas.show({0, 0, view_width, view_height});
            if (held) {
                canvas.clear(colours::black);
                canvas.image(still, {});
            }
            application.draw_prompt(*prompt);
            // The prompt's triangles wait in the canvas's batch, which has to go out before the
            // frame is presented.
            canvas.flush();
        }
        renderer_.present();
        if (mixer_)
            mixer_->feed();

        // A frame that ran late is not made up for by hurrying the next ones.
        due = std::max(due + frame_time, Clock::now());
        // Times in ms with frames of 16: due at 100 but done at 130, the next is due at 130, not
        // 116, and the sleep ends at once.
        std::this_thread::sleep_until(due);
    }
}

void Desktop::poll_events() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            closed_ = true;
        } else if (event.type == SDL_RENDER_TARGETS_RESET) {
            gathered_.images_lost = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            gathered_.paused |=
                event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED;
        } else if (prompts_.current() && event.type != SDL_KEYUP) {
            // Key releases go to the game even now, so that a key held when the prompt opened does
            // not stay down.
            pass_to_prompt(event);
        } else {
            pass_to_game(event);
        }
    }
}

void Desktop::pass_to_prompt(const SDL_Event& event) {
    if (is_left_button(event, SDL_MOUSEBUTTONDOWN)) {
        prompts_.press(renderer_.to_screen_units(point_of(event)));
    } else if (is_left_button(event, SDL_MOUSEBUTTONUP)) {
        prompts_.release(renderer_.to_screen_units(point_of(event)));
        pass_to_game(event); // ends a press that began before the prompt opened, and is ignored otherwise
    } else if (event.type == SDL_TEXTINPUT) {
        prompts_.type(event.text.text);
    } else if (event.type == SDL_KEYDOWN) {
        const SDL_Keycode code = event.key.keysym.sym;
        // A held backspace goes on erasing, while escape and enter ignore repeats, so that one
        // long press does not answer the next prompt as well.
        if (code == SDLK_BACKSPACE)
            prompts_.key(Prompts::Editing_key::erase);
        else if (code == SDLK_ESCAPE && !event.key.repeat)
            prompts_.key(Prompts::Editing_key::refuse);
        else if ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && !event.key.repeat)
            prompts_.key(Prompts::Editing_key::accept);
    }
}

void Desktop::pass_to_game(const SDL_Event& event) {
    const auto point = [&](Kind kind) {
        gathered_.input.push_back({kind, renderer_.to_screen_units(point_of(event))});
    };
    if (event.type == SDL_MOUSEMOTION) {
        point(Kind::move);
    } else if (is_left_button(event, SDL_MOUSEBUTTONDOWN)) {
        point(Kind::press);
    } else if (is_left_button(event, SDL_MOUSEBUTTONUP)) {
        point(Kind::release);
    } else if (event.type == SDL_TEXTINPUT) {
        gathered_.input.push_back({.kind = Kind::typed, .text = event.text.text});
    } else if ((event.type == SDL_KEYDOWN && !event.key.repeat) || event.type == SDL_KEYUP) {
        if (const auto key = game_key(event.key.keysym.sym))
            gathered_.input.push_back({.kind = event.type == SDL_KEYDOWN ? Kind::key_down : Kind::key_up, .key = *key});
    }
}

Happenings Desktop::take_happenings() {
    Happenings happenings = std::exchange(gathered_, {});
    services_.web.collect(happenings.notices);
    services_.store.collect(happenings.notices);
    prompts_.collect(happenings.notices);

    // A click quicker than a frame keeps its release for the next one, so that every step sees the pointer down once.
    auto& input = happenings.input;
    const auto press = std::ranges::find(input, Kind::press, &Input_event::kind);
    const auto release = std::ranges::find(press, input.end(), Kind::release, &Input_event::kind);
    // From move, press, release, press the game gets the first two now. The other two stay in
    // gathered_, ahead of whatever is polled next, so the order holds. A release without a press
    // before it goes through at once.
    gathered_.input.assign(release, input.end());
    input.erase(release, input.end());
    return happenings;
}

std::string Desktop::language() const {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = environment(variable);
        // Cuts de_DE.UTF-8 to de, and C.UTF-8 to C, which counts as English. The first variable
        // that is not empty decides.
        const std::string code = locale.substr(0, locale.find_first_of("_.@"));
        if (!locale.empty())
            return code.empty() || code == "C" || code == "POSIX" ? "en" : code;
    }
    return "en";
}

Date_time Desktop::now() const {
    const std::time_t time = std::time(nullptr);
    std::tm local{};
    localtime_r(&time, &local);
    // The C library counts years from 1900 and months from 0, so month 0 becomes 1 for January.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

std::uint64_t Desktop::fresh_seed() {
    // The shift binds tighter than ^: the random number fills the upper 32 bits, and the clock
    // stirs the lower ones, so that two runs differ there too.
    return std::uint64_t{std::random_device()()} << 32 ^
           static_cast<std::uint64_t>(Clock::now().time_since_epoch().count());
}

void Desktop::keep_awake() {
    SDL_DisableScreenSaver();
}

Vec2 Desktop::window_size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(renderer_.window(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

void Desktop::resize_window(Vec2 size) {
    // The cast cuts fractions: 640.9 becomes 640.
    SDL_SetWindowSize(renderer_.window(), static_cast<int>(size.x), static_cast<int>(size.y));
}

} // namespace trail
