#pragma once

#include <array>
#include <string>
#include <string_view>

namespace trail {

class Game;

/// A pack of rubies in the shop.
struct Product {
    int rubies;
    std::string_view title;
    std::string_view discount_title;
    std::string_view word; ///< its store id, except on Tizen; empty for the pack that is not on sale
    std::string_view tizen_id;
};

inline constexpr int products_on_sale = 5;

/// Numbered from 1 to 6.
const Product& product(int number);
std::string store_id(const Game& game, int number);

/// Reads the record of purchases, or begins it, and registers the packs with the store.
void set_up_store(Game& game);
/// Writes `purchaseMap` to the record of purchases.
void save_purchases(Game& game);

} // namespace trail
