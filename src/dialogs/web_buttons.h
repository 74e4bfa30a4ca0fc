#pragma once

#include "director/game_entity.h"

namespace trail {

/// The frames of `Round_button_spr`.
namespace round_button {
inline constexpr int friends = 0;
inline constexpr int chart = 1;
inline constexpr int hourglass = 2;
inline constexpr int chest = 3;
} // namespace round_button

class Inscription;

/// Says at the point, over any dialog, that the game's web service cannot be had here.
Inscription& say_unavailable(Game& game, Vec2 at);
/// From a button to where that label stands, clear of the button's own label.
inline constexpr Vec2 over_button{0, -30};
/// Opens the game's bonus page in the browser and counts the visit, or says at the point that it cannot be opened and
/// counts nothing. True when it opened.
bool visit_bonus_page(Game& game, Vec2 at);

/// The share button in the corner of the world map, there from level 12 on.
class Code_button final : public Game_entity {
public:
    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;

private:
    void on_create() override;
    /// It takes a press a little beside its picture too. Nothing else takes that press, nor a release there: neither
    /// the map's drag nor a marker that the map brings behind it.
    bool claims_pointer() const override { return takes(pointer()); }
    bool takes(Vec2 point) const;
    void on_press() override;
    void end_step() override;

    double glint_ = 0;
};

/// The link to the maker's web page. It wobbles now and then.
class FBinvite final : public Game_entity {
public:
    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;

private:
    void on_create() override;
    void on_press() override;
    void start_wobble();

    bool wobbles_ = false;
    Timer wobble_{*this, &FBinvite::start_wobble};
};

/// Logs in to the social network, or posts there.
class Face_button final : public Game_entity {
public:
    Face_button();

    void draw(Canvas& canvas) override;

private:
    void on_press() override;
};

/// Stands in for the back key on the world map, where the device has none.
class Gmap_menu_button final : public Game_entity {
public:
    void draw(Canvas& canvas) override;

private:
    void on_create() override;
    void on_release() override;
    void end_step() override;
};

} // namespace trail
