#pragma once

#include "director/game_entity.h"

namespace trail {

/// A live control of the settings. It changes the globals at once, and stays awake when its dialog freezes the scene
/// again.
class Dialog_control : public Game_entity {
public:
    Dialog_control();

protected:
    bool pointer_within(double reach) const { return touches(Area::circle(pointer(), reach)); }
};

/// The cogwheel of the main menu and of the pause dialogs.
class Settings_button final : public Dialog_control {
public:
    Settings_button() = default;
    /// One on a dialog's corner, which keeps its label on the dialog's parchment.
    explicit Settings_button(const Rect& parchment) : parchment_(parchment) {}

    bool pressed = false;

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override { draw(canvas); }

private:
    void on_create() override;
    void on_press() override;

    std::optional<Rect> parchment_;
};

/// A volume slider. Its position is its left end.
class Slider : public Dialog_control {
public:
    static constexpr double width = 390;

    void draw(Canvas& canvas) override;

protected:
    Slider(double Globals::*volume, std::string_view caption_key, int picture);
    virtual void apply() = 0;

private:
    void on_hold() override;

    double Globals::*volume_;
    std::string_view caption_key_;
};

class Volume_bar final : public Slider {
public:
    Volume_bar() : Slider(&Globals::sound_vol, "Setting sound", 1) {}

private:
    void apply() override;
};

class Music_bar final : public Slider {
public:
    Music_bar() : Slider(&Globals::music_vol, "Setting music", 2) {}

private:
    void apply() override;
};

class Vibro_button final : public Dialog_control {
public:
    Vibro_button();

    void draw(Canvas& canvas) override;

private:
    void on_press() override;
};

/// The flag that opens the language dialog.
class Language_button final : public Dialog_control {
private:
    void on_create() override;
    void on_press() override;

    bool pressed_ = false;
};

/// One flag of the language dialog.
class Language_button2 final : public Dialog_control {
public:
    explicit Language_button2(std::string code) : lang(std::move(code)) {}

    const std::string lang;
    bool selected = false;

    void draw(Canvas& canvas) override;
    void expose(Fields& fields) override;

private:
    void on_create() override;
    void on_press() override;
};

/// These two take the middle of the dialog.
void place_settings_controls(Game& game, Vec2 centre);
void place_language_choices(Game& game, Vec2 centre);

/// Writes the values of the sliders and the switch, and removes them.
void store_settings(Game& game);
void apply_language_choice(Game& game);
/// What the end of any dialog does to the other controls.
void clear_dialog_controls(Game& game);

} // namespace trail
