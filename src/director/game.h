#pragma once

#include "director/state/config.h"
#include "director/state/effects.h"
#include "director/state/globals.h"
#include "director/state/storage.h"
#include "director/state/texts.h"
#include "runtime/world.h"

namespace trail {

class Controller;

/// One run of the game: the world, the shared state and the services. Constructing it opens the main menu.
class Game final : private World_host {
public:
    Game(Platform& machine, Config settings);
    ~Game() override;

    Platform& platform;
    const Config config;
    Storage storage;
    World world;
    Globals global;
    Texts texts;
    Effects effects;

    static Game& of(const World& world) { return static_cast<Game&>(world.host()); }

    void run_frame(Happenings happenings);

    /// Also while a freeze has made it inactive.
    Controller& director() const { return *director_; }

    /// The current profile's save. Every write is committed and marked at the end of the frame.
    Ini& save() { return storage.save(global.player_name); }
    Ini& settings() { return storage.settings(); }

    Room room() const { return static_cast<Room>(world.room()); }
    void go_to(Room room) { world.go_to(static_cast<int>(room)); }
    Room_plan& plan(Room room) { return world.plan(static_cast<int>(room)); }

    /// The font of counters: "+", "-" and the digits, all equally wide.
    Font font_num() const { return font_num_.font(); }

    /// Plays a haptic effect on the systems that have them, while vibration is on.
    void vibrate(int effect = click_vibro);
    bool runs_on(System system) const { return platform.device.system() == system; }

private:
    void furnish(int room) override;
    void on_notice(const Notice& notice) override;

    Sprite_font font_num_;
    Controller* director_ = nullptr;
    bool write_failure_told_ = false;
};

} // namespace trail
