/*
 * Owns the entities and drives them through each frame in fixed phases: notices, steps, timers,
 * input, movement, contacts and drawing. Entities stay in creation order, on which turns, covers
 * and pointer claims depend. The draw order, the type lists and the current turn hold plain
 * pointers, so destroyed entities are freed only in sweep(), after the phases have run. Once a
 * room change is pending, the phases pass over the remaining handlers; settle_room() carries out
 * the change at the end of the frame.
 */
#include "runtime/world.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

namespace trail {

/// For each type that has been asked for, its entities in creation order.
struct World::Type_lists {
    struct List {
        const Entity_type* type;
        std::vector<Entity*> entities;
    };

    // Indexed by the type's number, with null for types not asked for. The lists are held by
    // pointer so that growing this vector leaves those in by_exact_type valid.
    std::vector<std::unique_ptr<List>> by_number;
    // For each exact type, the lists that its entities belong in, so that adding one need not test
    // every list.
    std::unordered_map<std::type_index, std::vector<List*>> by_exact_type;

    void add(Entity& entity) {
        const auto [lists, is_first] = by_exact_type.try_emplace(typeid(entity));
        // The first entity of an exact type since the table was cleared decides the lists for all
        // that follow.
        if (is_first) {
            for (const auto& list : by_number)
                if (list && list->type->includes(entity))
                    lists->second.push_back(list.get());
        }
        for (List* list : lists->second)
            list->entities.push_back(&entity);
    }

    void remove(Entity& entity) {
        const auto known = by_exact_type.find(typeid(entity));
        if (known != by_exact_type.end()) {
            for (List* list : known->second)
                std::erase(list->entities, &entity);
            return;
        }
        // list_of() may have cleared the table since this entity was added, so without an entry
        // every list is searched.
        for (const auto& list : by_number)
            if (list)
                std::erase(list->entities, &entity);
    }
};

// A room that was left but is to be found again as it was. Its entities are out of entities_ and
// get no turns until enter_room() moves them back.
struct World::Kept_room {
    int room;
    Vec2 size;
    Rect view;
    std::vector<std::unique_ptr<Entity>> entities;
};

World::World(World_host& host, Platform& platform, std::vector<Room_plan> rooms)
    : canvas(platform.renderer, faults), audio(platform.mixer), random(platform.device.fresh_seed()), host_(host),
      plans_(std::move(rooms)), type_lists_(std::make_unique<Type_lists>()) {}

// Stands here because Type_lists and Kept_room are complete only in this file, which destroying
// the members that hold them requires.
World::~World() = default;

// Entities

void World::adopt(Entity* entity, Vec2 position) {
    // The world takes ownership before anything else is done with the entity.
    entities_.emplace_back(entity);
    entity->world_ = this;
    entity->id_ = ++last_id_;
    entity->created_in_ = frame_;
    entity->position = entity->previous_position = position;
    type_lists_->add(*entity);
    draw_order_.push_back(entity);
    // Comes last, so that the handler finds its entity with an id and a position and already in
    // the lists. It may itself create more entities.
    entity->on_create();
}

const std::vector<Entity*>& World::list_of(const Entity_type& type) {
    auto& lists = type_lists_->by_number;
    if (type.number >= lists.size())
        lists.resize(type.number + 1);
    auto& list = lists[type.number];
    if (!list) {
        list = std::make_unique<Type_lists::List>(&type);
        // Walking entities_ gives the new list its creation order; later entities are appended by
        // add(). Destroyed ones are included until the next sweep.
        for (const auto& entity : entities_)
            if (type.includes(*entity))
                list->entities.push_back(entity.get());
        // The table was built without this list. Once cleared, it is filled again as entities are
        // added, and then includes it.
        type_lists_->by_exact_type.clear();
    }
    return list->entities;
}

void World::deactivate_all_but(const Entity& spared) {
    for (const auto& entity : entities_)
        if (entity.get() != &spared)
            entity->deactivate();
}

void World::sweep() {
    const auto destroyed = [](const auto& entity) { return entity->destroyed(); };
    // The draw order holds the same entities as entities_, so nothing to erase here means nothing
    // to free below.
    if (std::erase_if(draw_order_, destroyed) == 0)
        return;
    // Has to come before the entities are freed, as remove() reads their type.
    for (const auto& entity : entities_)
        if (entity->destroyed())
            type_lists_->remove(*entity);
    std::erase_if(entities_, destroyed);
}

// Rebuilds the plain pointers from entities_ after a room change has moved many entities at once.
// The old pointers may already be dangling and are dropped without being followed.
void World::relist() {
    draw_order_.clear();
    for (const auto& list : type_lists_->by_number)
        if (list)
            list->entities.clear();
    for (const auto& entity : entities_) {
        type_lists_->add(*entity);
        draw_order_.push_back(entity.get());
    }
}

Particle_system& World::add_particle_system(double depth) {
    // Keeps the systems from the greatest depth to the least, as draw() expects. One of equal
    // depth goes behind those already there.
    const auto place = std::ranges::find_if(particle_systems_, [&](const auto& other) { return other->depth < depth; });
    return **particle_systems_.insert(place, std::make_unique<Particle_system>(depth, random));
}

// The frame

template <class Handler>
void World::for_each_active(Handler handler) {
    // The turn is fixed before the first handler runs, as handlers may create entities and so grow
    // entities_. New ones wait for the next pass. turn_ is shared, so a handler must not start
    // another pass.
    turn_.clear();
    for (const auto& entity : entities_)
        if (entity->active())
            turn_.push_back(entity.get());
    for (Entity* entity : turn_)
        if (entity->active())
            handler(*entity);
}

template <class Handler>
void World::run_phase(Handler handler) {
    for_each_active([&](Entity& entity) {
        if (!changing_room())
            handler(entity);
    });
}

void World::run_frame(Happenings happenings) {
    const auto run_steps = [this](void (Entity::*step)()) {
        run_phase([&](Entity& entity) {
            // New entities get none of the three steps, but they do move, animate and take part in
            // contacts.
            if (!is_new(entity))
                (entity.*step)();
        });
    };

    // Counted up first, so that entities created and timers started from here on carry this
    // frame's number.
    ++frame_;
    paused_ = happenings.paused;
    if (happenings.images_lost)
        canvas.lose_images();
    audio.advance();
    // Taken before any handler runs, so that it also covers movement caused by a notice.
    for (const auto& entity : entities_)
        entity->previous_position = entity->position;

    for (const Notice& notice : happenings.notices)
        deliver(notice);
    run_steps(&Entity::begin_step);
    run_phase([this](Entity& entity) { run_timers(entity); });
    run_input(happenings.input);
    run_steps(&Entity::step);
    run_phase([](Entity& entity) { entity.move(); });
    // Follows the movement, so contacts are judged where the entities have ended up.
    run_contacts();
    run_phase([](Entity& entity) { entity.animate(); });
    run_steps(&Entity::end_step);
    // Placed after the last step, so the view shows where its target stands in this frame.
    if (view_follows)
        centre_view(view_follows->position);
    for (const auto& system : particle_systems_)
        system->advance();
    // Drawing precedes the room change, so a frame that asks for one still shows the old room.
    draw();
    sweep();
    settle_room();
}

void World::deliver(const Notice& notice) {
    host_.on_notice(notice);
    // Uses for_each_active() rather than run_phase(), so a notice reaches everybody even when a
    // room change is pending.
    for_each_active([&](Entity& entity) {
        if (const auto* web_answer = std::get_if<Web_answer>(&notice))
            entity.on_web_answer(*web_answer);
        else if (const auto* dialog_answer = std::get_if<Dialog_answer>(&notice))
            entity.on_dialog_answer(*dialog_answer);
        else if (const auto* store_event = std::get_if<Store_event>(&notice))
            entity.on_store_event(*store_event);
        else
            entity.on_push_notice(std::get<Push_notice>(notice));
    });
}

void World::run_timers(Entity& entity) {
    if (is_new(entity))
        return;
    for (Timer* timer : entity.timers_) {
        // One that was started earlier in this frame counts from the next, whoever started it.
        if (!timer->running() || timer->started_in_ == frame_ || --timer->left_ > 0)
            continue;
        // Stopped before it fires, so that its handler can start it again without that being
        // undone.
        timer->stop();
        timer->fire();
        if (!entity.active() || changing_room())
            return;
    }
}

void World::find_top_cover() {
    // Searched from the back to find the newest one; 0 stands for none.
    const auto cover = std::ranges::find_if(entities_.rbegin(), entities_.rend(),
                                            [](const auto& entity) { return entity->covers && entity->active(); });
    top_cover_ = cover == entities_.rend() ? 0 : (*cover)->id();
}

/// Once the covers are known: the newest that lies open to the pointer and claims it where it is.
void World::find_claimant() {
    const auto claimant = std::ranges::find_if(entities_.rbegin(), entities_.rend(), [this](const auto& entity) {
        return entity->active() && !is_covered(*entity) && entity->claims_pointer();
    });
    claimant_ = claimant == entities_.rend() ? 0 : (*claimant)->id();
}

template <class Handler>
void World::run_pointer_phase(Handler handler) {
    // Nothing is erased from entities_ during a phase, so whatever lies beyond this index was
    // created by one of its handlers.
    std::size_t known = entities_.size();
    run_phase([&](Entity& entity) {
        // A cover made by an earlier handler of this phase hides the rest of it.
        for (; known < entities_.size(); ++known)
            if (entities_[known]->covers && entities_[known]->active())
                top_cover_ = entities_[known]->id();
        if (!is_covered(entity))
            handler(entity);
    });
}

void World::cancel_press(Entity& entity) {
    // The press is cleared before the handler is called, so that a second cancellation from within
    // cannot report it twice. A destroyed entity loses it without being told.
    if (std::exchange(entity.press_, Entity::Press::none) != Entity::Press::none && !entity.destroyed())
        entity.on_press_cancelled();
}

/// A press is lost to what sleeps or lies under a cover, also when it wakes or is uncovered before the release.
void World::drop_lost_presses() {
    find_top_cover();
    // Goes by index because a handler may create entities, which could invalidate an iterator. The
    // entities themselves do not move.
    for (std::size_t i = 0; i < entities_.size(); ++i) {
        Entity& entity = *entities_[i];
        if (entity.press_ != Entity::Press::none && (!entity.active() || is_covered(entity)))
            cancel_press(entity);
    }
}

void World::end_press() {
    claimant_ = 0;
    for (std::size_t i = 0; i < entities_.size(); ++i)
        cancel_press(*entities_[i]);
}

// A press belongs to those that it reached when it began: only they see its release, besides what takes every release.
// Whatever else meets it later, or loses it on the way, is told that it is over for it. What claims the pointer where a
// press begins has that press to itself; where a release ends a press that went to everybody, it has the release.
void World::run_input(const std::vector<Input_event>& events) {
    constexpr std::size_t typed_limit = 1024;
    bool held = false;
    const auto hold = [&] {
        // Runs at most once a frame: at the first press, or after all events for a button that was
        // already down. A press and release within one frame therefore still gives a hold.
        if (!input.down || std::exchange(held, true))
            return;
        drop_lost_presses();
        run_pointer_phase([this](Entity& entity) {
            // Has no part in the press yet, for instance because it was created or woken after the
            // press began, so it joins before it is held.
            if (entity.press_ == Entity::Press::none) {
                entity.press_ = Entity::Press::joined;
                entity.on_press_joined();
                if (!entity.active() || changing_room())
                    return;
            }
            entity.on_hold();
        });
    };

    // These two tell what happened in this frame, and both may become true in it; down lasts from
    // one frame to the next.
    input.pressed = input.released = false;
    for (const Input_event& event : events) {
        switch (event.kind) {
        case Input_event::Kind::press:
            input.window_position = event.position;
            input.down = input.pressed = true;
            // Closes a press whose release never came, so that no entity carries its state into
            // the new one.
            end_press();
            find_top_cover();
            find_claimant();
            run_pointer_phase([](Entity& entity) {
                entity.press_ = Entity::Press::from_start;
                entity.on_press();
            });
            hold();
            break;
        case Input_event::Kind::move: input.window_position = event.position; break;
        case Input_event::Kind::release:
            input.window_position = event.position;
            // A release without a press before it changes only the position.
            if (std::exchange(input.down, false)) {
                input.released = true;
                // Nothing claimed the press when it began, so whatever claims the pointer now may
                // take the release.
                if (claimant_ == 0) {
                    find_top_cover();
                    find_claimant();
                }
                drop_lost_presses();
                run_pointer_phase([this](Entity& entity) {
                    if (entity.press_ == Entity::Press::from_start || entity.takes_every_release) {
                        entity.press_ = Entity::Press::none;
                        entity.on_release();
                    } else {
                        cancel_press(entity);
                    }
                });
                // Those that fell asleep in the meantime, or whose turn a room change took.
                end_press();
            }
            break;
        case Input_event::Kind::key_down:
            // A key that is already down is not reported again, so a repeated event gives one
            // on_key_press().
            if (!input.is_down(event.key)) {
                input.keys_down.push_back(event.key);
                run_phase([&](Entity& entity) { entity.on_key_press(event.key); });
            }
            break;
        case Input_event::Kind::key_up:
            if (std::erase(input.keys_down, event.key) > 0)
                run_phase([&](Entity& entity) { entity.on_key_release(event.key); });
            break;
        case Input_event::Kind::typed:
            input.typed += event.text;
            // Keeps the end of the text: at 1030 long, the first 6 go. The minimum stops the
            // unsigned subtraction from wrapping when the text is short.
            input.typed.erase(0, input.typed.size() - std::min(input.typed.size(), typed_limit));
            break;
        }
    }
    hold();
}

void World::run_contacts() {
    // Pairs count for one frame only; entities that still touch in the next one answer again.
    contacts_answered_.clear();
    run_phase([this](Entity& entity) {
        if (entity.first_in_contacts)
            run_contacts_of(entity);
    });
    run_phase([this](Entity& entity) {
        if (!entity.first_in_contacts && !entity.contact_rules_.empty())
            run_contacts_of(entity);
    });
}

void World::run_contacts_of(Entity& entity) {
    const auto rule_for = [](const Entity& self, const Entity& partner) -> const Entity::Contact_rule* {
        // Searched from the back, so of several rules that include a partner the one added last
        // applies. The loop below skips a partner under its other rules.
        for (auto rule = self.contact_rules_.rbegin(); rule != self.contact_rules_.rend(); ++rule)
            if ((*rule)->partner->includes(partner))
                return rule->get();
        return nullptr;
    };

    Area area = entity.area();
    for (const auto& rule : entity.contact_rules_) {
        for (Entity& other : Entity_range<Entity>(list_of(*rule->partner))) {
            if (!other.touches(area) || &other == &entity || rule_for(entity, other) != rule.get() ||
                std::ranges::count(contacts_answered_, std::pair<const Entity*, const Entity*>(&entity, &other)) > 0)
                continue;
            rule->run(entity, other);
            // The other side answers at once, also when the first has just moved one of them away.
            if (const auto* answer = rule_for(other, entity); answer && entity.active() && other.active()) {
                // Noted before the answer runs: when the other entity gets its own turn, it finds
                // the pair and does not answer a second time.
                contacts_answered_.emplace_back(&other, &entity);
                answer->run(other, entity);
            }
            if (!entity.active() || changing_room())
                return;
            // The handlers may have moved, scaled or turned the entity, so the next partner is
            // tested against its present area.
            area = entity.area();
        }
    }
}

void World::draw() {
    // Greater depths are drawn first and so lie behind; at equal depth the older entity does. As
    // ids differ, the order is never left open.
    const auto drawn_before = [](const Entity* a, const Entity* b) {
        return a->depth != b->depth ? a->depth > b->depth : a->id() < b->id();
    };
    // The order is kept between frames, so a sort is needed only after a depth has changed or a
    // new entity does not fit at the end.
    if (!std::ranges::is_sorted(draw_order_, drawn_before))
        std::ranges::sort(draw_order_, drawn_before);
    turn_.clear();
    std::ranges::copy_if(draw_order_, std::back_inserter(turn_), &Entity::active);

    canvas.show(view);
    canvas.clear(plan(room_).colour);
    canvas.tiled(plan(room_).background, view);

    auto system = particle_systems_.begin();
    std::size_t known = entities_.size();
    // Goes by index because turn_ grows inside the loop.
    for (std::size_t i = 0; i < turn_.size(); ++i) {
        Entity& entity = *turn_[i];
        // Systems and entities are both sorted by depth and are merged here. At equal depth the
        // system is drawn after the entities.
        for (; system != particle_systems_.end() && (*system)->depth > entity.depth; ++system)
            (*system)->draw(canvas);
        if (entity.active() && entity.visible) {
            canvas.drawer = entity.id();
            entity.draw(canvas);
            canvas.drawer = 0;
        }
        // What a draw handler creates is drawn in this frame too: at its depth, or next if that has passed.
        for (; known < entities_.size(); ++known) {
            Entity* created = entities_[known].get();
            const auto rest = turn_.begin() + static_cast<std::ptrdiff_t>(i) + 1;
            turn_.insert(std::find_if(rest, turn_.end(), [&](Entity* next) { return drawn_before(created, next); }),
                         created);
        }
    }
    for (; system != particle_systems_.end(); ++system)
        (*system)->draw(canvas);
    canvas.end_frame();
}

// Rooms

void World::start(int room) {
    // The room is furnished first, so that its entities also get on_game_start(), which comes
    // before on_room_start().
    enter_room(room);
    for_each_active([](Entity& entity) { entity.on_game_start(); });
    start_room();
    settle_room();
}

void World::end() {
    for_each_active([](Entity& entity) { entity.on_room_end(); });
    // Wakes the sleeping entities so that they learn of the game's end too; the room's end was
    // told only to the active ones.
    activate_all();
    for_each_active([](Entity& entity) { entity.on_game_end(); });
    audio.stop_all();
    kept_rooms_.clear();
    entities_.clear();
    // With no entities left, this empties the draw order and the type lists, whose pointers have
    // just become invalid.
    relist();
}

void World::restart_room() {
    // Makes leave_room() discard the entities instead of storing them, so the room is furnished
    // anew.
    room_kept_ = false;
    go_to(room_);
}

void World::drop_kept_room(int room) {
    std::erase_if(kept_rooms_, [room](const Kept_room& kept) { return kept.room == room; });
}

void World::settle_room() {
    // Entering or starting a room may ask for yet another one. The request is taken out before the
    // room is entered, so that a new one is not overwritten.
    while (next_room_) {
        leave_room();
        enter_room(*std::exchange(next_room_, std::nullopt));
        start_room();
    }
}

void World::leave_room() {
    for_each_active([](Entity& entity) { entity.on_room_end(); });
    // Clears away what the room-end handlers destroyed, so that it is not stored with the room.
    sweep();
    // A press that goes on into the next room is over for the old one. What goes along meets it there anew.
    end_press();
    Kept_room left{room_, size_, view, {}};
    for (auto& entity : entities_)
        if (!entity->persistent)
            left.entities.push_back(std::move(entity));
    // Moving entities out has left null pointers behind, which must go before anything walks
    // entities_ again.
    std::erase(entities_, nullptr);
    if (room_kept_)
        kept_rooms_.push_back(std::move(left));
    for (const auto& system : particle_systems_)
        system->clear();
    // The entity being followed may have stayed behind in the old room.
    view_follows = {};
}

void World::enter_room(int room) {
    if (room != room_)
        canvas.release_pages();
    room_ = room;
    const auto kept = std::ranges::find(kept_rooms_, room, &Kept_room::room);
    // A room that is restored stays marked as kept, so it is stored again when it is left.
    room_kept_ = kept != kept_rooms_.end();
    size_ = room_kept_ ? kept->size : plan(room).size;
    view = room_kept_ ? kept->view : Rect{0, 0, view_width, view_height};
    if (room_kept_) {
        std::ranges::move(kept->entities, std::back_inserter(entities_));
        // Restored entities are appended behind those that came along; sorting by id brings back
        // the creation order.
        std::ranges::sort(entities_, {}, &Entity::id);
        kept_rooms_.erase(kept);
    }
    // Until here the lists still point to entities of the old room, so this must precede
    // furnishing, whose new entities are listed by adopt().
    relist();
    if (!room_kept_)
        host_.furnish(room);
}

void World::start_room() {
    for_each_active([](Entity& entity) { entity.on_room_start(); });
}

// View and pointer

void World::move_view(Vec2 origin) {
    // Holds the view within the room: in one 800 wide, a view 320 wide stops at 480. A room
    // smaller than the view gives 0.
    view.x = std::max(0.0, std::min(origin.x, size_.x - view.width));
    view.y = std::max(0.0, std::min(origin.y, size_.y - view.height));
}

Vec2 World::pointer() const {
    // Goes by fractions, so it also holds when the view is larger or smaller than the window:
    // halfway across one is halfway across the other. window_point() is the reverse.
    return view.at(input.window_position.x / view_width, input.window_position.y / view_height);
}

Vec2 World::window_point(Vec2 room_point) const {
    return {(room_point.x - view.x) / view.width * view_width, (room_point.y - view.y) / view.height * view_height};
}

} // namespace trail
