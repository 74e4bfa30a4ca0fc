/*
 * Sets the gain, the pitch and the stopping of sounds from two tables, one for music and one for
 * effects. Each function walks a table and applies its rule to the rows that qualify, whether or
 * not the sound is playing. Gains are the player's volume from the globals times the row's
 * loudness, so a changed volume is heard only after one of these functions runs again. The rain is
 * the exception: its gain does not come from its row.
 */
#include "director/sound_control.h"

#include "assets/sounds.h"
#include "director/game.h"

namespace trail {
namespace {

using namespace sounds;

// Music and intro sounds, which follow the music volume; a row without a loudness takes 0.85.
struct Piece {
    Sound sound;
    double loudness = 0.85;
};

const Piece pieces[]{{Main_music, 0.9},    {Level_music1},       {Level_music2},      {Level_music3},
                     {Night_ambient},      {Intro_music},        {Intro_sound_Jack1}, {Intro_sound_Anna1},
                     {Intro_sound_Louis1}, {Intro_sound_Doctor1}};

// Replaces a piece's own loudness instead of multiplying it. With the music volume at 0.5,
// Main_music goes from 0.45 to 0.05, and so does every other piece end at 0.05.
constexpr double ducked_loudness = 0.1;

// Whether stop_sounds silences the effect or lets it run on.
enum Behind_dialog { stops, plays_on };
// Whether set_effects_pitch changes the effect or leaves it as it is.
enum Under_fast_forward { hurries, steady };

struct Effect {
    Sound sound;
    double loudness;
    Behind_dialog behind_dialog;
    Under_fast_forward under_fast_forward;
};

// An effect needs a row here to follow the sound volume, to be stopped and to change pitch. The
// loudness in the rain's row is not used, but its other two columns are: it plays on behind a
// dialog and changes pitch with fast-forward.
const Effect effects[]{
    {Balloon_call_snd, 1, stops, steady},
    {Balloon_go_snd, 1, stops, steady},
    {Balloon_hit_snd, 1, plays_on, steady},
    {Balloon_hit_snd2, 1, plays_on, steady},
    {Balloon_wrong_snd, 1, plays_on, steady},
    {Bee_sound, 1, stops, hurries},
    {Bee_sound2, 1, stops, hurries},
    {Boar_sound, 1, stops, hurries},
    {Bombdrop_sound, 1, stops, hurries},
    {Bookread_sound, 0.9, stops, hurries},
    {Breath1, 1, stops, hurries},
    {Breath2, 1, stops, hurries},
    {Breath3, 1, stops, hurries},
    {Breath4, 1, stops, hurries},
    {Bubble_sound, 1, stops, steady},
    {Bubbles, 1, stops, steady},
    {Death_sound, 1, stops, hurries},
    {Dig_sound, 1, stops, hurries},
    {Drag_sound, 0.7, stops, steady},
    {Eat_fin_sound, 1, stops, hurries},
    {Eat_sound, 1, stops, hurries},
    {Eat_sound2, 1, stops, hurries},
    {Frrt1, 1, stops, steady},
    {Frrt2, 1, stops, steady},
    {Frrt3, 1, stops, steady},
    {Fruit_eat, 1, stops, steady},
    {Gold_sound, 1, stops, hurries},
    {Goldminus_sound, 1, stops, hurries},
    {Happy_music, 1, stops, hurries},
    {Hit_sound, 1, stops, hurries},
    {Hyena_howl, 1, stops, hurries},
    {Hyena_rrr, 1, stops, hurries},
    {Jump1, 0.4, stops, hurries},
    {Jump2, 0.8, stops, hurries},
    {Jump3, 0.8, stops, hurries},
    {Jump4, 0.8, stops, hurries},
    {Lose_sound, 1, stops, hurries},
    {Meee, 0.94, stops, hurries},
    {Monkey_snd_dr, 1, plays_on, hurries},
    {Monkey_snd_lau, 1, plays_on, hurries},
    {Monkey_snd_ow, 1, plays_on, hurries},
    {Monkey_snd_sp, 1, plays_on, hurries},
    {Monkey_snd_sq, 1, plays_on, hurries},
    {Monkey_snd_sw, 1, plays_on, hurries},
    {Monkey_sound, 1, stops, hurries},
    {Rain_sound, 0, plays_on, hurries},
    {Rat_sound, 0.78, stops, hurries},
    {Release_sound, 0.77, stops, steady},
    {Research_sound, 1, stops, hurries},
    {Roar_sound, 1, stops, hurries},
    {Ruby_sound1, 1, stops, hurries},
    {Ruby_sound2, 1, stops, hurries},
    {Ruby_sound3, 1, stops, hurries},
    {Shaman_sound, 1, stops, hurries},
    {Shock_enemy, 1, stops, hurries},
    {Shock_hyena, 1, stops, hurries},
    {Shock_sound2, 1, stops, steady},
    {Snore_sound, 1, stops, hurries},
    {Thunder_sound, 1, stops, hurries},
    {Tutor_sound, 1, plays_on, hurries},
    {Vakuas_scream, 0.94, stops, hurries},
    {Victory_sound, 1, stops, hurries},
    {Wolf_howl, 1, stops, hurries},
    {Wolf_rrr, 1, stops, hurries},
    {Wrong_sound, 1, stops, hurries},
    {Yes1, 1, stops, hurries},
    {Yes2, 1, stops, hurries},
    {Yes3, 1, stops, hurries},
    {Yes4, 1, stops, hurries},
};

} // namespace

Sound level_tune(int number) {
    // Any number other than 6 or 7 gives the first tune, so an unexpected one still has music.
    return number == 6 ? Level_music2 : number == 7 ? Level_music3 : Level_music1;
}

void apply_volumes(Game& game) {
    // Passing true also ends any ducking, at once.
    music_volgain(game, true, 0);
    apply_sound_volume(game);
    game.world.audio.set_gain(Rain_sound, 0);
}

void apply_sound_volume(Game& game) {
    // Skipping the rain keeps a volume change from overwriting the gain it has at that moment. For
    // the others, Jump1 with its 0.4 gets 0.2 at a sound volume of 0.5.
    for (const Effect& effect : effects)
        if (effect.sound != Rain_sound)
            game.world.audio.set_gain(effect.sound, game.global.sound_vol * effect.loudness);
}

void music_volgain(Game& game, bool on, int milliseconds) {
    // All the pieces are set, so one started later already has the right gain.
    for (const Piece& piece : pieces)
        game.world.audio.set_gain(piece.sound, game.global.music_vol * (on ? piece.loudness : ducked_loudness),
                                  milliseconds);
}

// The intro sounds stop too, as they stand in the same table.
void stop_music(Game& game) {
    for (const Piece& piece : pieces)
        game.world.audio.stop(piece.sound);
}

void stop_sounds(Game& game) {
    for (const Effect& effect : effects)
        if (effect.behind_dialog == stops)
            game.world.audio.stop(effect.sound);
}

// The pitch is set outright, not multiplied onto the last one, so repeated calls do not add up;
// returning to normal speed takes another call with the normal pitch.
void set_effects_pitch(Game& game, double pitch) {
    for (const Effect& effect : effects)
        if (effect.under_fast_forward == hurries)
            game.world.audio.set_pitch(effect.sound, pitch);
}

} // namespace trail
