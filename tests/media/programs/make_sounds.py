#!/usr/bin/env python3
"""Writes the sound files of the media programs and the manifest that packs
them as resources:  make_sounds.py <output folder>.

Every sound is 8-bit mono at 22,050 Hz, 250 ms: its first half at +0.5, its
second at -0.5, so a capture shows whole plays as a high run then a low run."""
import json
import os
import struct
import sys

RATE = 22050
HALF = RATE // 8
SAMPLES = bytes([0xC0] * HALF + [0x40] * HALF)


def chunk(name, body):
    pad = b"\0" if len(body) % 2 else b""
    return name + struct.pack("<I", len(body)) + body + pad


def riff(*chunks):
    body = b"WAVE" + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body)) + body


FORMAT = struct.pack("<HHIIHH", 1, 1, RATE, RATE, 1, 8)
SOUNDS = {
    "plain.wav": riff(chunk(b"fmt ", FORMAT), chunk(b"data", SAMPLES)),
    # "fmt " after "data", behind a chunk of odd size and its pad byte.
    "late_format.wav": riff(chunk(b"LIST", b"odd"), chunk(b"data", SAMPLES), chunk(b"fmt ", FORMAT)),
    "raw.snd": SAMPLES,
}


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, data in SOUNDS.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
    with open(os.path.join(out, "named_wave.bin"), "wb") as f:
        f.write(b"wave" + SOUNDS["plain.wav"])
    with open(os.path.join(out, "named_mpeg.bin"), "wb") as f:
        f.write(b"MPEG" + SOUNDS["plain.wav"])
    resources = [
        {"type": "WAVE", "id": 128, "file": "plain.wav"},
        {"type": "WAVE", "id": 130, "file": "late_format.wav"},
        {"type": "SND ", "id": 129, "file": "raw.snd"},
        {"type": "MPEG", "id": 131, "file": "plain.wav"},
        {"type": 4, "name": "Chime", "file": "named_wave.bin"},
        {"type": 4, "name": "..\\Tune", "file": "named_mpeg.bin"},
    ]
    libraries = {"GetEnvironmentVariableA": "kernel32.dll", "Sleep": "kernel32.dll",
                 "mciSendStringA": "winmm.dll"}
    with open(os.path.join(out, "sounds.json"), "w") as f:
        json.dump({"resources": resources, "libraries": libraries}, f)
    # The same with the recording voice loaded as a plugin.
    voice = {"type": "QVPx", "id": 200, "text": "qvt_voice.dll"}
    with open(os.path.join(out, "sounds_voice.json"), "w") as f:
        json.dump({"resources": resources + [voice], "libraries": libraries}, f)


main()
