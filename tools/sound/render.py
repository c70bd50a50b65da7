"""Turns songs and knocks into the game's files with FluidSynth and SoX."""

import shutil
import struct
import subprocess
from pathlib import Path

from sound import levels
from sound.knocks import RATE

SOUNDFONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
PACKAGES = ["fluidsynth", "fluid-soundfont-gm", "sox"]
GAME_RATE = 22050
PEAK_LIMIT = -1.0  # dB of full scale: room for the overshoot when the phone resamples


def install_missing():
    missing = [package for package in PACKAGES if subprocess.run(
        ["dpkg-query", "-W", "-f=${db:Status-Status}", package],
        capture_output=True, text=True).stdout != "installed"]
    if not missing:
        return
    as_root = [] if subprocess.run(["id", "-u"], capture_output=True, text=True).stdout.strip() == "0" else ["sudo"]
    subprocess.run(as_root + ["apt-get", "update", "-qq"], check=True)
    subprocess.run(as_root + ["env", "DEBIAN_FRONTEND=noninteractive", "apt-get", "install", "-y", "-qq",
                              "--no-install-recommends", *missing], check=True)


def sox(*arguments):
    # -D: no dither, so every run writes the same bytes.
    subprocess.run(["sox", "-D", "-V1", *map(str, arguments)], check=True)


def synthesise(song, path):
    """Renders a song to a stereo float file at RATE, reverb on and chorus off (chorus would drift the loop)."""
    midi = path.with_suffix(".mid")
    song.write(midi)
    subprocess.run(["fluidsynth", "-n", "-i", "-q", "-C", "0", "-R", "1", "-g", "0.5", "-r", str(RATE),
                    "-o", "synth.reverb.room-size=0.35", "-o", "synth.reverb.level=0.5",
                    "-O", "float", "-T", "wav", "-F", str(path), str(SOUNDFONT), str(midi)],
                   check=True, stdout=subprocess.DEVNULL)
    return path


def write_samples(samples, path):
    """Writes mono float samples at RATE as a stereo file that mixes with the synthesised ones."""
    raw = path.with_suffix(".f32")
    raw.write_bytes(struct.pack(f"<{len(samples)}f", *samples))
    sox("-t", "f32", "-r", RATE, "-c", 1, raw, "-e", "floating-point", path, "channels", 2)
    return path


def samples_of(path):
    """A file's samples, mixed to mono, and its rate."""
    raw = subprocess.run(["sox", path, "-t", "f32", "-c", "1", "-"], capture_output=True, check=True).stdout
    rate = int(subprocess.run(["soxi", "-r", path], capture_output=True, text=True, check=True).stdout)
    return list(struct.unpack(f"<{len(raw) // 4}f", raw)), rate


def finish(parts, path, seconds, loudness, peak_limit=PEAK_LIMIT, reverb=None, start=0.0, fade=0.05,
           measure="loudest"):
    """Mixes (file, gain) parts to mono, cuts `seconds` from `start`, and writes 16-bit at GAME_RATE
    with its `measure` ("loudest" 50 ms or whole "rms") at `loudness` dB and its peak no higher than
    `peak_limit`. Everything under 50 Hz goes: a phone's speaker cannot play it.
    A sound fades out over its last `fade` seconds; a loop (fade 0) is cut as it is."""
    work = parts[0][0].with_name(path.stem + ".mixed.wav")
    inputs = [item for file, gain in parts for item in ("-v", gain, file)]
    effects = ["remix", "-", "highpass", 50, "pad", 0, seconds + start] + (["reverb", *reverb] if reverb else [])
    # Resampled before the cut, so that a loop's two ends join without the filter's ripple.
    effects += ["rate", "-v", GAME_RATE, "trim", start, seconds]
    effects += ["fade", "q", 0.001, seconds, fade] if fade else []
    sox(*(["-m"] if len(parts) > 1 else []), *inputs, "-e", "floating-point", work, *effects)
    samples, rate = samples_of(work)
    measured = levels.figures(samples, rate)
    gain = loudness - measured[measure]
    if measured["peak"] + gain <= peak_limit:
        sox(work, "-b", 16, "-e", "signed-integer", path, "gain", f"{gain:.2f}")
    else:
        louder = levels.louder_under(samples, rate, loudness, measure, peak_limit)
        raw = work.with_suffix(".f32")
        raw.write_bytes(struct.pack(f"<{len(louder)}f", *louder))
        sox("-t", "f32", "-r", rate, "-c", 1, raw, "-b", 16, "-e", "signed-integer", path)
        raw.unlink()
    work.unlink()


def need_tools():
    for tool in ("fluidsynth", "sox"):
        if not shutil.which(tool):
            raise SystemExit(f"{tool} is missing")
    if not SOUNDFONT.exists():
        raise SystemExit(f"{SOUNDFONT} is missing")
