"""Writes a one-track standard MIDI file from notes placed in beats."""

import struct
from dataclasses import dataclass
from pathlib import Path

TICKS_PER_BEAT = 480
DRUMS = 9  # the channel that General MIDI keeps for percussion


def note_number(name):
    """The key of a note such as "C5" or "F#3"; digits alone are a key already (a drum)."""
    if str(name).isdigit():
        return int(name)
    semitone = "C D EF G A B".index(name[0]) + name.count("#") - name.count("b")
    return semitone + 12 * (int(name.lstrip("ABCDEFG#b")) + 1)


class Song:
    """Notes and settings on channels, written out at one tempo."""

    def __init__(self, tempo):
        self.tempo = tempo
        self.events = []  # (tick, order, bytes): at one tick, settings go first and note-offs before note-ons
        self.end = 0

    def _add(self, beat, order, data):
        tick = round(beat * TICKS_PER_BEAT)
        self.events.append((tick, order, bytes(data)))
        self.end = max(self.end, tick)

    def instrument(self, channel, program, volume=100, pan=64, reverb=40):
        if channel != DRUMS:
            self._add(0, 0, [0xC0 | channel, program])
        for controller, value in ((7, volume), (10, pan), (91, reverb), (93, 0)):
            self._add(0, 0, [0xB0 | channel, controller, value])

    def note(self, channel, beat, name, beats, velocity):
        key = note_number(name)
        self._add(beat, 2, [0x90 | channel, key, velocity])
        self._add(beat + beats, 1, [0x80 | channel, key, 0])

    def phrase(self, channel, beat, notes, velocity, hold=1.0):
        """Plays "C5:1 -:0.5 E5:0.5" from `beat`; "-" rests, "C5+E5" sounds together, `hold` shortens."""
        for word in notes.split():
            names, beats = word.split(":")
            for name in names.split("+"):
                if name != "-":
                    self.note(channel, beat, name, float(beats) * hold, velocity)
            beat += float(beats)
        return beat

    def last_until(self, beat):
        """Keeps the file going to `beat`, so that what still rings is rendered."""
        self._add(beat, 0, [0xB0, 110, 0])

    def write(self, path: Path):
        track, now = bytearray(), 0
        microseconds = round(60_000_000 / self.tempo)
        track += b"\x00\xff\x51\x03" + microseconds.to_bytes(3, "big")
        for tick, _, data in sorted(self.events, key=lambda event: event[:2]):
            track += _variable_length(tick - now) + data
            now = tick
        track += b"\x00\xff\x2f\x00"
        header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, TICKS_PER_BEAT)
        path.write_bytes(header + struct.pack(">4sI", b"MTrk", len(track)) + track)


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(0x80 | (number & 0x7F))
    return bytes(reversed(groups))


@dataclass(frozen=True)
class Voice:
    """One instrument's part of a short piece; a `program` of None plays the percussion keys."""
    program: int | None
    notes: str
    velocity: int
    start: float = 0.0
    volume: int = 100
    reverb: int = 45
    hold: float = 1.0


def piece(tempo, until, *voices):
    """A song of voices on channels of their own, kept going to beat `until` for what rings on."""
    song = Song(tempo)
    melodic = (channel for channel in range(16) if channel != DRUMS)
    for voice in voices:
        channel = DRUMS if voice.program is None else next(melodic)
        song.instrument(channel, voice.program or 0, volume=voice.volume, reverb=voice.reverb)
        song.phrase(channel, voice.start, voice.notes, voice.velocity, voice.hold)
    song.last_until(until)
    return song
