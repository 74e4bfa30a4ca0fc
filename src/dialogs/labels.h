#pragma once

#include "director/game_entity.h"

namespace trail {

/// What a floating label shows: `{.text = "+10", .color = colours::red, .hold_up = true}`.
struct Label {
    std::string text;
    Colour color = colours::green; ///< only for a text in the number font
    Sprite spr;                    ///< an icon right of the text
    int img = 0;
    double dir = 90;
    bool hold_up = false;   ///< drifts along `dir` and lasts four times as long
    bool uncross = false;   ///< without it the icon is crossed out in red
    bool unsize = false;    ///< the icon at full size
    bool unnumber = false;  ///< a text with digits stays in the text font
    bool extrasize = false; ///< the large form of the victory tally
};

/// A short text, an icon or both, shown at a point for a second and a half.
class Inscription final : public Game_entity, public Label {
public:
    explicit Inscription(Label label);

    void expose(Fields& fields) override;
    void draw(Canvas& canvas) override;

private:
    void on_create() override { placing_.start(1); }
    void place();
    void draw_text(Canvas& canvas) const;
    void draw_icon(Canvas& canvas) const;

    bool placed_ = false;
    bool in_number_font_ = false;
    double text_width_ = 0;
    Timer placing_{*this, &Inscription::place};
};

/// From a hero, a creature or a zone to where its force labels go.
inline constexpr Vec2 inscript_offset{-20, 55};

Inscription& float_label(Game& game, Vec2 at, Label label);
/// The text of that key, a little above the one who refuses.
Inscription& refusal_label(Game& game, Vec2 refuser, std::string_view key);
/// The icons "-n" and "+n" with `unsize` set, at the very point given.
Inscription& force_loss_label(Game& game, Vec2 at, int points);
Inscription& force_gain_label(Game& game, Vec2 at, int points);

/// The comic words. Those up to `menu` are the frames of `Word_spr`.
enum class Word {
    hyena_howl,
    wolf_howl,
    squeak,
    grunt,
    bleat,
    monkey_cry,
    shout,
    hiss,
    hooray,
    bonus,
    anger,
    menu,
    yum,   ///< `Word2_spr` 0
    ouch,  ///< `Word2_spr` 1
    buzz,  ///< `Word2_spr` 2
    snore, ///< `Zword_spr` 0
};

struct Word_picture {
    Sprite sprite;
    int frame;
};
/// The word as it is lettered in the current language.
Word_picture picture_of(const Game& game, Word word);

struct Burst {
    Colour tint = colours::white;
    double scale = 1;
    std::optional<double> tilt; ///< at random when left out
    double start_size = 0.5;
    double depth = depths::word_burst;
};

/// A comic word that pops up, pulses twice and fades.
class Popup_word final : public Game_entity {
public:
    Popup_word(Word word, const Burst& burst);

    void draw(Canvas& canvas) override;

private:
    enum class Phase { pop, pulse, fade };

    void on_create() override;
    void step() override;
    void come_to_front();

    Word word_;
    Burst burst_;
    Phase phase_ = Phase::pop;
    double size_;
    std::size_t pulse_step_ = 0;
    Timer fronting_{*this, &Popup_word::come_to_front};
};

/// From a hero or a creature to where its words go.
inline constexpr Vec2 word_offset{0, -20};

Popup_word& word_burst(Game& game, Vec2 at, Word word, const Burst& burst = {});

/// The puff where two heroes have bumped into each other.
class Collider_obj final : public Game_entity {
public:
    Collider_obj();

private:
    void on_animation_end() override { destroy(); }
};

} // namespace trail
