#pragma once

#include "runtime/sound.h"

namespace trail {

class Game;

/// The rain's gain at its loudest, as a share of the sound volume.
inline constexpr double rain_snd_vol = 0.15;
inline constexpr int music_priority = 11;

/// The tune that a level file names by its number, 5 to 7.
Sound level_tune(int number);

/// Sets every sound's gain from the two volumes in the globals, and silences the rain.
void apply_volumes(Game& game);
/// The effects alone; the rain is left to the shaman hut.
void apply_sound_volume(Game& game);

/// Fades the music to its normal gain, or ducks it.
void music_volgain(Game& game, bool on, int milliseconds);

void stop_music(Game& game);
/// Stops the effects that would go on behind a dialog.
void stop_sounds(Game& game);

/// Sets the pitch of the effects that follow fast-forward.
void set_effects_pitch(Game& game, double pitch);

} // namespace trail
