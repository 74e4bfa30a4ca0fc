#pragma once

#include "dialogs/dialog_button.h"

namespace trail {

/// A box that talks to the game's web service. The director stays awake under it, to receive the answers.
class Offer_box : public Button_box {
public:
    /// A dialog is opening above: the offer takes the scene back as soon as it wakes.
    void resume_after_dialog() { resuming_.start(1); }

    void draw(Canvas& canvas) final;

protected:
    Offer_box(std::string_view kind, std::string_view title_key, std::vector<Button_plan> buttons);

    void on_create() override { opening_.start(5); }
    virtual void draw_contents(Canvas& canvas) = 0;
    void draw_plea(Canvas& canvas, std::string_view text_key) const;

private:
    void open();
    void freeze() { freeze_scene(freeze_plans::offer); }

    std::string_view title_key_;
    std::vector<Button_plan> button_plans_;
    Timer opening_{*this, &Offer_box::open};
    Timer resuming_{*this, &Offer_box::freeze};
};

/// Asks the player to rate the game, and pays ten rubies for a yes.
class Rate_box final : public Offer_box {
public:
    Rate_box();

    void press_dialog_button(Slot slot) override;
    std::optional<Slot> back_key_slot() const override { return Slot::no; }

private:
    void accept_offer();
    void draw_contents(Canvas& canvas) override;
};

/// Asks the player to tell friends about the game.
class Share_box final : public Offer_box {
public:
    Share_box();

    void press_dialog_button(Slot slot) override;

private:
    void draw_contents(Canvas& canvas) override;
};

/// Takes a promo code and sends it off. It closes when the answer brings a reward, and else shows why not.
class Code_box final : public Offer_box {
public:
    Code_box();

    std::string code;
    std::string answer;

    void close_soon() { closing_.start(2); }

    void press_dialog_button(Slot slot) override;
    std::optional<Slot> back_key_slot() const override { return Slot::no; }
    void expose(Fields& fields) override;

private:
    void on_create() override;
    void on_press() override;
    void on_dialog_answer(const Dialog_answer& entry) override;
    void end_step() override;
    void draw_contents(Canvas& canvas) override;

    void send_code();
    void request_state();

    std::optional<int> entry_id_;
    bool code_input_ = false;
    Timer state_request_{*this, &Code_box::request_state};
    Timer closing_{*this, &Code_box::close_and_destroy};
};

/// A short notice in the corner that something is being checked.
class Code_checker final : public Game_entity {
public:
    void draw(Canvas& canvas) override;

private:
    void on_create() override;

    Timer life_{*this, &Code_checker::destroy};
};

} // namespace trail
