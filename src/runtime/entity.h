#pragma once

#include "runtime/path.h"
#include "runtime/platform.h"
#include "runtime/sprite.h"

#include <memory>
#include <typeinfo>
#include <utility>

namespace trail {

class Canvas;
class Entity;
class Fields;
class World;

/// A countdown in whole frames that calls a method of its entity: `Timer spoiling_{*this, &Fruit_lay::spoil};`
/// Timers due in the same frame fire in the order of their declaration. They stand still while the entity is inactive.
class Timer {
public:
    static constexpr int idle = -1;

    template <class Owner, class Base>
    Timer(Owner& owner, void (Base::*handler)()) : Timer(owner, static_cast<Handler>(handler), {}) {}
    /// A timer that is only read, as a cooldown.
    explicit Timer(Entity& owner) : Timer(owner, nullptr, {}) {}
    Timer(const Timer&) = delete;

    /// Fires that many frames from now; less than 1 stops it.
    void start(int frames);
    void stop() { left_ = idle; }
    bool running() const { return left_ > 0; }
    int left() const { return left_; }
    /// Puts the firing off; a negative number brings it nearer. An idle timer counts from -1.
    void add(int frames) { left_ = left_ + frames > 0 ? left_ + frames : idle; }
    /// Once a frame under fast-forward: while more than `factor` frames are left, `factor - 1` extra ones pass.
    void hurry(int factor) {
        if (left_ > factor)
            left_ -= factor - 1;
    }
    /// Calls the handler now, and leaves the countdown as it is.
    void fire();

private:
    friend class World;
    using Handler = void (Entity::*)();
    struct Tag {};

    Timer(Entity& owner, Handler handler, Tag);

    Entity& owner_;
    Handler handler_;
    int left_ = idle;
    long started_in_ = -1;
};

/// Refers to an entity for longer than a frame. It is empty once the entity is destroyed or its room is left;
/// an inactive entity is still there.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& entity) : slot_(entity.slot()) {}
    Handle(T* entity) : slot_(entity ? entity->slot() : nullptr) {}

    T* get() const { return slot_ ? static_cast<T*>(*slot_) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return slot_ && *slot_; }
    bool is(const Entity& entity) const { return slot_ && *slot_ == &entity; }

private:
    std::shared_ptr<Entity*> slot_;
};

/// Stands for an entity type, with the types that extend it, in queries and contacts.
struct Entity_type {
    std::size_t number;
    bool (*includes)(const Entity&);

    template <class T>
    static const Entity_type& of() {
        static const Entity_type type{next_number(), is_a<T>};
        return type;
    }

private:
    template <class T>
    static bool is_a([[maybe_unused]] const Entity& entity) {
        if constexpr (std::is_same_v<T, Entity>)
            return true;
        else
            return dynamic_cast<const T*>(&entity) != nullptr;
    }
    static std::size_t next_number();
};

/// Anything in a room that acts or is drawn. Entities are made by World::create, which constructs one and then runs
/// on_create(); the world is not known yet in a constructor.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    virtual ~Entity();

    Vec2 position;
    Vec2 previous_position; ///< where it was when the frame began
    double direction = 0;   ///< survives a speed of 0
    double speed = 0;
    double friction = 0;
    double gravity = 0;
    double gravity_direction = 270;

    Sprite sprite;
    Sprite mask; ///< when set, its shape is used instead of the sprite's
    double frame = 0;
    double frame_speed = 1;
    Scale scale;
    double angle = 0;
    Colour tint = colours::white;
    double alpha = 1;
    double depth = 0;        ///< greater depths are drawn first; equal ones in creation order
    bool visible = true;     ///< without it the draw handler does not run
    bool persistent = false; ///< goes along into the next room
    /// While it is awake, the pointer reaches nothing made before it, as a box over the screen. The newest cover
    /// that is awake is the one on top.
    bool covers = false;
    /// Lies over every cover, so that the pointer reaches it all the same.
    bool over_covers = false;
    /// The release of every press reaches it while it is awake and no cover hides it, wherever the press began: a
    /// button that comes up under a finger already down is let go over as well.
    bool takes_every_release = false;

    int id() const { return id_; }
    World& world() const { return *world_; }

    /// Runs the destroy handler, once, and the entity is no longer found. Its memory lasts to the end of the frame.
    void destroy();
    bool destroyed() const { return state_ == State::destroyed; }
    /// An inactive entity is not run, drawn, counted or found.
    bool active() const { return state_ == State::active; }
    /// Whether the pointer is down in a press that reaches this entity, from its start or since it joined it.
    bool holds_press() const { return press_ != Press::none; }
    void activate();
    void deactivate();

    /// Whether it is a T or extends T.
    template <class T>
    bool is() const {
        return dynamic_cast<const T*>(this) != nullptr;
    }
    template <class T>
    bool is_exactly() const {
        return typeid(*this) == typeid(T);
    }

    Vec2 velocity() const { return polar(speed, direction); }
    void set_velocity(Vec2 velocity);
    void move_towards(Vec2 target, double new_speed);

    /// Jumps onto the path and follows it by `path_speed` a frame, backward when that is negative.
    /// The path must outlive the journey. At either end the entity stops and on_path_end() runs.
    void follow(const Path& path, double new_path_speed, double from_position);
    void leave_path() { path_ = nullptr; }
    const Path* path() const { return path_; }
    double path_speed = 0;
    double path_position = 0; ///< 0 to 1

    /// The collision shape as it lies in the room; it follows scale, mirror and angle.
    Area area() const { return area_at(position); }
    Area area_at(Vec2 trial_position) const;
    /// The bounding box of the shape.
    Area box() const { return area().boxed(); }
    bool touches(const Area& other) const { return may_touch(other.box()) && area().touches(other); }
    bool touches(const Entity& other) const { return touches(other.area()); }
    bool box_touches(const Area& other) const { return may_touch(other.box()) && box().touches(other); }

    /// Its own frame, scale, angle, tint and alpha.
    Look look() const { return {frame, scale, angle, tint, alpha}; }
    /// Draws its sprite as it stands; the draw handler unless a type has another.
    void draw_self(Canvas& canvas) const;

    /// Names the fields that rules read, for the test driver. An override calls the inherited one first.
    virtual void expose(Fields& fields);
    virtual void draw(Canvas& canvas) { draw_self(canvas); }

    const std::shared_ptr<Entity*>& slot() const { return slot_; }

protected:
    /// Calls the handler in every frame in which this entity touches an Other. Of several rules that fit one partner
    /// only the one added last runs, so add the general before the special. Call it from on_create().
    template <class Owner, class Other>
    void on_contact(void (Owner::*handler)(Other&)) {
        struct Rule final : Contact_rule {
            void (Owner::*method)(Other&);
            void run(Entity& self, Entity& other) const override {
                (static_cast<Owner&>(self).*method)(static_cast<Other&>(other));
            }
        };
        auto rule = std::make_unique<Rule>();
        rule->partner = &Entity_type::of<std::remove_const_t<Other>>();
        rule->method = handler;
        contact_rules_.push_back(std::move(rule));
    }
    /// Of two touching entities the earlier created is asked first, unless only the other has this set.
    bool first_in_contacts = false;

    virtual void on_create() {}
    virtual void on_destroy() {}
    virtual void on_game_start() {}
    virtual void on_game_end() {}
    virtual void on_room_start() {}
    virtual void on_room_end() {}

    // In the order of a frame. Timers come after begin_step(); motion and contacts after step().
    virtual void on_web_answer(const Web_answer&) {}
    virtual void on_dialog_answer(const Dialog_answer&) {}
    virtual void on_store_event(const Store_event&) {}
    virtual void on_push_notice(const Push_notice&) {}
    virtual void begin_step() {}
    /// Whether it takes the pointer for itself alone where the pointer is now, as a note laid over the screen does. A
    /// press that begins there reaches nothing else, neither with its holds nor with its release, and a release there
    /// reaches nothing else either, wherever its press began. Of several that claim the pointer, the newest takes it.
    /// Asked only of those that are awake and that no cover hides, at the press and, when the press went to everybody,
    /// at the release.
    virtual bool claims_pointer() const { return false; }
    /// The pointer handlers run for every active entity that no cover hides, wherever the pointer is.
    virtual void on_press() {}
    /// Every frame while the pointer is down, that of the press too, also for a press begun before this entity met it.
    virtual void on_hold() {}
    /// Only for those that saw the press begin and have not lost it since, and for those that take every release.
    virtual void on_release() {}
    /// A press already under way reaches this entity for the first time: it began before the entity was there, or
    /// while it slept or was covered. Holds follow, but no release unless it takes every release.
    virtual void on_press_joined() {}
    /// The press ended for this entity without a release: it lost the press while the pointer was down (it slept, a
    /// cover came over it, its room was left), or it met the press only after it began. The release, if any, goes
    /// elsewhere. This runs also while the entity is inactive, so it only forgets the press.
    virtual void on_press_cancelled() {}
    virtual void on_key_press(Key) {}
    virtual void on_key_release(Key) {}
    virtual void step() {}
    virtual void on_path_end() {}
    virtual void on_animation_end() {}
    virtual void end_step() {}

private:
    friend class Timer;
    friend class World;
    enum class State { active, inactive, destroyed };
    struct Contact_rule {
        virtual ~Contact_rule() = default;
        virtual void run(Entity& self, Entity& other) const = 0;
        const Entity_type* partner = nullptr;
    };

    const Shape* shape() const { return (mask ? mask : sprite).shape(frame); }
    /// A quick test that rules out most of the room.
    bool may_touch(const Rect& box) const {
        const Shape* own = shape();
        const double across = std::abs(scale.x), down = std::abs(scale.y);
        return own && box.widened(own->reach * (across > down ? across : down) + 1).contains(position);
    }
    void move();
    void move_along_path();
    void animate();

    World* world_ = nullptr;
    int id_ = 0;
    long created_in_ = 0;
    State state_ = State::active;
    enum class Press { none, from_start, joined };
    Press press_ = Press::none; ///< its part in the press under way
    std::shared_ptr<Entity*> slot_;
    std::vector<Timer*> timers_;
    std::vector<std::unique_ptr<Contact_rule>> contact_rules_;
    const Path* path_ = nullptr;
};

/// The name of the entity's own type, as "Wolf".
std::string type_name(const Entity& entity);
/// Whether the entity is of the named type or extends it.
bool is_of_type(const Entity& entity, std::string_view name);

} // namespace trail
