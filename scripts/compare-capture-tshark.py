#!/usr/bin/env python3
"""ksvdump capture next to tshark on one capture, frame by frame.

Usage: compare-capture-tshark.py KSVDUMP CAPTURE [--check MIN_DECODED MAX_DISAGREEING] [--list]

Counts the GSM frames tshark decodes (a GSM message dissected, nothing
malformed, no dissector exception), how many of them `ksvdump capture`
decodes, and, over those both decode, the fields both show at the same
place: same bit offset from the message's first bit and same width. tshark's
place of a field is its octets and the bit pattern of its display
(".... 0110 = ..."), ours the "bits" of the JSON leaf; a field agrees when
both give the same number. Prints the figures; with --check, exits 1 when
fewer than MIN_DECODED percent of the frames decode or more than
MAX_DISAGREEING percent of the compared fields disagree (exit 77 without
tshark). --list prints the frames not decoded and the fields that disagree.
"""
import argparse
import json
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

# The protocols of GSM messages in tshark; the first of them in a frame is
# where the message starts.
GSM_PROTOCOLS = ("gsm_a.ccch", "gsm_a.bcch", "gsm_a.dtap", "gsm_a.sacch", "gsm_rlcmac", "gsm_a_ccch", "gsm_a_dtap",
                 "gsm_a_sacch")
# Their fields and those of the layers they carry; the capture's own
# layers (GSMTAP, LAPDm, IP, ...) are not compared.
# Fields whose shown number is not the one coded (an offset, a sign, a
# semi-octet order): the coded number as tshark would show it.
SHOWN_AS = {
    "gsm_a.rr.bs_pa_mfrms": lambda v: v + 2,  # multiframes, coded from 2 on
    "gsm_a.dtap.timezone": lambda v: (v & 0x07) * 10 + (v >> 4),  # quarter hours, swapped BCD, sign apart
    "gsm_old.invokeID": lambda v: v - 256 if v >= 128 else v,  # a signed INTEGER of one octet
}
SKIPPED_PREFIXES = ("_ws.", "frame.", "eth.", "ip.", "udp.", "sll.", "gsmtap.", "lapdm.", "geninfo")


def pdml_frames(capture):
    out = subprocess.run(["tshark", "-r", capture, "-T", "pdml"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         check=True).stdout
    for packet in ET.fromstring(out).iter("packet"):
        yield packet


def walk(element):
    for child in element:
        yield child
        yield from walk(child)


def number(text):
    try:
        return int(text, 0)
    except (TypeError, ValueError):
        return None


def tshark_place(field):
    """(bit offset in the data, width) of a field, from its bit pattern or octets."""
    pos, size = number(field.get("pos")), number(field.get("size"))
    if pos is None or not size:
        return None
    shown = field.get("showname") or ""
    pattern = shown.split(" = ", 1)[0].replace(" ", "") if " = " in shown else ""
    if pattern and set(pattern) <= set(".01") and len(pattern) == size * 8:
        bits = [i for i, c in enumerate(pattern) if c != "."]
        if not bits or bits[-1] - bits[0] + 1 != len(bits):
            return None
        return pos * 8 + bits[0], len(bits)
    return pos * 8, size * 8


def tshark_frame(packet):
    """Whether tshark decoded a GSM message in the frame, where it starts, its fields by place."""
    start, decoded, broken = None, False, False
    for proto in packet.iter("proto"):
        name = proto.get("name")
        if name == "_ws.malformed":
            broken = True
        if name in GSM_PROTOCOLS and start is None:
            start, decoded = number(proto.get("pos")), True
    fields, discriminator = {}, None
    for field in walk(packet):
        name = field.get("name") or ""
        if name.startswith("_ws.malformed") or name.startswith("_ws.exception"):
            broken = True
        if field.tag != "field" or not name or name.startswith(SKIPPED_PREFIXES) or start is None:
            continue
        value = number(field.get("show"))
        place = tshark_place(field)
        if value is None or place is None or place[0] < start * 8:
            continue
        if name == "gsm_a.L3_protocol_discriminator" and discriminator is None:
            discriminator = place[0] - start * 8
        fields.setdefault((place[0] - start * 8, place[1]), []).append((name, value))
    return decoded and not broken, fields, discriminator


def our_leaves(node, out):
    if isinstance(node, dict):
        if "bits" in node and "value" in node and isinstance(node["bits"], list) and len(node["bits"]) == 2:
            if isinstance(node["value"], int) and not isinstance(node["value"], bool):
                out.setdefault(tuple(node["bits"]), set()).add(node["value"])
        for value in node.values():
            our_leaves(value, out)
    elif isinstance(node, list):
        for item in node:
            our_leaves(item, out)


def compare(ksvdump, capture, listing):
    ours = {}
    run = subprocess.run([ksvdump, "capture", capture, "--json"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    for line in run.stdout.decode().splitlines():
        j = json.loads(line)
        ours[j["frame"]] = j
    frames = decoded = compared = disagreeing = 0
    for packet in pdml_frames(capture):
        number_field = packet.find("proto[@name='frame']/field[@name='frame.number']")
        frame = int(number_field.get("show"))
        ok, fields, discriminator = tshark_frame(packet)
        if not ok:
            continue
        frames += 1
        j = ours.get(frame)
        if j is None or "fields" not in j:
            if listing:
                print(f"frame {frame}: not decoded by ksvdump: {j.get('note') if j else 'no output'}")
            continue
        decoded += 1
        leaves = {}
        our_leaves(j["fields"], leaves)
        # The two may count from different octets (a length octet in front
        # of the message, or not): the protocol discriminator aligns them.
        ours_at = j["fields"].get("protocol_discriminator") if isinstance(j["fields"], dict) else None
        shift = 0
        if discriminator is not None and isinstance(ours_at, dict) and "bits" in ours_at:
            shift = ours_at["bits"][0] - discriminator
        for (offset, width), theirs in fields.items():
            place = (offset + shift, width)
            if place not in leaves:
                continue
            for name, value in theirs:
                compared += 1
                shown = {SHOWN_AS[name](v) for v in leaves[place]} if name in SHOWN_AS else leaves[place]
                if value not in shown:
                    disagreeing += 1
                    if listing:
                        print(f"frame {frame}: {name} at {list(place)}: tshark {value}, ksvdump {sorted(leaves[place])}")
    return frames, decoded, compared, disagreeing


def main():
    p = argparse.ArgumentParser()
    p.add_argument("ksvdump")
    p.add_argument("capture")
    p.add_argument("--check", nargs=2, type=float, metavar=("MIN_DECODED", "MAX_DISAGREEING"))
    p.add_argument("--list", action="store_true")
    a = p.parse_args()
    if shutil.which("tshark") is None:
        print("tshark not installed")
        return 77
    frames, decoded, compared, disagreeing = compare(a.ksvdump, a.capture, a.list)
    decoded_share = 100.0 * decoded / frames if frames else 0.0
    disagreeing_share = 100.0 * disagreeing / compared if compared else 100.0
    print(f"GSM frames tshark decodes: {frames}")
    print(f"of them decoded by ksvdump: {decoded} ({decoded_share:.1f} %)")
    print(f"fields compared: {compared}, disagreeing: {disagreeing} ({disagreeing_share:.2f} %)")
    if a.check:
        low, high = a.check
        if frames == 0 or compared == 0 or decoded_share < low or disagreeing_share > high:
            print(f"below the goal: at least {low} % decoded, at most {high} % of the fields disagreeing")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
