#include "director/products.h"

#include "director/game.h"
#include "runtime/strings.h"

#include <algorithm>

namespace trail {
namespace {

/// In a folder of its own, where no profile's save can take its place.
constexpr char purchase_record[] = "store/iap_data.dat";

constexpr std::array<Product, 6> products{{
    {20, "Тарелка", "plate", "000000574501"},
    {45, "Змея", "snake", "000000574502"},
    {70, "Скамья", "bench", "000000574503"},
    {100, "Фигурка", "figurine", "000000574504"},
    {150, "Скульптура", "sculpture", "000000574505"},
    // Never offered nor registered, but granted when the store reports it.
    {305, "", "money6_17.01.14"},
}};

std::string sold_key(int number) {
    return "Product " + std::to_string(number);
}

/// Both of a pack's store ids count on every system.
std::optional<int> product_number(std::string_view id) {
    for (int number = 1; !id.empty() && number <= std::ssize(products); ++number)
        if (id == product(number).word || id == product(number).tizen_id)
            return number;
    return {};
}

void save_purchases(Game& game) {
    Ini record;
    for (const auto& [id, bought] : game.global.purchaseMap)
        record.write("Purchases", id, bought);
    // A consumed pack is not consumed again: the store would have nothing to answer.
    std::vector<std::string> pending, consumed;
    for (const Pending_purchase& purchase : game.global.pending_purchases)
        (purchase.consumed ? consumed : pending).push_back(purchase.store_id);
    record.write("Pending", "packs", join(pending, ","));
    record.write("Pending", "consumed", join(consumed, ","));
    game.storage.write_file(purchase_record, record.file_contents());
}

void read_purchases(Game& game) {
    const auto contents = game.storage.read_file(purchase_record);
    const Ini record(contents.value_or(""));
    for (int number = 1; number <= products_on_sale; ++number) {
        const std::string id = store_id(game, number);
        game.global.purchaseMap[id] = record.whole("Purchases", id) == 1;
    }
    for (const bool consumed : {false, true})
        for (const std::string& id : split(record.text("Pending", consumed ? "consumed" : "packs"), ','))
            if (product_number(id))
                game.global.pending_purchases.push_back({id, consumed});
    if (!contents)
        save_purchases(game);
}

} // namespace

const Product& product(int number) {
    return products.at(static_cast<std::size_t>(number - 1));
}

std::string store_id(const Game& game, int number) {
    return std::string(game.runs_on(System::tizen) ? product(number).tizen_id : product(number).word);
}

void set_up_store(Game& game) {
    read_purchases(game);

    const bool tizen = game.runs_on(System::tizen);
    const bool typed = tizen || game.runs_on(System::ios) || game.runs_on(System::windows_phone);
    std::vector<Store::Product> offered;
    for (int number = 1; number <= products_on_sale; ++number)
        offered.push_back({.id = store_id(game, number),
                           .title = std::string(tizen ? product(number).word : product(number).title),
                           .type = typed ? "Consumable" : ""});
    game.platform.store.register_products(offered);
}

bool is_sold(Game& game, int number) {
    return game.save().whole("Pirate_shop", sold_key(number)) >= 1;
}

void mark_sold(Game& game, int number) {
    game.save().write("Pirate_shop", sold_key(number), 1);
}

bool has_vakuas_discount(const Game& game) {
    return game.global.vakuas_discount == game.config.vakuas_code;
}

bool has_pirate_discount(const Game& game) {
    return game.global.pirate_discount == game.config.pirate_code;
}

int discount_step(Game& game) {
    return std::clamp(game.save().whole("General", "discount_count"), 0, best_discount_step);
}

int boosted(int rubies, int step) {
    return rubies * (2 + step) / 2;
}

std::optional<std::string> paid_product(const Game& game, const Store_event& event) {
    if (event.type != Store_event::purchase)
        return {};
    const Store::Purchase purchase = game.platform.store.details(event.index);
    return purchase.status == 0 ? std::optional(purchase.product) : std::nullopt;
}

void note_store_event(Game& game, const Store_event& event) {
    Globals& global = game.global;
    if (const auto paid = paid_product(game, event)) {
        global.purchaseMap[*paid] = true;
        if (product_number(*paid) && std::ranges::count(global.purchases_seen, event.index) == 0) {
            global.purchases_seen.push_back(event.index);
            global.pending_purchases.push_back({*paid});
        }
    } else if (event.type == Store_event::consumption) {
        const auto waiting = std::ranges::find_if(global.pending_purchases, [&](const Pending_purchase& purchase) {
            return !purchase.consumed && purchase.store_id == event.product;
        });
        if (waiting != global.pending_purchases.end())
            waiting->consumed = true;
    }
    save_purchases(game);
}

std::vector<int> take_consumed_purchases(Game& game) {
    std::vector<int> numbers;
    for (const Pending_purchase& purchase : game.global.pending_purchases)
        if (purchase.consumed)
            numbers.push_back(*product_number(purchase.store_id));
    std::erase_if(game.global.pending_purchases, [](const Pending_purchase& purchase) { return purchase.consumed; });
    save_purchases(game);
    return numbers;
}

} // namespace trail
