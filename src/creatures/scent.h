#pragma once

#include "levelmap/walker.h"

namespace trail {

class River;

/// Lays a scent on the walker's zone that starts to spread along its roads after `delay` frames.
void lay_zone_scent(Walker& walker, double smell_speed, int delay = 1);
/// Lays a scent that rides with the walker from `last_node` to `move_to`, and lingers that many frames once ended.
void lay_road_scent(Walker& walker, double smell_speed, int linger = 2);
/// These end those of the walker's own scents that lie under him.
void end_zone_scents(const Walker& walker);
void end_road_scents(const Walker& walker);
/// Tells the walker's road scent that he has turned back.
void reverse_road_scents(const Walker& walker);

/// The smell of a hero or a predator, creeping along the roads. Deer flee any scent; a hero's is also drawn, puts
/// monkeys to flight and sets hyenas and wolves on his track. In the first two levels scent does nothing.
class Scent : public Game_entity {
public:
    /// A stretch of scent along a direction, measured from the scent's position.
    struct Ray {
        double direction = 0;
        double reach = 0; ///< how far it may get
        double head = 0;
        double tail = 0;

        /// Negative once the tail has overtaken a head that the water stopped.
        double length() const { return head - tail; }
    };

    Handle<Walker> unit_id;
    const bool of_hero;
    int node_id;
    double sp;
    bool death = false; ///< ended: it runs out along the roads and is gone
    std::vector<Ray> rays;

    void expose(Fields& fields) override;
    void draw(Canvas& canvas) final;
    void draw_snapshot(Canvas& canvas) final;

protected:
    Scent(Walker& walker, int zone, double smell_speed);

    void on_create() override;
    void step() override;
    double stride() const { return sp * game_speed(); }
    Vec2 point_on(const Ray& ray, double along) const { return position + polar(along, ray.direction); }

    Timer starting_{*this, &Scent::start};

private:
    /// Makes the rays.
    virtual void start() = 0;
    /// Moves the rays on by a frame.
    virtual void spread() = 0;
    /// Where the scent sends a hunter who comes upon it.
    virtual int leads_to(const Walker& hunter) const = 0;
    bool inert() const;
    void draw_ray(Canvas& canvas, const Ray& ray) const;
    void sense();
    void touch_creatures(const Area& stretch);

    Timer sensing_{*this, &Scent::sense};
};

/// The scent of a walker who stands: a ray along every road of his zone, as far as the next zone or the water.
class Node_smell final : public Scent {
public:
    Node_smell(Walker& walker, double smell_speed, int delay);

private:
    void on_create() override;
    void start() override;
    void spread() override;
    int leads_to(const Walker&) const override { return node_id; }

    int delay_;
};

/// The scent of a walker on a road. It rides with him, one ray ahead and one behind, and ends where he enters water.
class Road_smell final : public Scent {
public:
    Road_smell(Walker& walker, double smell_speed, int linger);

    int move_to;
    int death_timer;      ///< frames that it lingers once ended
    bool reverse = false; ///< the walker now heads for `node_id`

    void expose(Fields& fields) override;

private:
    /// The places in `rays`.
    static constexpr std::size_t ahead = 0, behind = 1;

    void on_create() override;
    void step() override;
    void start() override;
    void spread() override;
    int leads_to(const Walker& hunter) const override { return hunter.node_id == node_id ? move_to : node_id; }

    Vec2 end_toward(Vec2 zone, double heading) const;
    double distance_to_go() const;
    void touch_water(River& water);
    void check_wading();

    Vec2 front_end_;
    Vec2 back_end_;
    int born_time_ = 5; ///< water is ignored until it has run out
    double end_dist_ = 0;
    Timer wading_{*this, &Road_smell::check_wading};
};

} // namespace trail
