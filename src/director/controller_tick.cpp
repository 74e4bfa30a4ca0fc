/*
 * Does the slow upkeep of the game: the window's proportions, the backdrop pictures of a level,
 * the analytics queue and the looping music. tick rearms its timer at the normal period first, and
 * send_analytics may then rearm it at the shorter one, so their order matters. The queue is
 * drained by one event per tick while online and stored again when it has changed.
 */
#include "assets/sounds.h"
#include "creatures/hyena.h"
#include "dialogs/dialogs.h"
#include "director/controller.h"
#include "director/device_settings.h"
#include "director/sound_control.h"
#include "heroes/command_bar.h"
#include "levelmap/backdrop.h"
#include "levelmap/night.h"

namespace trail {
namespace {

constexpr int tick_period = 7;
constexpr int hurried_tick_period = 3;
constexpr std::size_t analytics_backlog = 465; ///< a longer queue is sent at the hurried pace

/// A kept level may still be frozen, so the overlay is looked for among the inactive too.
bool full_night(World& world) {
    const auto overlays = world.including_inactive<Dark_night>();
    return !overlays.empty() && !overlays.front()->evening;
}

void end_stun_sound(World& world) {
    const auto stunned = [](const Hyena& hyena) { return hyena.is_exactly<Hyena>() && hyena.shock > 0; };
    if (world.audio.is_playing(sounds::Shock_sound2) && !world.first<Hyena>(stunned))
        world.audio.stop(sounds::Shock_sound2);
}

} // namespace

void Controller::tick() {
    tick_.start(tick_period);
    keep_window_shape();
    if (room() == Room::Level_room) {
        buttons_active = command_bar_shown(game());
        if (!global().back_image.exists() || !dark_image.exists())
            build_backdrop(game());
    }
    send_analytics();
    if (!loading_shown(game()))
        keep_music_playing();
    end_stun_sound(world());
}

void Controller::keep_window_shape() {
    Device& device = game().platform.device;
    // window_size_ is the size last set here, so nothing happens until the window's size changes.
    // The width is then kept and the height follows: with a view twice as wide as high, 1000 by
    // 700 becomes 1000 by 500.
    if (!game().runs_on(System::windows) || device.window_size() == window_size_)
        return;
    const double width = device.window_size().x;
    window_size_ = {width, std::round(width * view_height / view_width)};
    device.resize_window(window_size_);
}

void Controller::send_analytics() {
    auto& queue = global().analize_que;
    if (!queue.empty() && game().platform.web.online()) {
        game().platform.analytics.send(queue.front().event, queue.front().key, queue.front().value);
        queue.erase(queue.begin());
        analytics_stored_ = false;
    }
    // One event sent and one added leave the size as it was, which is why the sending branch
    // clears analytics_stored_ itself.
    if (queue.size() != analytics_seen_) {
        analytics_seen_ = queue.size();
        analytics_stored_ = false;
        if (queue.size() > analytics_backlog)
            tick_.start(hurried_tick_period);
    }
    if (!analytics_stored_)
        store_analytics(game());
    analytics_stored_ = true;
}

void Controller::keep_music_playing() {
    if (room() == Room::Intro_room || room() == Room::Character_select)
        return;
    // The level's own track is due by day and also in the evening, which full_night does not count
    // as night.
    const Sound due = room() != Room::Level_room ? sounds::Main_music
                      : full_night(world())      ? sounds::Night_ambient
                                                 : music;
    if (!audio().is_playing(due))
        audio().loop(due, music_priority);
}

} // namespace trail
