#pragma once

#include "director/game_entity.h"
#include "library/book_face.h"

namespace trail {

/// The card of a book that has just been learned. It grows, drifts toward the middle of the view and fades.
class Flyup_book final : public Game_entity {
public:
    explicit Flyup_book(const Book_record& book);

    void draw(Canvas& canvas) override { face_->draw(canvas, position, look()); }
    void expose(Fields& fields) override;

private:
    void on_create() override;
    void on_destroy() override;
    void step() override;

    const Book_record& book_;
    std::optional<Book_face> face_;
    int side_ = 1;
    int upwards_ = 1;
};

} // namespace trail
