/*
 * Moves, animates and destroys entities, starts their timers, and finds the names of their types
 * at run time. Free motion is held as speed and direction, which friction and gravity change
 * before the position follows; while a path is set, it replaces all of that. Handles share the
 * entity's slot, which is emptied on destruction, so they can outlive the entity.
 */
#include "runtime/entity.h"

#include "runtime/fields.h"
#include "runtime/world.h"

#include <algorithm>
#include <atomic>
#include <cxxabi.h>
#include <typeindex>
#include <unordered_map>

namespace trail {
namespace {

// Keeps what follows the last colon: "trail::Wolf" gives "Wolf". Without a colon, npos + 1 wraps
// to 0 and the whole name stays.
std::string name_of(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string_view full = demangled.get();
    return std::string(full.substr(full.rfind(':') + 1));
}

void add_names(const std::type_info& type, std::vector<std::string>& names) {
    names.push_back(name_of(type));
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        add_names(*single->__base_type, names);
    if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        // __base_info is declared as an array of one; the plus turns it into a pointer, so that
        // the span can cover all __base_count entries.
        for (const auto& base : std::span(+multiple->__base_info, multiple->__base_count))
            add_names(*base.__base_type, names);
    }
}

/// The name of a type, then those of all its bases. They are found once for each type: a frozen scene asks for every
/// entity whether it is of each of many types, and demangling a name each time made that frame of a large level
/// take longer than a frame.
const std::vector<std::string>& names_of(const std::type_info& type) {
    // One map for each thread needs no lock, and its elements stay in place as it grows, so the
    // returned references remain valid.
    thread_local std::unordered_map<std::type_index, std::vector<std::string>> known;
    const auto [found, added] = known.try_emplace(type);
    if (added)
        add_names(type, found->second);
    return found->second;
}

} // namespace

std::string type_name(const Entity& entity) {
    return names_of(typeid(entity)).front();
}

bool is_of_type(const Entity& entity, std::string_view name) {
    const std::vector<std::string>& names = names_of(typeid(entity));
    return std::ranges::find(names, name) != names.end();
}

std::size_t Entity_type::next_number() {
    static std::atomic<std::size_t> count;
    return count++;
}

// Members are constructed in the order of their declaration, so timers_ lists them in that order
// too.
Timer::Timer(Entity& owner, Handler handler, Tag) : owner_(owner), handler_(handler) {
    owner.timers_.push_back(this);
}

void Timer::start(int frames) {
    left_ = frames > 0 ? frames : idle;
    started_in_ = owner_.world_ ? owner_.world_->frame() : -1;
}

void Timer::fire() {
    if (handler_)
        (owner_.*handler_)();
}

Entity::Entity() : slot_(std::make_shared<Entity*>(this)) {}

Entity::~Entity() {
    *slot_ = nullptr;
}

void Entity::destroy() {
    if (destroyed())
        return;
    // Set before the handler runs, so that a destroy() called from within it returns at once.
    state_ = State::destroyed;
    on_destroy(); // handles still know it here, so that it can find what belongs to it
    *slot_ = nullptr;
}

void Entity::activate() {
    if (!destroyed())
        state_ = State::active;
}

void Entity::deactivate() {
    if (!destroyed())
        state_ = State::inactive;
}

void Entity::set_velocity(Vec2 new_velocity) {
    speed = length(new_velocity);
    if (speed > 0)
        direction = direction_to({}, new_velocity);
}

void Entity::move_towards(Vec2 target, double new_speed) {
    if (target != position)
        direction = direction_to(position, target);
    speed = new_speed;
}

void Entity::follow(const Path& path, double new_path_speed, double from_position) {
    path_ = &path;
    path_speed = new_path_speed;
    path_position = from_position;
    position = previous_position = path.at(from_position);
}

void Entity::move() {
    if (path_)
        return move_along_path();
    // Friction brings the speed towards 0 but not past it, and keeps its sign: with a friction of
    // 0.5, -3 becomes -2.5 and 0.3 becomes 0.
    if (friction != 0)
        speed = std::copysign(std::max(0.0, std::abs(speed) - friction), speed);
    if (gravity != 0)
        set_velocity(velocity() + polar(gravity, gravity_direction));
    if (speed != 0)
        position += velocity();
}

void Entity::move_along_path() {
    if (path_speed == 0)
        return;
    // path_speed is a distance: 4 on a path of length 200 adds 0.02 a frame. The clamp yields
    // exactly 0 or 1 at the ends, which the comparison below relies on.
    path_position = std::clamp(path_position + path_speed / std::max(path_->length(), tolerance), 0.0, 1.0);
    const Vec2 next = path_->at(path_position);
    // Only turns the entity and clears its speed; it must come before the position changes, as the
    // direction is taken from the old one.
    move_towards(next, 0);
    position = next;
    if (path_position == (path_speed > 0 ? 1 : 0)) {
        // Left before the handler runs, so that on_path_end() can follow() another path and keep
        // it.
        leave_path();
        on_path_end();
    }
}

void Entity::animate() {
    const int count = sprite.frame_count();
    if (frame_speed == 0 || count == 0)
        return;
    frame += frame_speed;
    if (at_least(frame, count) || below(frame, 0)) {
        // Wraps either way: of 4 frames, 4.5 becomes 0.5 and -1 becomes 3. The tolerance counts a
        // frame just short of 4 as 4, and max() lifts the tiny negative rest to 0.
        frame = std::max(0.0, frame - count * std::floor((frame + tolerance) / count));
        on_animation_end();
    }
}

Area Entity::area_at(Vec2 trial_position) const {
    const Shape* own = shape();
    return own ? Area(*own, trial_position, scale, angle) : Area();
}

void Entity::draw_self(Canvas& canvas) const {
    canvas.sprite(sprite, position, look());
}

void Entity::expose(Fields& fields) {
    fields.add("x", position.x);
    fields.add("y", position.y);
    fields.add("speed", speed);
    fields.add("direction", direction);
    fields.add("alpha", alpha);
    fields.show("sprite", std::string(sprite.name()));
}

} // namespace trail
