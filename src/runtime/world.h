#pragma once

#include "runtime/audio.h"
#include "runtime/canvas.h"
#include "runtime/entity.h"
#include "runtime/particles.h"
#include "runtime/random.h"

namespace trail {

/// What a room is like when it is entered afresh.
struct Room_plan {
    std::string name;
    Vec2 size{view_width, view_height};
    Colour colour = colours::black;
    Sprite background; ///< tiled behind everything, when set
};

/// The game that a world plays.
class World_host {
public:
    virtual ~World_host() = default;

    /// Creates the entities that a room starts with.
    virtual void furnish(int room) = 0;
    /// Sees every notice before the entities do, whichever of them are active.
    virtual void on_notice(const Notice&) {}
};

/// The active entities of a type, in creation order. It is safe to create, destroy and deactivate while walking it:
/// an entity is visited when it was there at the start and is still active at its turn.
template <class T>
class Entity_range {
public:
    class Iterator {
    public:
        Iterator(const std::vector<Entity*>& list, std::size_t index, std::size_t end)
            : list_(&list), index_(index), end_(end) {
            skip_inactive();
        }
        T& operator*() const { return static_cast<T&>(*(*list_)[index_]); }
        Iterator& operator++() {
            ++index_;
            skip_inactive();
            return *this;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        void skip_inactive() {
            while (index_ < end_ && !(*list_)[index_]->active())
                ++index_;
        }

        const std::vector<Entity*>* list_;
        std::size_t index_, end_;
    };

    explicit Entity_range(const std::vector<Entity*>& list) : list_(list), size_(list.size()) {}
    Iterator begin() const { return {list_, 0, size_}; }
    Iterator end() const { return {list_, size_, size_}; }

private:
    const std::vector<Entity*>& list_;
    std::size_t size_;
};

/// The rooms, their entities and the frame that runs them.
///
/// A frame: notices; begin_step; timers; pointer and keys; step; motion; contacts; animation; end_step; drawing by
/// depth; a pending room change. Each phase goes, in creation order, to the entities that were active when it began
/// and still are at their turn. An entity's timers and steps begin with the frame after its creation.
///
/// The pointer reaches no entity under a cover, and nothing but what claims it where it lies. A press's release goes
/// only to those that saw it begin and kept it; the others that had a part in it are told that it is over for them.
class World {
public:
    World(World_host& host, Platform& platform, std::vector<Room_plan> rooms);
    ~World();

    Faults faults;
    Canvas canvas;
    Audio audio;
    Random random;
    Input input;

    World_host& host() const { return host_; }

    /// Enters the first room and gives its entities the game-start notice.
    void start(int room);
    void run_frame(Happenings happenings);
    /// Gives the game-end notice and drops all entities.
    void end();
    long frame() const { return frame_; }
    /// True during the one frame in which the platform reports that the app was paused.
    bool paused() const { return paused_; }
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    // Entities

    /// Constructs a T from the arguments, places it and runs its create handler.
    template <class T, class... Arguments>
    T& create(Vec2 position, Arguments&&... arguments) {
        T* entity = new T(std::forward<Arguments>(arguments)...);
        adopt(entity, position);
        return *entity;
    }

    /// These include the types that extend T, and only active entities.
    template <class T>
    Entity_range<T> all() {
        return Entity_range<T>(list_of(Entity_type::of<T>()));
    }
    template <class T, class Test>
    T* first(Test test) {
        for (T& entity : all<T>())
            if (test(entity))
                return &entity;
        return nullptr;
    }
    template <class T>
    T* first() {
        return first<T>([](const T&) { return true; });
    }
    template <class T>
    bool any() {
        return first<T>() != nullptr;
    }
    template <class T>
    int count() {
        int total = 0;
        for ([[maybe_unused]] T& entity : all<T>())
            ++total;
        return total;
    }
    /// The one whose position is nearest to the point.
    template <class T>
    T* nearest(Vec2 point) {
        T* best = nullptr;
        for (T& entity : all<T>())
            if (!best || distance(point, entity.position) < distance(point, best->position))
                best = &entity;
        return best;
    }
    /// The first whose shape touches the area: a point, Area::circle, Area::segment, a Rect or an entity's area.
    template <class T>
    T* touching(const Area& area, const Entity* except = nullptr) {
        return first<T>([&](const T& entity) { return &entity != except && entity.Entity::touches(area); });
    }
    /// The first whose bounding box touches the area.
    template <class T>
    T* box_touching(const Area& area, const Entity* except = nullptr) {
        return first<T>([&](const T& entity) { return &entity != except && entity.Entity::box_touches(area); });
    }
    template <class T>
    void destroy_all() {
        for (T& entity : all<T>())
            entity.Entity::destroy();
    }

    /// The entities of a type that are not destroyed, inactive ones too.
    template <class T>
    std::vector<T*> including_inactive() {
        std::vector<T*> found;
        for (Entity* entity : list_of(Entity_type::of<T>()))
            if (!entity->destroyed())
                found.push_back(static_cast<T*>(entity));
        return found;
    }
    template <class T = Entity>
    void activate_all() {
        for (Entity* entity : list_of(Entity_type::of<T>()))
            entity->activate();
    }
    void deactivate_all_but(const Entity& spared);

    // Rooms

    int room() const { return room_; }
    /// May be changed; a new size shows when the room is next entered afresh, and lasts.
    Room_plan& plan(int room) { return plans_[static_cast<std::size_t>(room)]; }
    /// The current room, from the origin.
    Rect bounds() const { return {0, 0, size_.x, size_.y}; }
    /// The change is made at the end of the frame. Until then no more timers, input, steps or contacts are run.
    /// Leaving runs the room-end handlers of the active entities but no destroy handlers.
    void go_to(int room) { next_room_ = room; }
    void restart_room();
    bool changing_room() const { return next_room_.has_value(); }
    /// A kept room is put aside when it is left and resumes as it was, with a room-start notice, when it is entered.
    /// It stays kept until this is called with false.
    void keep_room(bool kept) { room_kept_ = kept; }
    bool room_kept() const { return room_kept_; }
    /// Forgets a room that was put aside, so that it is next entered afresh.
    void drop_kept_room(int room);

    // View and pointer

    /// The part of the room that fills the window.
    Rect view{0, 0, view_width, view_height};
    /// While set, the view is centred on it after every end_step, as far as the room allows.
    Handle<Entity> view_follows;
    /// Moves the view's top left corner there, as far as the room allows.
    void move_view(Vec2 origin);
    void centre_view(Vec2 centre) { move_view(centre - view.size() / 2); }
    /// The pointer in room coordinates.
    Vec2 pointer() const;
    /// Where a point of the room shows in the window, in view units: the other way from `pointer`, also while the view
    /// is zoomed.
    Vec2 window_point(Vec2 room_point) const;

    /// The system lasts as long as the world; its particles end with the room.
    Particle_system& add_particle_system(double depth);

private:
    struct Kept_room;
    struct Type_lists;

    void adopt(Entity* entity, Vec2 position);
    const std::vector<Entity*>& list_of(const Entity_type& type);

    template <class Handler>
    void for_each_active(Handler handler);
    template <class Handler>
    void run_phase(Handler handler);
    bool is_new(const Entity& entity) const { return entity.created_in_ == frame_; }
    void deliver(const Notice& notice);
    void run_timers(Entity& entity);
    void run_input(const std::vector<Input_event>& events);
    template <class Handler>
    void run_pointer_phase(Handler handler);
    void find_top_cover();
    void find_claimant();
    bool is_covered(const Entity& entity) const {
        return (!entity.over_covers && entity.id() < top_cover_) || (claimant_ != 0 && entity.id() != claimant_);
    }
    void cancel_press(Entity& entity);
    void drop_lost_presses();
    void end_press();
    void run_contacts();
    void run_contacts_of(Entity& entity);
    void draw();
    void sweep();
    void settle_room();
    void leave_room();
    void enter_room(int room);
    void start_room();
    void relist();

    World_host& host_;
    std::vector<Room_plan> plans_;
    std::vector<std::unique_ptr<Particle_system>> particle_systems_;
    std::vector<std::unique_ptr<Entity>> entities_;
    std::vector<Entity*> draw_order_;
    std::vector<Entity*> turn_; ///< those to whom the running phase goes
    std::unique_ptr<Type_lists> type_lists_;
    std::vector<Kept_room> kept_rooms_;
    std::vector<std::pair<const Entity*, const Entity*>> contacts_answered_;

    int room_ = 0;
    Vec2 size_;
    bool room_kept_ = false;
    std::optional<int> next_room_;
    long frame_ = 0;
    int last_id_ = 0;
    int top_cover_ = 0; ///< the id of the newest awake cover, or 0
    int claimant_ = 0;  ///< the id of what took the press under way, or its release, for itself alone, or 0
    bool paused_ = false;
    bool quitting_ = false;
};

} // namespace trail
