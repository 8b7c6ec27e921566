#!/usr/bin/env python3
"""Frames per second of two ksvdump builds side by side, in the same run.

    compare.py OLD_KSVDUMP NEW_KSVDUMP [--frames N] [--rounds R]

Both decode the same capture (the bundled cell.pcap's frames repeated to N
frames) in text and in JSON on one thread, output to /dev/null; the rounds
alternate between the builds so that both see the same machine. Prints the
best time of each and the change of the new build against the old.
"""
import argparse
import os
import struct
import subprocess
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(HERE, "..", "..", "tools", "ksvdump", "samples", "cell.pcap")


def make_capture(frames, path):
    whole = open(SAMPLE, "rb").read()
    records, at = [], 24
    while at + 16 <= len(whole):
        (length,) = struct.unpack_from("<I", whole, at + 8)
        records.append(whole[at:at + 16 + length])
        at += 16 + length
    with open(path, "wb") as out:
        out.write(whole[:24])
        for i in range(frames):
            r = records[i % len(records)]
            out.write(struct.pack("<II", 1797552000 + i // 100, (i % 100) * 10000) + r[8:])


def seconds(command):
    start = time.perf_counter()
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return time.perf_counter() - start


def main():
    p = argparse.ArgumentParser()
    p.add_argument("old")
    p.add_argument("new")
    p.add_argument("--frames", type=int, default=100000)
    p.add_argument("--rounds", type=int, default=5)
    a = p.parse_args()
    fd, capture = tempfile.mkstemp(suffix=".pcap")
    os.close(fd)
    try:
        make_capture(a.frames, capture)
        modes = {"text": [], "json": ["--json"]}
        best = {}
        for _ in range(a.rounds):
            for mode, flags in modes.items():
                for name, binary in (("old", a.old), ("new", a.new)):
                    s = seconds([binary, "capture", capture, "-j", "1"] + flags)
                    best[(mode, name)] = min(best.get((mode, name), s), s)
        for mode in modes:
            old, new = best[(mode, "old")], best[(mode, "new")]
            print(f"{mode:5}: old {a.frames / old:9.0f} frames/s ({old:.3f} s)  "
                  f"new {a.frames / new:9.0f} frames/s ({new:.3f} s)  rate change {100 * (old / new - 1):+.1f} %")
    finally:
        os.remove(capture)


if __name__ == "__main__":
    main()
