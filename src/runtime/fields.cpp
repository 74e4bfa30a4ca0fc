/*
 * Both functions append to one list in call order, without looking for duplicate names.
 */
#include "runtime/fields.h"

namespace trail {

void Fields::add_place(std::string name, Place place) {
    list_.push_back({std::move(name), place});
}

void Fields::show(std::string name, Value value) {
    list_.push_back({std::move(name), std::move(value)});
}

} // namespace trail
