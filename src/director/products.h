#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trail {

class Game;
struct Store_event;

/// A pack of rubies in the shop.
struct Product {
    int rubies;
    std::string_view title; ///< given to the store in every language; a discount does not change it
    std::string_view word;  ///< its store id, except on Tizen
    std::string_view tizen_id;
};

inline constexpr int products_on_sale = 5;

/// Numbered from 1 to 6.
const Product& product(int number);
std::string store_id(const Game& game, int number);
/// The pack that a store id names. Both of a pack's store ids count on every system.
std::optional<int> product_number(std::string_view id);

/// Reads the record of purchases, or begins it, and registers the packs with the store.
void set_up_store(Game& game);

/// Whether the profile has bought the pack.
bool is_sold(Game& game, int number);
void mark_sold(Game& game, int number);

// The discounts that bonus levels give until the next level starts. Only the islanders' enlarges what is bought.
bool has_vakuas_discount(const Game& game);
bool has_pirate_discount(const Game& game);
/// The largest discount step, which the developer's discount key gives.
inline constexpr int best_discount_step = 3;
/// 0 to `best_discount_step`: the creatures bombed in the last bonus level.
int discount_step(Game& game);
int boosted(int rubies, int step);

/// The store id, if the event reports a purchase that was paid for.
std::optional<std::string> paid_product(const Game& game, const Store_event& event);
/// Keeps the record of purchases, wherever the player is. A paid pack stays pending there until it is taken.
void note_store_event(Game& game, const Store_event& event);
/// Takes the consumed packs of an older record that the profile already has as handed over. True when purchases are
/// still pending.
bool settle_pending_purchases(Game& game);
/// The pack numbers of the pending purchases that the store has consumed, one for each purchase, so a pack bought
/// twice comes twice; an entry of an older record only while the profile has not had its pack. Each purchase is
/// given out once: the caller hands them over in the same frame, so that the rubies, the sold packs and the end of
/// their waiting reach the disk together.
std::vector<int> take_consumed_purchases(Game& game);

} // namespace trail
