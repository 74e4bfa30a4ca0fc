#pragma once

#include "director/menu_sign.h"

namespace trail {

/// The "New game" sign. It chooses the profile's name, replaces its old save and starts the intro.
class New_game final : public Menu_sign {
public:
    New_game();

    void draw(Canvas& canvas) override;

private:
    void on_create() override;
    void act() override;
    void on_dialog_answer(const Dialog_answer& answer) override;
    void commit_profile_name(std::string_view name);
    void start_developer_profile(int levels);

    std::optional<int> name_question_;
    std::optional<int> overwrite_question_;
    std::optional<int> levels_question_;
};

} // namespace trail
