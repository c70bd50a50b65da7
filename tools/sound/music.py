"""The menu's music: sixteen bars in C that loop without a seam."""

from dataclasses import dataclass

from sound.midi import DRUMS, Song

TEMPO = 120
BARS = 16
BEATS = 4 * BARS
LOUDNESS = -18  # RMS in dB of full scale: as loud as the effects, which it plays under
KICK, SIDE_STICK, SHAKER = 36, 37, 70
BASS, GUITAR, STRINGS, FLUTE, CLARINET, VIBRAPHONE = 32, 24, 48, 73, 71, 11

# A bar's chord as its bass note and the three notes the guitar breaks.
CHORDS = {
    "C": ("C2", "C4 E4 G4"), "Am": ("A1", "A3 C4 E4"), "F": ("F1", "F3 A3 C4"), "G": ("G1", "G3 B3 D4"),
    "Dm": ("D2", "D4 F4 A4"), "Em": ("E2", "E4 G4 B4"),
}
PROGRESSION = "C Am F G C Am Dm C F G Em Am Dm G C G".split()

TUNE = [  # a bar a line: the flute asks for eight bars, the clarinet answers for eight
    "E5:1 G5:1 C6:1.5 G5:0.5",
    "A5:1.5 G5:0.5 E5:2",
    "F5:1 A5:1 C6:1 A5:1",
    "G5:3 D5:0.5 E5:0.5",
    "E5:1 G5:1 C6:1.5 D6:0.5",
    "E6:1.5 D6:0.5 C6:1 A5:1",
    "F5:1 A5:1 G5:1 B5:1",
    "C6:3 -:1",
    "A4:0.5 C5:0.5 F5:1 E5:0.5 F5:0.5 A5:1",
    "G5:1.5 F5:0.5 D5:2",
    "E5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 E5:1",
    "A5:2 C6:1 B5:1",
    "A5:1 F5:1 D5:1 F5:1",
    "G5:1.5 A5:0.5 B5:2",
    "C6:1 G5:1 E5:1 C5:1",
    "D5:2 B4:1 D5:1",
]


@dataclass
class Loop:
    song: Song
    seconds: float


def fifth(note):
    """The bass's fifth above a root such as "A1"."""
    names = "C D E F G A B".split()
    index = names.index(note[0]) + 4
    return names[index % 7] + str(int(note[1]) + index // 7)


def play_round(song, start):
    for bar, chord in enumerate(PROGRESSION):
        beat = start + 4 * bar
        root, broken = CHORDS[chord]
        low, middle, high = broken.split()
        song.phrase(0, beat, f"{root}:1.5 {root}:0.5 {fifth(root)}:1 {root}:1", 88, hold=0.9)
        song.phrase(1, beat, " ".join(f"{note}:0.5" for note in (low, middle, high, middle) * 2), 62)
        song.phrase(2, beat, f"{low}+{middle}+{high}:4", 40, hold=0.98)
        lead = 3 if bar < 8 else 4
        song.phrase(lead, beat, TUNE[bar], 84, hold=0.95)
        if bar in (7, 15):
            song.phrase(5, beat + 3, "G5:0.5 C6:0.5" if bar == 7 else "B5:0.5 D6:0.5", 55)
        for eighth in range(8):
            song.note(DRUMS, beat + eighth / 2, SHAKER, 0.25, 48 if eighth % 2 else 34)
        song.note(DRUMS, beat, KICK, 0.5, 60)
        song.note(DRUMS, beat + 2, KICK, 0.5, 52)
        song.note(DRUMS, beat + 1, SIDE_STICK, 0.25, 50)
        song.note(DRUMS, beat + 3, SIDE_STICK, 0.25, 50)


def loop():
    """Three rounds; the middle one, where the first round's echoes ring into it, is the loop."""
    song = Song(TEMPO)
    for channel, program, volume, pan in ((0, BASS, 85, 64), (1, GUITAR, 80, 44), (2, STRINGS, 52, 84),
                                          (3, FLUTE, 92, 70), (4, CLARINET, 92, 58), (5, VIBRAPHONE, 70, 90)):
        song.instrument(channel, program, volume=volume, pan=pan, reverb=45)
    song.instrument(DRUMS, 0, volume=70, reverb=30)
    for round_number in range(3):
        play_round(song, round_number * BEATS)
    seconds = BEATS * 60 / TEMPO
    return Loop(song, seconds)
