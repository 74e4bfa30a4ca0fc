#pragma once

#include "director/game_entity.h"

#include <optional>

namespace trail {

struct Level_definition;

/// A way down the river, and where the logs go on from its end.
struct Log_course {
    Path path;
    std::optional<Path> continuation;
};

/// A floating log. While it covers a river strip, the water there can be crossed for nothing.
class Timber final : public Game_entity {
public:
    /// The course must outlive the log.
    Timber(const Log_course& course, double start);

private:
    void on_create() override;
    void step() override;
    void on_path_end() override;

    const Log_course& course_;
    double start_;
};

/// Sends logs down the level's rivers in waves, and keeps the fruit spots stocked.
class Timber_maker final : public Game_entity {
public:
    Timber_maker() { visible = false; }

    int timber_number = 1000; ///< waves left on the main course

    /// Takes the courses of a level that has just been built, and spreads the first logs over them.
    void open_rivers(const Level_definition& level);
    /// A fruit has spoiled; the next comes a little later than usual.
    void delay_fruit() { laying_fruit_.start(150); }

    void expose(Fields& fields) override;

private:
    /// The launches on one course.
    struct Waves {
        std::optional<Log_course> course;
        Timer first, second, third;
    };

    void on_create() override;
    void step() override;
    void spread_logs(const Log_course& course, int count, bool twins);
    void launch_wave(Waves& waves);
    void launch_follower(const Waves& waves);
    void launch_third(const Waves& waves);
    void lay_fruit();

    void main_wave();
    void main_second() { launch_follower(main_); }
    void main_third() { launch_third(main_); }
    void side_wave() { launch_wave(side_); }
    void side_second() { launch_follower(side_); }
    void side_third() { launch_third(side_); }

    Waves main_{
        {}, {*this, &Timber_maker::main_wave}, {*this, &Timber_maker::main_second}, {*this, &Timber_maker::main_third}};
    Waves side_{
        {}, {*this, &Timber_maker::side_wave}, {*this, &Timber_maker::side_second}, {*this, &Timber_maker::side_third}};
    Timer laying_fruit_{*this, &Timber_maker::lay_fruit};
};

} // namespace trail
