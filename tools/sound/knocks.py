"""Struck objects as a few damped resonances, each set ringing by a short burst of noise."""

import math
import random

RATE = 44100


class Body:
    """Resonances of one object: (hertz, seconds to fall by 60 dB, loudness)."""

    def __init__(self, *modes):
        self.modes = modes

    def strike(self, chance, hardness=1.0, detune=0.0, variety=0.0):
        """One hit; a harder hit brings out the upper resonances, `detune` moves them all a little,
        and `variety` weighs them afresh, as a hit on another corner would."""
        bend = 1 + chance.uniform(-detune, detune)
        ring = max(decay for _, decay, _ in self.modes)
        samples = [0.0] * int(ring * RATE)
        for hertz, decay, loudness in self.modes:
            hertz *= bend
            if hertz > RATE / 2.2:
                continue
            level = loudness * hardness ** (hertz / 2000) * (1 - chance.uniform(0, variety))
            fall = math.log(1000) / (decay * RATE)
            step = math.tau * hertz / RATE
            phase = chance.uniform(0, math.tau)
            for index in range(int(decay * RATE)):
                samples[index] += level * math.exp(-fall * index) * math.sin(phase + step * index)
        return samples


def click(chance, seconds, brightness):
    """The contact itself: noise that dies within a few milliseconds, smoothed less when bright."""
    count = int(seconds * RATE)
    smooth, held, samples = 1 - brightness, 0.0, []
    for index in range(count):
        held = smooth * held + (1 - smooth) * chance.uniform(-1, 1)
        samples.append(held * math.exp(-6.9 * index / count))
    return samples


def place(track, start, samples, gain=1.0):
    """Adds `samples` into `track` at `start` seconds, growing it as needed."""
    offset = round(start * RATE)
    if len(track) < offset + len(samples):
        track.extend([0.0] * (offset + len(samples) - len(track)))
    for index, sample in enumerate(samples, offset):
        track[index] += gain * sample


def hit(body, chance, hardness, contact=0.004, grit=0.3, detune=0.01, variety=0.0):
    tone = body.strike(chance, hardness, detune, variety)
    place(tone, 0, click(chance, contact, 0.6), grit * hardness)
    return tone


# A small turned wooden pin and the board under it; a hard plastic die.
PIN = Body((1460, 0.035, 1.0), (2730, 0.022, 0.55), (4310, 0.014, 0.35), (6180, 0.009, 0.2))
BOARD = Body((190, 0.06, 0.6), (330, 0.05, 0.8), (520, 0.04, 0.5), (870, 0.03, 0.3))
DIE = Body((2900, 0.03, 0.8), (4650, 0.022, 0.6), (6900, 0.016, 0.45), (9300, 0.011, 0.3))
BUTTON = Body((2100, 0.018, 1.0), (3500, 0.012, 0.4))


def seeded(name):
    return random.Random(name)
