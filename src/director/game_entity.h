#pragma once

#include "director/game.h"
#include "director/state/depths.h"

namespace trail {

/// An entity of this game, with short ways to what nearly all of them need.
class Game_entity : public Entity {
public:
    Game& game() const { return Game::of(world()); }

    /// Draws the entity once into the still picture behind a dialog, and changes nothing. That picture shows the view,
    /// so positions are room coordinates as in draw().
    virtual void draw_snapshot(Canvas& canvas) { draw_self(canvas); }

protected:
    Globals& global() const { return game().global; }
    Controller& director() const { return game().director(); }
    Ini& save() const { return game().save(); }
    Effects& effects() const { return game().effects; }
    Audio& audio() const { return world().audio; }
    Random& random() const { return world().random; }
    const std::string& text_of(std::string_view key) const { return game().texts[key]; }

    Room room() const { return game().room(); }
    const Rect& view() const { return world().view; }
    Vec2 pointer() const { return world().pointer(); }
    /// 1, or 2 while fast-forward is held.
    int game_speed() const { return global().global_speed; }
    /// Lets timers run at the game speed; call it once a frame.
    template <class... Timers>
    void hurry(Timers&... timers) const {
        (timers.hurry(game_speed()), ...);
    }

    template <class T, class... Arguments>
    T& create(Vec2 at, Arguments&&... arguments) const {
        return world().create<T>(at, std::forward<Arguments>(arguments)...);
    }
    template <class T>
    Entity_range<T> all() const {
        return world().all<T>();
    }
    template <class T>
    T* first() const {
        return world().first<T>();
    }
    template <class T>
    bool any() const {
        return world().any<T>();
    }
    /// The first other T whose shape overlaps this entity's.
    template <class T>
    T* touching() const {
        return world().touching<T>(area(), this);
    }
};

} // namespace trail
