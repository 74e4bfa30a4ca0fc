#pragma once

#include "dialogs/overlay.h"

namespace trail {

enum class Slot { yes, no, b3 };

/// What a button stands for, which gives it its colour.
enum class Role { ok, go_on, exit, retry, back, read, drop, code };

struct Button_plan {
    Slot slot;
    std::string_view key; ///< of its label
    Role role;
    Vec2 offset; ///< from the middle of its box
};

class Button_box;

/// A button of a dialog, an offer or the loss screen. It only tells its box that it was pressed.
class MessageBox_button final : public Game_entity {
public:
    MessageBox_button(Button_box& box, const Button_plan& plan);

    Handle<Button_box> master;
    const Slot place; ///< which of its box's three it is
    const Role role;
    std::string text;

    /// Sunk under the finger: only for a press that it will take, which no box above it hides.
    bool looks_pressed() const { return holds_press() && under_pointer(); }

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override { draw_face(canvas, 1); }
    void expose(Fields& fields) override;

private:
    void on_create() override;
    void on_release() override;
    void on_key_press(Key key) override;
    void end_step() override;

    bool usable() const;
    bool under_pointer() const;
    void start_wobble();
    void draw_face(Canvas& canvas, double label_size) const;

    Vec2 offset_;
    bool wobbles_ = false;
    Timer wobble_{*this, &MessageBox_button::start_wobble};
};

/// An overlay in the middle of the view that is answered with up to three buttons.
class Button_box : public Overlay {
public:
    /// Null for an empty slot.
    MessageBox_button* button(Slot slot) const { return buttons_[static_cast<std::size_t>(slot)].get(); }

    virtual void press_dialog_button(Slot slot) = 0;
    /// The button that the back key presses.
    virtual std::optional<Slot> back_key_slot() const { return {}; }

protected:
    void add_button(const Button_plan& plan);
    /// While the coins of a tally stand, a press only sends them off; tells whether it did.
    bool launch_coins() const;

    void on_destroy() override;
    void end_step() override { position = view().centre(); }

private:
    std::array<Handle<MessageBox_button>, 3> buttons_;
};

} // namespace trail
