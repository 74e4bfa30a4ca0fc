#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trail {

/// The record of the purchases that the store has reported and that wait to be handed over. Only the game writes it,
/// and always in one form: a section [Pending] with the lists `consumed` and `packs` and the number `next`, and a
/// section [Purchases] that notes each store id bought. A record in any other form has been damaged, and none of it
/// is taken: read in part, it would lose a paid purchase and be written over.
///
/// In a folder of its own, where no profile's save can take its place. It is read only as far as every file beside
/// the save is, which bounds each of its lists, and so the list of those handed over, whose words are shorter.
inline constexpr char purchase_record[] = "store/iap_data.dat";

/// The numbers that purchases get run from 0 to this, far more than a device makes.
inline constexpr int last_purchase_number = 999'999'999;

/// Whether a store id can stand in the record: a word of letters, digits and "._-", as every id of ours is.
bool is_record_word(std::string_view id);

/// Where the record departs from the form in which the game writes it, as "line 2 holds the byte 0x00", or nothing
/// when it is wholly in that form. The order of its lines is free, as is leaving one out.
std::optional<std::string> purchase_record_fault(std::string_view record);

} // namespace trail
