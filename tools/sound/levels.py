"""How loud mono samples are, and how to make them louder without passing a peak."""

import math
import struct
import wave

WINDOW = 0.05  # seconds over which "loudest" is measured


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-6))


def read_wav16(path):
    """The first channel of a 16-bit file as samples in [-1, 1], and its rate."""
    with wave.open(str(path)) as file:
        if file.getsampwidth() != 2:
            raise ValueError(f"{path} is not 16-bit")
        channels, rate = file.getnchannels(), file.getframerate()
        frames = file.readframes(file.getnframes())
    samples = struct.unpack(f"<{len(frames) // 2}h", frames)[::channels]
    return [sample / 32768 for sample in samples], rate


def figures(samples, rate):
    """Peak, whole RMS and the RMS of the loudest 50 ms, in dB of full scale."""
    squares = [sample * sample for sample in samples]
    return {"peak": decibels(max(map(abs, samples), default=0)),
            "rms": decibels(math.sqrt(sum(squares) / max(1, len(squares)))),
            "loudest": decibels(math.sqrt(loudest_mean(squares, rate)))}


def loudest_mean(squares, rate):
    # Windows a fifth of their width apart, the last one too: it holds most of a short click.
    width, hop = max(1, int(WINDOW * rate)), max(1, int(WINDOW * rate / 5))
    sums = [0.0]
    for square in squares:
        sums.append(sums[-1] + square)
    starts = range(0, max(1, len(squares) - width + 1), hop)
    return max((sums[min(start + width, len(squares))] - sums[start]) / width for start in starts)


def rounded(samples, ceiling, knee=0.85):
    """`samples` with what rises past `knee` of the `ceiling` bent smoothly under it."""
    bend = knee * ceiling
    room = ceiling - bend
    return [sample if abs(sample) <= bend else
            math.copysign(bend + room * math.tanh((abs(sample) - bend) / room), sample) for sample in samples]


def louder_under(samples, rate, loudness, measure, peak_limit, steps=20):
    """`samples` brought to `loudness` dB by their `measure`, their tops rounded off to stay under
    `peak_limit` dB. A knock's loudest 50 ms is mostly its first few milliseconds, so a plain gain
    stops at the peak well short of the aim. Bending the top few dB of those milliseconds reaches it
    and keeps the ring and the room in proportion; a limiter would have to lift them far more."""
    ceiling = 10 ** (peak_limit / 20)
    gain = ceiling / max(map(abs, samples))
    for _ in range(steps):
        result = rounded([gain * sample for sample in samples], ceiling)
        miss = loudness - figures(result, rate)[measure]
        if abs(miss) < 0.02:
            break
        gain *= 10 ** (miss / 20)
    return result
