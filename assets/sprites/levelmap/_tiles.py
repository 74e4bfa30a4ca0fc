"""Ground textures that repeat without a seam."""
from kit.drawing import at, blob, fill

SIDE = 240
TILE = f"M0 0H{SIDE}V{SIDE}H0Z"
TILE_AREA = (0, 0, SIDE, SIDE)


def strewn(rng, count, draw, reach=8):
    """Scatters what draw() returns; a piece within reach of an edge comes back in at the opposite one."""
    body = ""
    for _ in range(count):
        x, y, piece = rng.uniform(0, SIDE), rng.uniform(0, SIDE), draw()
        across, down = ([v + shift for shift in (-SIDE, 0, SIDE) if -reach < v + shift < SIDE + reach] for v in (x, y))
        body += "".join(at(px, py, piece) for px in across for py in down)
    return body


def mottle(rng, count, colours, opacity):
    return strewn(rng, count, lambda: fill(blob(rng, 0, 0, rng.uniform(9, 26), rng.uniform(6, 14), 14, 0.3),
                                           rng.choice(colours), opacity), reach=36)
