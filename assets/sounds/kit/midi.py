"""As much of the standard MIDI file as it takes to read notes from abc2midi and hand them to fluidsynth."""
import struct
from typing import NamedTuple

DRUMS = 128  # stands for the drum channel where a program is asked for
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM, PRESSURE, META = 0x80, 0x90, 0xB0, 0xC0, 0xD0, 0xFF
TEMPO = 0x51


class Note(NamedTuple):
    start: float
    seconds: float
    key: int
    velocity: int = 90


def read_number(stream):
    value = 0
    while (byte := next(stream)) & 0x80:
        value = value << 7 | byte & 0x7F
    return value << 7 | byte


def write_number(value):
    groups = [value & 0x7F]
    while value := value >> 7:
        groups.append(value & 0x7F | 0x80)
    return bytes(reversed(groups))


def track_events(track):
    """(tick, status, data) for each event. abc2midi never leaves out a status byte."""
    stream, tick = iter(track), 0
    while stream.__length_hint__():
        tick += read_number(stream)
        status = next(stream)
        if status == META:
            yield tick, status, [next(stream)] + [next(stream) for _ in range(read_number(stream))]
        else:
            yield tick, status, [next(stream) for _ in range(1 if status & 0xF0 in (PROGRAM, PRESSURE) else 2)]


def read_tracks(data):
    """(program, notes, length in seconds) for each track with notes, of a file with one tempo."""
    ticks_per_beat, = struct.unpack_from(">H", data, 12)
    tracks, place, tick_seconds = [], 14, None
    while place < len(data):
        size, = struct.unpack_from(">I", data, place + 4)
        program, notes, held = 0, [], {}
        for tick, status, values in track_events(data[place + 8:place + 8 + size]):
            kind = status & 0xF0
            if status == META and values[0] == TEMPO:
                tick_seconds = int.from_bytes(bytes(values[1:]), "big") / 1e6 / ticks_per_beat
            elif kind == PROGRAM:
                program = values[0]
            elif status == NOTE_ON | DRUM_CHANNEL:
                program = DRUMS
                notes.append(Note(tick * tick_seconds, 0, *values))
            elif kind == NOTE_ON:
                held[values[0]] = tick, values[1]
            elif kind == NOTE_OFF and program != DRUMS:  # in a chord of drums abc2midi releases the wrong keys
                start, velocity = held.pop(values[0])
                notes.append(Note(start * tick_seconds, (tick - start) * tick_seconds, values[0], velocity))
        if notes:
            tracks.append((program, sorted(notes), tick * tick_seconds))
        place += 8 + size
    return tracks


def write_file(bank, program, notes, seconds):
    """A file, seconds long, in which one instrument plays notes. A tick is a millisecond."""
    channel = DRUM_CHANNEL if program == DRUMS else 0
    events = [(round(note.start * 1000), [NOTE_ON | channel, note.key, note.velocity]) for note in notes]
    if program == DRUMS:  # they ring out by themselves
        opening = [(0, [PROGRAM | channel, 0])]
    else:
        opening = [(0, [CONTROL, 0, bank]), (0, [PROGRAM, program])]
        events += [(round((note.start + note.seconds) * 1000), [NOTE_OFF, note.key, 0]) for note in notes]
    track, now = b"", 0
    for tick, event in opening + sorted(events) + [(round(seconds * 1000), [META, 0x2F, 0])]:
        track += write_number(tick - now) + bytes(event)
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track
