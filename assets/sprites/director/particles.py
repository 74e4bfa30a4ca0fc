"""The base pictures of particles. They are white and 64 units across; a particle tints and scales them."""
from random import Random

from kit.drawing import blob, blur, fill, glow, line, oval, ring
from kit.sheet import centred, declare

WHITE = "#ffffff"
AREA = centred(64)


def puffs(rng, count, spread, size, opacity):
    return "".join(glow(x, y, size, size, WHITE, opacity, 0.35) for x, y in ring(rng, 0, 0, spread, spread, count, 0.35))


declare("Particle_pixel", fill("M-.75 -.75H.75V.75H-.75Z", WHITE), centred(4))
declare("Particle_square", fill(blob(Random(1), 0, 0, 31, 31, 5, 0.1), WHITE), AREA, zoom=1)
declare("Particle_disk", fill(oval(0, 0, 30, 30), WHITE), AREA, zoom=1)
declare("Particle_line", line("M-27 0H27", WHITE, 9, 0.4) + line("M-27 0H27", WHITE, 5), AREA, zoom=1)
declare("Particle_ring", blur(line(oval(0, 0, 25, 25), WHITE, 4), 1), AREA)
declare("Particle_flare", glow(0, 0, 22, 22, WHITE, 0.9, 0.1) + glow(0, 0, 32, 3, WHITE, 1) + glow(0, 0, 3, 32, WHITE, 1),
        AREA)
declare("Particle_cloud", glow(0, 0, 24, 24, WHITE, 0.8, 0.3) + puffs(Random(2), 7, 12, 15, 0.6), AREA)
declare("Particle_explosion", glow(0, 0, 26, 26, WHITE, 1, 0.3) + puffs(Random(3), 11, 16, 10, 0.8), AREA)

# A drop of water flying to the right.
declare("Particle_drop", fill("M-7 0C-3 -1 0 -3.4 3 -3.4C7.5 -3.4 7.5 3.4 3 3.4C0 3.4 -3 1 -7 0Z", WHITE), centred(16, 10))
