#pragma once

/// The layers of a level and of what opens over any room. Greater depths are drawn first.
namespace trail::depths {

inline constexpr double ground = 1000;
inline constexpr double lake = 900;
inline constexpr double log = 800;
inline constexpr double scent = 700;
inline constexpr double zone = 600;
inline constexpr double barrier = 500;
inline constexpr double landmark = 400; ///< huts, hives, markers
inline constexpr double pickup = 300;   ///< fruit, meat, lying rubies
inline constexpr double dust = 200;
inline constexpr double creature = 10;
inline constexpr double hero = 0;
// The particle systems of a level, and the word bursts among them.
inline constexpr double earth_dust = -8;
inline constexpr double splash = -11;
inline constexpr double puff = -13;
inline constexpr double smoke = -20;
inline constexpr double sand_burst = -20;
inline constexpr double word_burst = -21;
inline constexpr double flames = -25;
inline constexpr double balloon = -50;
inline constexpr double darkness = -100;
inline constexpr double eyes = -110;
inline constexpr double puzzle = -120;
inline constexpr double label = -200;
inline constexpr double head_up_display = -1000;
inline constexpr double command = -2000;
inline constexpr double top_bar = -5000;
inline constexpr double rain = -3000000;
inline constexpr double hint_bubble = -4000000;
inline constexpr double loss_screen = -9000000;
inline constexpr double dialog = -10000000;
inline constexpr double dialog_control = -10000100;
inline constexpr double confetti = -10010048;
inline constexpr double tutorial = -20000000;
inline constexpr double reward_burst = -30000000;
inline constexpr double loading = -40000000;

} // namespace trail::depths
