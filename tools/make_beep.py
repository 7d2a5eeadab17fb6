"""Writes the short, soft beep that marks each step of scanning."""

import argparse
import math
import struct
import wave
from pathlib import Path

RATE = 44100
PITCH = 880
SECONDS = 0.12
ATTACK_SECONDS = 0.005
LOUDNESS = 0.6


def sample(time):
    # The tone swells from silence and dies away to it, so that neither end clicks.
    envelope = min(time / ATTACK_SECONDS, 1) * math.cos(math.pi / 2 * time / SECONDS) ** 2
    return round(32767 * LOUDNESS * envelope * math.sin(math.tau * PITCH * time))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path)
    output = parser.parse_args().output

    output.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(output), "wb") as sound:
        sound.setnchannels(1)
        sound.setsampwidth(2)
        sound.setframerate(RATE)
        sound.writeframes(b"".join(struct.pack("=h", sample(i / RATE)) for i in range(round(RATE * SECONDS))))


if __name__ == "__main__":
    main()
