#include "director/products.h"

#include "director/game.h"

namespace trail {
namespace {

/// In a folder of its own, where no profile's save can take its place.
constexpr char purchase_record[] = "store/iap_data.dat";

constexpr std::array<Product, 6> products{{
    {20, "Тарелка", "Тарелка", "plate", "000000574501"},
    {45, "Змея", "Змея", "snake", "000000574502"},
    {70, "Скамья", "Скамья", "bench", "000000574503"},
    {100, "Фигурка", "Фигурка", "figurine", "000000574504"},
    {150, "Скульптура", "Скульптура", "sculpture", "000000574505"},
    {305, "Бочка валюты (+70 недель отдыха)", "Бочка валюты (+70 недель отдыха) со скидкой"},
}};

void read_purchases(Game& game) {
    const auto contents = game.storage.read_file(purchase_record);
    const Ini record(contents.value_or(""));
    for (int number = 1; number <= products_on_sale; ++number) {
        const std::string id = store_id(game, number);
        game.global.purchaseMap[id] = record.whole("Purchases", id) == 1;
    }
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

void save_purchases(Game& game) {
    Ini record;
    for (const auto& [id, bought] : game.global.purchaseMap)
        record.write("Purchases", id, bought);
    game.storage.write_file(purchase_record, record.file_contents());
}

} // namespace trail
