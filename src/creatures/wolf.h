#pragma once

#include "creatures/hyena.h"

namespace trail {

/// A stronger, faster hunter than the hyena. It dozes long, and the ring of its howl scares heroes and deer.
class Wolf final : public Hyena {
public:
    Wolf();

private:
    void step() override;
    int doze_frames() override { return 240; }
};

} // namespace trail
