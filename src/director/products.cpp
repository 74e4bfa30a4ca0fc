#include "director/products.h"

#include "director/game.h"
#include "director/purchase_record.h"
#include "runtime/strings.h"

#include <algorithm>
#include <set>
#include <unordered_set>

namespace trail {
namespace {

/// What was handed over while the record may still list it as waiting: the purchase's number, or the store id of an
/// entry without one. It is kept in the settings, which reach the disk in one step with the save that got the rubies,
/// so that a record that could not be written, or a run that ended before it was, gives no pack twice.
constexpr char handed_over_section[] = "Store";
constexpr char handed_over_key[] = "handed_over";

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

/// How the record lists the purchase.
std::string record_entry(const Pending_purchase& purchase) {
    return purchase.number ? std::to_string(*purchase.number) + ":" + purchase.store_id : purchase.store_id;
}

/// How the settings list the purchase once it is handed over.
std::string handed_over_word(const Pending_purchase& purchase) {
    return purchase.number ? std::to_string(*purchase.number) : purchase.store_id;
}

void save_purchases(Game& game) {
    Ini record;
    // The map decides nothing, so a store id that the record could not hold as it is, which none of ours is, is
    // left out rather than making the record one that the game would not read.
    for (const auto& [id, bought] : game.global.purchaseMap)
        if (is_record_word(id))
            record.write("Purchases", id, bought);
    // A consumed pack is not consumed again: the store would have nothing to answer.
    std::vector<std::string> pending, consumed;
    for (const Pending_purchase& purchase : game.global.pending_purchases)
        (purchase.consumed ? consumed : pending).push_back(record_entry(purchase));
    record.write("Pending", "packs", join(pending, ","));
    record.write("Pending", "consumed", join(consumed, ","));
    record.write("Pending", "next", game.global.purchases_recorded);
    game.storage.write_file(purchase_record, record.file_contents());
}

std::vector<std::string> handed_over(Game& game) {
    std::vector<std::string> words = split(game.settings().text(handed_over_section, handed_over_key), ',');
    std::erase(words, "");
    return words;
}

void set_handed_over(Game& game, const std::vector<std::string>& words) {
    if (words.empty())
        game.settings().erase(handed_over_section);
    else
        game.settings().write(handed_over_section, handed_over_key, join(words, ","));
}

/// Ends, for good, the waiting of the purchases for which the predicate holds.
template <class Predicate>
void close_purchases(Game& game, Predicate predicate) {
    std::vector<std::string> closed = handed_over(game);
    const std::size_t waiting = game.global.pending_purchases.size();
    std::erase_if(game.global.pending_purchases, [&](const Pending_purchase& purchase) {
        if (!predicate(purchase))
            return false;
        closed.push_back(handed_over_word(purchase));
        return true;
    });
    if (game.global.pending_purchases.size() == waiting)
        return;
    set_handed_over(game, closed);
    save_purchases(game);
}

/// A number that neither the record nor the settings hold. They are given out in turn, and once they are used up, as
/// only an edited record makes them, the lowest that is free is taken.
int new_purchase_number(Game& game) {
    Globals& global = game.global;
    if (global.purchases_recorded <= last_purchase_number)
        return global.purchases_recorded++;
    std::vector<int> taken;
    for (const Pending_purchase& purchase : global.pending_purchases)
        if (purchase.number)
            taken.push_back(*purchase.number);
    for (const std::string& word : handed_over(game))
        if (const auto number = parse_whole(word))
            taken.push_back(*number);
    std::ranges::sort(taken);
    int free = 0;
    for (const int number : taken)
        if (number == free)
            ++free;
        else if (number > free)
            break;
    return free;
}

/// Calls `take` with each of the pieces of a list that commas part, in turn.
template <class Take>
void for_each_listed(std::string_view list, Take take) {
    for (;;) {
        const std::size_t end = list.find(',');
        take(list.substr(0, end));
        if (end == std::string_view::npos)
            return;
        list.remove_prefix(end + 1);
    }
}

void read_purchases(Game& game) {
    Globals& global = game.global;
    const auto contents = game.storage.read_file(purchase_record, purchase_record_fault);
    const Ini record(contents.value_or(""));
    for (int number = 1; number <= products_on_sale; ++number) {
        const std::string id = store_id(game, number);
        global.purchaseMap[id] = record.whole("Purchases", id) == 1;
    }

    // A purchase handed over waits no more. Once the record no longer lists it, it need not be remembered either.
    std::unordered_set<int> closed_numbers;
    std::multiset<std::string, std::less<>> closed_older;
    for_each_listed(game.settings().text(handed_over_section, handed_over_key), [&](std::string_view word) {
        if (const auto number = parse_whole(word))
            closed_numbers.insert(*number);
        else
            closed_older.emplace(word);
    });
    const auto was_handed_over = [&](const Pending_purchase& purchase) {
        if (purchase.number)
            return closed_numbers.contains(*purchase.number);
        // Each word stands for one entry.
        const auto word = closed_older.find(purchase.store_id);
        if (word == closed_older.end())
            return false;
        closed_older.erase(word);
        return true;
    };
    std::vector<std::string> still_listed;

    // A purchase counts once, where it stood last: a consumed one was waiting to be consumed before. An entry of a
    // record written before purchases had numbers lists a bare store id; those of a pack that stand alike are one,
    // as a profile is granted its pack once for all of them.
    global.purchases_recorded = std::clamp(record.whole("Pending", "next"), 0, last_purchase_number + 1);
    std::unordered_set<int> numbers;
    std::set<std::pair<std::string, bool>, std::less<>> older;
    for (const bool consumed : {true, false}) {
        const std::string list = record.text("Pending", consumed ? "consumed" : "packs");
        const auto listed = static_cast<std::size_t>(std::ranges::count(list, ',')) + 1;
        numbers.reserve(numbers.size() + listed);
        global.pending_purchases.reserve(global.pending_purchases.size() + listed);
        for_each_listed(list, [&](std::string_view entry) {
            const std::size_t colon = entry.find(':');
            std::optional<int> number = colon == std::string::npos ? std::nullopt : parse_whole(entry.substr(0, colon));
            const std::string_view id = colon == std::string::npos ? entry : entry.substr(colon + 1);
            if (!product_number(id))
                return;
            if (number && (*number < 0 || *number > last_purchase_number))
                number.reset();
            if (number ? !numbers.insert(*number).second : !older.emplace(id, consumed).second)
                return;
            if (number)
                global.purchases_recorded = std::max(global.purchases_recorded, *number + 1);
            Pending_purchase purchase{std::string(id), consumed, number};
            if (was_handed_over(purchase))
                still_listed.push_back(handed_over_word(purchase));
            else
                global.pending_purchases.push_back(std::move(purchase));
        });
    }
    set_handed_over(game, still_listed);
    if (!contents || !still_listed.empty())
        save_purchases(game);
}

} // namespace

const Product& product(int number) {
    return products.at(static_cast<std::size_t>(number - 1));
}

std::optional<int> product_number(std::string_view id) {
    for (int number = 1; !id.empty() && number <= std::ssize(products); ++number)
        if (id == product(number).word || id == product(number).tizen_id)
            return number;
    return {};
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
            global.pending_purchases.push_back({*paid, false, new_purchase_number(game)});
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

/// A numbered purchase is handed over by its number. An entry of an older record may be one whose rubies reached the
/// save before the record could be rewritten; for it, sold is final for the profile.
bool had_before(Game& game, const Pending_purchase& purchase) {
    return !purchase.number && is_sold(game, *product_number(purchase.store_id));
}

bool settle_pending_purchases(Game& game) {
    close_purchases(game,
                    [&](const Pending_purchase& purchase) { return purchase.consumed && had_before(game, purchase); });
    return !game.global.pending_purchases.empty();
}

std::vector<int> take_consumed_purchases(Game& game) {
    std::vector<int> packs, older_packs;
    close_purchases(game, [&](const Pending_purchase& purchase) {
        if (!purchase.consumed)
            return false;
        const int pack = *product_number(purchase.store_id);
        if (purchase.number) {
            packs.push_back(pack);
        } else if (!had_before(game, purchase) && std::ranges::count(older_packs, pack) == 0) {
            packs.push_back(pack);
            older_packs.push_back(pack);
        }
        return true;
    });
    return packs;
}

} // namespace trail
