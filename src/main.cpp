/*
 * Starts the program: it reads the command line, then either prints a text or opens the desktop
 * and runs the game in it until the run ends. Errors thrown on the way end up in main, which
 * reports them and returns 1.
 */
#include "assets/sprites/director.h"
#include "director/game.h"
#include "director/prompt_look.h"
#include "frontend/rooms.h"
#include "runtime/arguments.h"
#include "runtime/desktop/desktop.h"
#include "runtime/strings.h"

#include <cstdio>

namespace {

using namespace trail;

constexpr const char* usage = R"(Ruby Trail: dig for rubies in the jungle and outwit whatever lives there.

Usage: ruby-trail [--data DIR]

  --data DIR   keep saves, settings and config.ini in DIR instead of ~/.local/share/ruby-trail
  --help       show this text
  --version    show the version)";

// The order of the locals carries the lifetimes. The config is read through files, the game uses
// the desktop's platform, and both callbacks hold the game by reference, so it must outlive run().
void play(const std::string& data_folder) {
    Disk_files files(data_folder);
    const Config config = read_config(files);
    Desktop desktop(files, {.title = "Ruby Trail",
                            .icon = sprites::Game_icon,
                            .first_pages = menu_pages(),
                            .services = {.has_site = !config.site_url.empty(),
                                         .maker_page = config.maker_url,
                                         .sandbox_store = config.sandbox_store}});
    Game game(desktop.platform(), config);
    desktop.run({.world = game.world,
                 .run_frame = [&](Happenings happenings) { game.run_frame(std::move(happenings)); },
                 .draw_prompt = [&](const Prompt& prompt) { draw_prompt(game, prompt); }});
}

} // namespace

int main(int argc, char** argv) try {
    Arguments arguments(argc, argv);
    if (arguments.flag("--help")) {
        std::puts(usage);
    } else if (arguments.flag("--version")) {
        std::puts("Ruby Trail " RUBY_TRAIL_VERSION);
    } else {
        const auto data_folder = arguments.option("--data");
        // Comes after the options have been taken, so that whatever is left is an unknown word.
        // --help and --version skip this check.
        arguments.finish();
        play(data_folder ? *data_folder : default_data_folder("ruby-trail"));
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "ruby-trail: %s\n", printable(error.what()).c_str());
    return 1;
}
