#pragma once

#include "director/game_entity.h"

#include <optional>
#include <vector>

namespace trail {

class Unit;
class Unit_light;

/// The darkness of night, with a hole around every hero. The level clock says when it rises and falls; `alpha` runs
/// from 0 in full daylight to 1 in full night. The level room always has one.
class Dark_night final : public Game_entity {
public:
    Dark_night();

    bool night = false;  ///< the darkness rises or holds
    bool evening = true; ///< false from complete darkness until complete daylight
    bool oh_deers = false;

    void create_night_mask();
    /// Where anything beneath the night can still be seen: the parts of the room around the lights, when the night
    /// is complete, apart from one another. None while all of the room shows through.
    const std::vector<Rect>* seen_through() const;
    void send_morning_enemies();

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;
    void expose(Fields& fields) override;

private:
    void on_create() override;
    void on_room_end() override { mask_.free(); }
    void step() override;
    void night_complete();
    void day_complete();
    void rebuild_mask();
    void paint_mask();
    void look_for_deer();
    bool torches_burn() const;
    void draw_glows(Canvas& canvas, Blend blend, Colour colour, double strength) const;
    void draw_fireflies(Canvas& canvas) const;
    void draw_mask(Canvas& canvas) const;
    static Rect light_area(const Unit_light& light);

    Image mask_;
    /// What the last painting of the mask cut its holes in; none while the mask is not painted whole.
    std::optional<std::vector<Rect>> lit_;
    /// The same parts joined where they overlap, so that nothing is drawn twice through them.
    std::vector<Rect> holes_;
    int rest_ = 0;
    Timer rebuilding_{*this, &Dark_night::rebuild_mask};
    Timer looking_for_deer_{*this, &Dark_night::look_for_deer};
};

/// The gloom and the streaks of the rain that an angry shaman sends. The level room always has one.
class Dark_rain final : public Game_entity {
public:
    Dark_rain();

    bool night = false; ///< it rains

    void rain_torch_page();

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;
    void expose(Fields& fields) override;

private:
    void step() override;
    int streaks_due() const;

    int rest_ = 0;
};

/// Sends one streak of rain in from an edge of the view, and is gone.
class Rain_part final : public Game_entity {
    void on_create() override;
};

/// The spot of light that a hero carries. It is never drawn, only cut out of the night.
class Unit_light final : public Game_entity {
public:
    explicit Unit_light(Unit& hero);

    Handle<Unit> master;

    double reach() const { return 62 * scale.x; }

private:
    void end_step() override;
};

/// The `alpha` of the night and of the rain; 0 where there is none.
double darkness(Game& game);
double rain_gloom(Game& game);

} // namespace trail
