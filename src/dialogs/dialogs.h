#pragma once

#include "runtime/geometry.h"

#include <string>
#include <string_view>
#include <vector>

/// What the rest of the game asks of the dialogs. The questions count active entities only.
namespace trail {

class Canvas;
class Entity;
class Game;

// The general dialog, `MessageBox`

/// A victory of any kind is the level's outcome, and a level has only one: it opens only while no other victory, no
/// loss screen and no game over after a death is on its way, except that it takes the place of the loss screen that
/// nightfall asked for earlier in the same frame.
void open_dialog(Game& game, std::string_view kind);
/// The "settings" dialog, built in the very next frame.
void open_pause_dialog(Game& game);
void open_push_dialog(Game& game, std::string text);
/// The world map's answer to a tap on the marker of a level that is not open yet.
void open_locked_level_dialog(Game& game, int level);
void open_locked_book_dialog(Game& game, int lock_level);
/// Asks whether the hero (1 or 2) may drop his book in progress, which reading the book would end.
void open_break_reading_dialog(Game& game, Entity& book, int reader);
/// Opens the library from behind a "settings" dialog, which waits in the kept room.
void open_library_behind_dialog(Game& game);

/// The question of the back key, "to_global" or "to_menu". It is asked once however often the key comes, also while
/// it waits asleep under a page or an offer that came over it before it was built: then it comes up at once.
void ask_pause_question(Game& game, std::string_view kind);

bool dialog_open(Game& game);
bool dialog_open(Game& game, std::string_view kind);
/// A victory of any kind has been opened and not yet closed, shown or still waiting for its turn.
bool victory_open(Game& game);
bool sound_slider_shown(Game& game);
/// The level is back from the library or the shop: every open dialog will start the director's wait as it closes.
void mark_dialogs_resumed(Game& game);

/// Every kind that `open_dialog` knows, and every kind of `show_loss_screen`.
std::vector<std::string> dialog_kinds();
std::vector<std::string> loss_kinds();

// The loss screen, `Big_monkey`

/// Does nothing once the level has its outcome: a victory, or another loss screen. It waits unseen while a dialog or a
/// modal page is open, and shows when the scene goes on.
void show_loss_screen(Game& game, std::string_view kind);
bool loss_screen_open(Game& game);

// The loading overlay, `Loading_obj`

void show_loading(Game& game, int frames = 5);
bool loading_shown(Game& game);
void hide_loading(Game& game);

// The offers: `Rate_box`, `Share_box` and the promo-code box `Code_box`

void offer_rating(Game& game);
void offer_sharing(Game& game);
void open_code_box(Game& game);
/// Any of the three.
bool offer_open(Game& game);
bool code_box_open(Game& game);
/// These two do nothing without a promo-code box.
void show_code_answer(Game& game, std::string_view text_key);
void close_code_box_soon(Game& game);

// What other screens place or draw

void place_settings_button(Game& game, Vec2 at);
/// The link to the maker's web page, while the installation names one.
void place_maker_link(Game& game, Vec2 at);
/// The world map's `Code_button` and `Gmap_menu_button`; each stays only where it is due.
void place_world_map_buttons(Game& game);

/// The bonus gauge at rest. `at` is the middle of its number; it takes 45 units to the left, 90 to the right, 19
/// above and 54 below.
void draw_bonus_gauge(Canvas& canvas, Vec2 at, int progress, int slot);

} // namespace trail
