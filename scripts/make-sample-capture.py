#!/usr/bin/env python3
"""Makes the bundled GSMTAP capture from real messages of the corpus.

Usage: make-sample-capture.py CORPUS.tsv OUT.pcap OUT.tsv

Takes the first well-formed message of every (family, direction, name) of
the channels a cell carries and wraps each as the radio tools send it:
GSMTAP version 2 over UDP port 4729 in Ethernet/IPv4, one frame per radio
block. CCCH/BCCH blocks and RLC/MAC control blocks go as they are; layer-3
messages of the dedicated channels go in LAPDm I frames on an SDCCH/4
(segmented where they exceed one frame's 20 octets; SMS on SAPI 3), SACCH
messages in UI frames behind the SACCH L1 header. OUT.tsv lists, frame by
frame, what each frame carries (frame number, family, direction, name, hex);
a frame that only carries a segment has "-" as its name.
"""
import re
import struct
import sys

GSMTAP_PORT = 4729
UM = 0x01
BCCH, CCCH, AGCH, PCH, SDCCH4, PACCH, ACCH = 0x01, 0x02, 0x04, 0x05, 0x07, 0x0B, 0x80
UPLINK = 0x4000
ARFCN = 871
SDCCH_N201 = 20
FILL = 0x2B

CHANNEL_FAMILIES = ("bcch", "ccch", "rlcmac_dl", "rlcmac_ul", "dcch_dl", "dcch_ul", "sacch_dl", "sacch_ul",
                    "nas_mm", "nas_cc", "sms_cp", "ss_facility")


def gsmtap(sub_type, payload, uplink=False, timeslot=0, sub_slot=0, frame_number=0):
    arfcn = ARFCN | (UPLINK if uplink else 0)
    header = struct.pack(">BBBBHbbIBBBB", 2, 4, UM, timeslot, arfcn, -70, 20, frame_number, sub_type, 0,
                         sub_slot, 0)
    return header + bytes(payload)


def udp_frame(payload, ident):
    udp = struct.pack(">HHHH", 40000, GSMTAP_PORT, 8 + len(payload), 0) + payload
    total = 20 + len(udp)
    ip = struct.pack(">BBHHHBBH4s4s", 0x45, 0, total, ident & 0xFFFF, 0, 64, 17, 0, bytes([127, 0, 0, 1]),
                     bytes([127, 0, 0, 1]))
    checksum = sum(struct.unpack(">10H", ip))
    while checksum > 0xFFFF:
        checksum = (checksum & 0xFFFF) + (checksum >> 16)
    ip = ip[:10] + struct.pack(">H", ~checksum & 0xFFFF) + ip[12:]
    return bytes(6) + bytes([2, 0, 0, 0, 0, 1]) + b"\x08\x00" + ip + udp


def block(octets):
    return bytes(octets[:23]) + bytes([FILL] * (23 - min(len(octets), 23)))


class dedicated_link:
    """LAPDm I frames of one SAPI in both directions, with their sequence numbers."""

    def __init__(self, sapi):
        self.sapi = sapi
        self.sent = {False: 0, True: 0}

    def frames(self, message, uplink):
        address = (self.sapi << 2) | (0x02 if not uplink else 0x00) | 0x01
        segments = [message[i:i + SDCCH_N201] for i in range(0, len(message), SDCCH_N201)] or [b""]
        out = []
        for i, segment in enumerate(segments):
            ns = self.sent[uplink] % 8
            nr = self.sent[not uplink] % 8
            self.sent[uplink] += 1
            control = (nr << 5) | (ns << 1)
            more = 1 if i + 1 < len(segments) else 0
            frame = bytes([address, control, (len(segment) << 2) | (more << 1) | 1]) + bytes(segment)
            out.append(frame + bytes([FILL] * (23 - len(frame))))
        return out


def sacch_frame(message, uplink):
    # L1 header (power level, timing advance), then a UI frame. Downlink RR
    # messages start with their L2 pseudo length; uplink ones get a length
    # octet in front.
    l1 = bytes([0x05, 0x01])
    address = 0x01 if uplink else 0x03
    body = bytes(message)
    if uplink or (body[0] & 0x0F) == 6:
        body = bytes([(len(body) << 2) | 1]) + body
    frame = l1 + bytes([address, 0x03]) + body
    return frame[:23] + bytes([FILL] * (23 - min(len(frame), 23)))


def ccch_sub_type(name):
    if name.startswith("Paging Request"):
        return PCH
    if name.startswith("Immediate Assignment"):
        return AGCH
    return CCCH


def main():
    corpus, out_pcap, out_tsv = sys.argv[1:4]
    rows, seen = [], set()
    with open(corpus, encoding="utf-8") as f:
        next(f)
        for line in f:
            family, direction, name, hexed = line.rstrip("\n").split("\t")[:4]
            note = line.rstrip("\n").split("\t")[5] if line.count("\t") >= 5 else ""
            if family not in CHANNEL_FAMILIES or "malformed" in (name + note).lower():
                continue
            if "deliberately" in note.lower() or "must fail" in note.lower():
                continue
            key = (family, direction, name)
            if key in seen:
                continue
            seen.add(key)
            octets = bytes.fromhex(hexed)
            if family in ("ccch", "bcch") and octets[0] == 0x06:
                # Given without its L2 pseudo length: the note says what it is.
                found = re.search(r"pseudo length = (\d+)", note)
                if not found:
                    continue
                octets = bytes([(int(found.group(1)) << 2) | 1]) + octets[:22]
            rows.append((family, direction, name, octets))

    links = {0: dedicated_link(0), 3: dedicated_link(3)}
    frames, manifest = [], []

    def add(payload, family, direction, name, hexed):
        frames.append(payload)
        manifest.append((len(frames), family, direction, name, hexed))

    for family, direction, name, octets in rows:
        uplink = direction == "ul"
        fn = len(frames) * 51
        if family == "bcch":
            add(gsmtap(BCCH, block(octets), frame_number=fn), family, direction, name, octets.hex())
        elif family == "ccch":
            add(gsmtap(ccch_sub_type(name), block(octets), frame_number=fn), family, direction, name, octets.hex())
        elif family in ("rlcmac_dl", "rlcmac_ul"):
            add(gsmtap(PACCH, block(octets), uplink, timeslot=7, frame_number=fn), family, direction, name,
                octets.hex())
        elif family in ("sacch_dl", "sacch_ul"):
            add(gsmtap(SDCCH4 | ACCH, sacch_frame(octets, uplink), uplink, timeslot=0, sub_slot=1,
                       frame_number=fn), family, direction, name, octets.hex())
        else:
            sapi = 3 if family == "sms_cp" else 0
            pieces = links[sapi].frames(octets, uplink)
            for i, piece in enumerate(pieces):
                last = i + 1 == len(pieces)
                add(gsmtap(SDCCH4, piece, uplink, timeslot=0, sub_slot=1, frame_number=fn + i), family, direction,
                    name if last else "-", octets.hex() if last else "-")

    with open(out_pcap, "wb") as f:
        f.write(struct.pack("<IHHiIII", 0xA1B2C3D4, 2, 4, 0, 0, 65535, 1))
        start = 1797552000  # 2026-12-18 00:00:00 UTC
        for i, payload in enumerate(frames):
            frame = udp_frame(payload, i)
            usec = i * 10000
            f.write(struct.pack("<IIII", start + usec // 1000000, usec % 1000000, len(frame), len(frame)))
            f.write(frame)
    with open(out_tsv, "w", encoding="utf-8") as f:
        f.write("frame\tfamily\tdirection\tname\thex\n")
        for row in manifest:
            f.write("\t".join(str(c) for c in row) + "\n")


if __name__ == "__main__":
    main()
