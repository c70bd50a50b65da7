#!/usr/bin/env python3
"""Synthesises every sound of the game into assets/sounds. The same bytes come out on every run."""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
FOLDER = Path(__file__).resolve().parent.parent / "assets" / "sounds"

# A timbre is a list of partials: (multiple of the pitch, loudness, how much faster it dies away).
MARIMBA = [(1, 1, 1), (4, 0.22, 3), (9.2, 0.04, 7)]
BELL = [(1, 1, 1), (2, 0.35, 1.5), (3.01, 0.14, 2.2), (4.2, 0.06, 3.5)]
WOOD = [(1, 1, 1), (1.58, 0.5, 1.5), (2.57, 0.3, 2.2), (3.9, 0.12, 3)]
BASS = [(1, 1, 1), (2, 0.4, 1.4), (3, 0.12, 2)]


def hertz(note):
    """The pitch of a note such as "C5"."""
    semitone = "C D EF G A B".index(note[0]) + 12 * (int(note[1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


def strike(timbre, note, seconds, loudness=1.0, glide=0.0):
    """One struck note that starts and ends at silence; `glide` bends it by that many octaves."""
    count = int(seconds * RATE)
    pitch = hertz(note)
    audible = [partial for partial in timbre if partial[0] * pitch * 2 ** max(glide, 0) < RATE / 2]
    samples, phase = [], 0.0
    for index in range(count):
        progress = index / count
        phase += math.tau * pitch * 2 ** (glide * progress) / RATE
        edges = min(1, index / (0.003 * RATE), (1 - progress) * 6)
        tone = sum(level * math.exp(-4.5 * decay * progress) * math.sin(multiple * phase)
                   for multiple, level, decay in audible)
        samples.append(loudness * edges * tone)
    return samples


def mix(events):
    """Adds up (start in seconds, samples) pairs."""
    placed = [(round(start * RATE), samples) for start, samples in events]
    track = [0.0] * max(offset + len(samples) for offset, samples in placed)
    for offset, samples in placed:
        for index, sample in enumerate(samples, offset):
            track[index] += sample
    return track


def phrase(timbre, notes, step, ring, start=0.0, loudness=1.0):
    """Events for notes played `step` seconds apart; "-" is a rest."""
    return [(start + place * step, strike(timbre, note, ring, loudness))
            for place, note in enumerate(notes.split()) if note != "-"]


def looped(track, seconds):
    """Folds what rings past the end back onto the start, so that the loop has no seam."""
    count = round(seconds * RATE)
    return [sum(track[index::count]) for index in range(count)]


def dice_roll():
    chance = random.Random(6)
    bounces = [0, 0.035, 0.075, 0.11, 0.155, 0.205, 0.27]
    return mix((start, strike(WOOD, chance.choice(["A5", "B5", "D6", "E6", "F5"]), 0.05, 1 - 2 * start))
               for start in bounces)


def capture():
    return mix([(0, strike(WOOD, "G3", 0.14)), (0.03, strike(BASS, "A5", 0.42, 0.7, glide=-1.8)),
                (0.3, strike(MARIMBA, "C3", 0.25, 0.7))])


def fanfare():
    return mix(phrase(MARIMBA, "G4 C5 E5 G5 - E5 G5", 0.13, 0.45)
               + phrase(BELL, "C5 E5 G5 C6", 0.025, 1.5, start=1.0, loudness=0.6)
               + phrase(BASS, "C3 G3 C3", 0.5, 0.9, loudness=0.6))


def music():
    eighth = 0.3125
    bars = [  # bass, broken chord, tune
        ("C3 G2", "- E4 G4 E4 - E4 G4 C4", "E5 - G5 - C6 - G5 -"),
        ("A2 E3", "- C4 E4 C4 - C4 E4 A4", "A5 - - G5 E5 - - -"),
        ("F2 C3", "- C4 F4 C4 - C4 F4 A4", "F5 - A5 - C6 - A5 -"),
        ("G2 D3", "- D4 G4 D4 - D4 G4 B3", "G5 - - E5 D5 - - -"),
        ("C3 G2", "- E4 G4 E4 - E4 G4 C4", "E5 - G5 - C6 - D6 -"),
        ("A2 E3", "- C4 E4 C4 - C4 E4 A4", "E6 - - C6 A5 - - -"),
        ("F2 G2", "- C4 F4 A4 - D4 G4 B4", "A5 - F5 - G5 - D5 -"),
        ("C3 G2", "- E4 G4 E4 - D4 G4 D4", "C5 - - - - - - D5"),
    ]
    events = []
    for number, (bass, chord, tune) in enumerate(bars):
        start = number * 8 * eighth
        events += phrase(BASS, bass, 4 * eighth, 1.6, start, 0.7)
        events += phrase(MARIMBA, chord, eighth, 0.6, start, 0.4)
        events += phrase(BELL, tune, eighth, 1.5, start, 0.5)
    return looped(mix(events), len(bars) * 8 * eighth)


def sounds():
    """Each sound's samples and the share of full scale at which it peaks."""
    return {
        "SoundButtonClick": (strike(MARIMBA, "A5", 0.06, glide=0.3), 0.35),
        "SoundBgMusic": (music(), 0.16),
        "SoundGameStart": (mix(phrase(MARIMBA, "C5 E5 G5 - G4 C5", 0.11, 0.5)
                               + phrase(BELL, "C6", 0, 0.8, start=0.55, loudness=0.6)), 0.6),
        "WinnerScreen": (fanfare(), 0.7),
        "PinMove": (strike(WOOD, "D5", 0.08, glide=0.15), 0.45),
        "DiceRoll": (dice_roll(), 0.55),
        "StopPoint": (mix(phrase(MARIMBA, "G4 D5", 0.07, 0.28)), 0.5),
        "WinBox": (mix(phrase(BELL, "C5 E5 G5 C6 E6 G6", 0.07, 0.8)), 0.6),
        "BiteSound": (capture(), 0.65),
        "Got6OnDice": (mix(phrase(BELL, "A5 D6 A6", 0.06, 0.42)), 0.5),
        "Notice": (mix(phrase(BELL, "E6 C6", 0.18, 0.8)), 0.4),
    }


def write(name, samples, peak):
    gain = 32767 * peak / max(map(abs, samples))
    with wave.open(str(FOLDER / f"{name}.wav"), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(gain * sample) for sample in samples)))


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, (samples, peak) in sounds().items():
        write(name, samples, peak)


if __name__ == "__main__":
    main()
