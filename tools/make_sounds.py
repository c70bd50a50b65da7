#!/usr/bin/env python3
"""Makes every sound of the game into assets/sounds: knocks synthesised here, music and jingles
written as MIDI and played through a General MIDI soundfont. The same bytes come out on every run."""

import argparse
import sys
import tempfile
from pathlib import Path

from sound import levels, music, render
from sound.knocks import BOARD, BUTTON, DIE, PIN, hit, place, seeded
from sound.midi import Voice, piece

FOLDER = Path(__file__).resolve().parent.parent / "assets" / "sounds"

# How loud the loudest 50 ms of each kind of sound is, in dB of full scale.
CUE = -12
TAP = -15
JINGLE = -11

# General MIDI programs.
MARIMBA, GLOCKENSPIEL, CELESTA, VIBRAPHONE = 12, 9, 8, 11
HARP, PIZZICATO, STRINGS, TIMPANI, TRUMPET, BRASS = 46, 45, 48, 47, 56, 61
# General MIDI drum keys.
CRASH, TRIANGLE, LOW_TOM, MID_TOM, HIGH_TOM = 49, 81, 45, 47, 50


def dice_roll():
    """The die tumbles, lands as the animation ends at 0.2 s, bounces lower and lower and rocks onto a face."""
    chance, track = seeded("dice"), []
    start = 0.0
    while start < 0.17:
        hardness = chance.uniform(0.25, 0.6)
        hits = [(start, hardness)] + ([(start + chance.uniform(0.004, 0.009), hardness / 2)]
                                      if chance.random() < 0.35 else [])
        for moment, strength in hits:
            place(track, moment, hit(DIE, chance, strength, detune=0.05, variety=0.8), 0.45)
            place(track, moment, hit(BOARD, chance, strength, contact=0.002, variety=0.5), 0.2)
        start += chance.uniform(0.018, 0.04)
    for start, hardness in ((0.2, 1.0), (0.275, 0.55), (0.322, 0.3), (0.35, 0.15), (0.364, 0.08), (0.371, 0.05)):
        place(track, start, hit(DIE, chance, hardness, detune=0.03, variety=0.5), hardness)
        place(track, start, hit(BOARD, chance, hardness, contact=0.003), 0.8 * hardness)
    return track


def pin_step():
    chance, track = seeded("pin"), []
    place(track, 0, hit(PIN, chance, 0.8, grit=0.2))
    place(track, 0.002, hit(BOARD, chance, 0.6), 0.45)
    return track


def pin_set_down():
    """A firmer knock than a step, for the start cell and a safe cell."""
    chance, track = seeded("stop"), []
    place(track, 0, hit(PIN, chance, 1.0, grit=0.3), 0.8)
    place(track, 0.001, hit(BOARD, chance, 1.0), 0.9)
    place(track, 0.045, hit(PIN, chance, 0.35), 0.3)
    return track


def button():
    chance, track = seeded("button"), []
    place(track, 0, hit(BUTTON, chance, 0.6, contact=0.002, grit=0.15))
    return track


def arpeggio(notes, beats):
    return " ".join(f"{note}:{beats}" for note in notes.split())


# Each jingle: seconds kept, loudness of its loudest 50 ms, seconds of fade, the pin's knock under it.
JINGLES = {
    # A pin set down on a safe cell, with a soft two-note marimba.
    "StopPoint": (0.45, CUE, 0.15, 1.2, piece(150, 1.2, Voice(MARIMBA, "G5:0.25 D6:1", 70, 0.15, reverb=30))),
    # The knock, then the captured pin tumbling down three toms and a low string pluck.
    "BiteSound": (0.75, CUE, 0.2, 1.6, piece(
        160, 2.6, Voice(None, f"{HIGH_TOM}:0.33 {MID_TOM}:0.33 {LOW_TOM}:0.5", 100, 0.1, volume=110, reverb=30),
        Voice(PIZZICATO, "E4:0.33 C4:0.33 G3:0.5", 95, 0.1, reverb=30))),
    "Got6OnDice": (0.8, JINGLE, 0.25, 0, piece(
        150, 2.4, Voice(GLOCKENSPIEL, "C6:0.25 E6:0.25 G6:0.75", 90),
        Voice(CELESTA, "C5:0.25 E5:0.25 G5+C6:0.75", 70))),
    # A pin reaching home: a harp run up into a bright chord.
    "WinBox": (1.4, JINGLE, 0.25, 0, piece(
        140, 2.8, Voice(HARP, arpeggio("C5 E5 G5 C6 E6 G6", 0.125) + " C7:1", 90, reverb=55),
        Voice(GLOCKENSPIEL, "C6+E6+G6:1.5", 65, 0.75, reverb=55),
        Voice(None, f"{TRIANGLE}:1", 60, 0.75, volume=70, reverb=55))),
    "SoundGameStart": (1.9, JINGLE, 0.25, 0, piece(
        132, 4.2, Voice(MARIMBA, "G4:0.25 C5:0.25 E5:0.25 G5:0.5 E5:0.25 C6:1.5", 95, reverb=40),
        Voice(PIZZICATO, "C3+G3:1", 90, 1.5, reverb=40),
        Voice(STRINGS, "C4+E4+G4+C5:1.5", 60, 1.5, volume=75, reverb=50))),
    # The win: trumpets over the brass and a timpani roll, landing on a held major chord.
    "WinnerScreen": (3.2, JINGLE, 0.6, 0, piece(
        120, 7, Voice(TRUMPET, "G4:0.33 G4:0.33 G4:0.34 C5:1 G4:0.5 C5:0.5 E5:0.5 G5:2", 105, volume=115, hold=0.92),
        Voice(BRASS, "C4+E4:1 -:1 C4+E4+G4:0.5 C4+G4+C5:2", 85, 1, volume=85, hold=0.95),
        Voice(TIMPANI, " ".join(["G2:0.125"] * 8) + " C3:1 -:1 G2:0.25 G2:0.25 C3:2", 80, volume=90),
        Voice(STRINGS, "C4+G4+C5+E5:2", 70, 3, volume=80, reverb=55),
        Voice(None, f"{CRASH}:2", 70, 3, volume=70, reverb=60))),
    # The loss, for the player whose side did not win: the same key, softer, settling on the tonic.
    "LoseScreen": (3.4, JINGLE - 3, 0.8, 0, piece(
        96, 6.5, Voice(VIBRAPHONE, "E5:0.5 D5:0.5 C5:0.5 A4:0.5 G4:1 C5:1.5", 72, volume=105, reverb=60),
        Voice(STRINGS, "C4+E4:1 A3+F4:1 G3+E4:1 E3+C4:1.5", 52, volume=70, reverb=60),
        Voice(HARP, "C3:0.5 G3:0.5 C4:1", 60, 3, volume=85, reverb=60))),
    "Notice": (1.2, CUE, 0.25, 0, piece(
        110, 3, Voice(VIBRAPHONE, "E6:0.5 C6:1.5", 85, reverb=50),
        Voice(CELESTA, "E5:0.5 C5:1.5", 60, volume=80, reverb=50))),
}


# Each knock: how it is struck, seconds kept, loudness of its loudest 50 ms, seconds of fade.
KNOCKS = {
    "DiceRoll": (dice_roll, 0.5, CUE, 0.03),
    "PinMove": (pin_step, 0.09, TAP, 0.02),
    "SoundButtonClick": (button, 0.06, TAP, 0.02),
}
TOLERANCE = 1.0  # dB either side of the aim


def aims():
    """What each file is measured by, and the loudness in dB it is made for."""
    return ({name: ("loudest", loudness) for name, (_, _, loudness, _) in KNOCKS.items()}
            | {name: ("loudest", loudness) for name, (_, loudness, *_) in JINGLES.items()}
            | {"SoundBgMusic": ("rms", music.LOUDNESS)})


def make(work):
    for name, (strike, seconds, loudness, fade) in KNOCKS.items():
        source = render.write_samples(strike(), work / f"{name}.wav")
        render.finish([(source, 1)], FOLDER / f"{name}.wav", seconds, loudness,
                      reverb=[12, 50, 25, 100, 0, -8], fade=fade)
    down = render.write_samples(pin_set_down(), work / "down.wav")
    for name, (seconds, loudness, fade, knock_gain, song) in JINGLES.items():
        played = render.synthesise(song, work / f"{name}.song.wav")
        parts = [(played, 1)] + ([(down, knock_gain)] if knock_gain else [])
        render.finish(parts, FOLDER / f"{name}.wav", seconds, loudness, fade=fade)
    menu = music.loop()
    played = render.synthesise(menu.song, work / "music.wav")
    render.finish([(played, 1)], FOLDER / "SoundBgMusic.wav", menu.seconds, music.LOUDNESS,
                  start=menu.seconds, fade=0, measure="rms")


def check():
    """Prints each file's aim beside what it measures; false if one misses, or has no aim or no file."""
    wanted, good = aims(), True
    for name in sorted(set(wanted) | {file.stem for file in FOLDER.glob("*.wav")}):
        file = FOLDER / f"{name}.wav"
        if name not in wanted or not file.exists():
            print(f"{file.name:22} {'is missing' if name in wanted else 'has no aim'}")
            good = False
            continue
        measure, aim = wanted[name]
        figures = levels.figures(*levels.read_wav16(file))
        faults = faults_of(figures, measure, aim)
        print(f"{file.name:22} {'loudest 50 ms' if measure == 'loudest' else 'whole rms':13} aim {aim:6.1f}  "
              f"measured {figures[measure]:6.1f}  peak {figures['peak']:5.1f} dB  {', '.join(faults) or 'ok'}")
        good &= not faults
    return good


def faults_of(figures, measure, aim):
    off = figures[measure] - aim
    # The rounding to 16 bits can land a hair over the limit.
    over = figures["peak"] > render.PEAK_LIMIT + 0.01
    return ([f"off by {off:+.1f} dB"] if abs(off) > TOLERANCE else []) + (["peak over the limit"] if over else [])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="only measure the files there are")
    if not parser.parse_args().check:
        render.install_missing()
        render.need_tools()
        FOLDER.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory() as work:
            make(Path(work))
    if not check():
        sys.exit(f"Some sounds are more than {TOLERANCE:g} dB off their aim, peak over {render.PEAK_LIMIT:g} dB, "
                 "or have no aim or no file")


if __name__ == "__main__":
    main()
