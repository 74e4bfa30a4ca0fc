"""How a module declares its sounds."""
from dataclasses import dataclass
from typing import Callable

RATE = 44100
DECLARED = []


class Sound_error(Exception):
    """A sound that cannot be made, or is not fit to ship."""


@dataclass
class Sound:
    name: str
    render: Callable
    loudness: float
    loops: bool


def sound(name, loudness, loops=False):
    """Declares the function below it, which returns samples (mono, or two rows for stereo), as sounds::<name>.

    The samples are brought to loudness, in LUFS: that of the loudest fifth of a second for an effect, that of the
    whole for a loop or a long piece. The game multiplies a few sounds by a factor of their own; their loudness here
    makes up for it. As heard, footsteps lie near -30, everyday sounds near -20 and the great moments near -15, over
    level music at -23.
    """
    def declare(render):
        DECLARED.append(Sound(name, render, loudness, loops))
        return render
    return declare
