#!/usr/bin/env python3
"""Makes a capture of the kind phone-diagnostic tools write from a modem log.

Usage: make-phone-capture.py CORPUS.tsv OUT.pcapng OUT.tsv

Such tools read the layer-3 messages and RLC/MAC control blocks a phone's
modem sent and received and send each as GSMTAP version 2 over UDP port
4729, without the air interface's framing:

- CCCH, BCCH and PACCH blocks as GSMTAP type 1 (Um) with their sub-type and
  the uplink flag in the ARFCN, cut where their spare padding (0x2B) starts:
  blocks of 3 to 22 octets;
- the layer-3 messages of the dedicated channels (RR on SDCCH and SACCH, MM,
  CC, SS, SMS, GMM/SM) as GSMTAP type 2 with sub-type 0, no LAPDm header and
  no L2 pseudo length; some writers leave the uplink flag 0 for the mobile's
  messages, and so does every other uplink message here;
- a dedicated channel as GSMTAP type 1 with its LAPDm frames, set up twice
  on the same channel (SABM and the UA that echoes it, I frames, DISC, UA),
  with a repeated I frame, so that the second connection's first I frames
  have the N(S) of the first one's.

The file is pcapng as merging two captures makes it: two interfaces of
different link types (Ethernet for the Um frames, Linux cooked for the
type 2 frames), their packets interleaved in time. OUT.tsv lists, frame by
frame, what each frame carries (frame number, family, direction, name, hex,
what the frame is); "-" as name marks a frame that carries no message of
its own.
"""
import struct
import sys

GSMTAP_PORT = 4729
UM, ABIS = 0x01, 0x02
BCCH, CCCH, AGCH, PCH, SDCCH4, PACCH, ACCH = 0x01, 0x02, 0x04, 0x05, 0x07, 0x0B, 0x80
UPLINK = 0x4000
ARFCN = 62
FILL = 0x2B
LINK_ETHERNET, LINK_LINUX_SLL = 1, 113

TYPE2_FAMILIES = ("dcch_dl", "dcch_ul", "sacch_dl", "sacch_ul", "nas_mm", "nas_cc", "nas_gmm", "nas_sm", "sms_cp",
                  "ss_facility")
# System information types a modem log also hands over as layer-3 messages.
SI_WITHOUT_PSEUDO_LENGTH = ("System Information Type 1", "System Information Type 2", "System Information Type 3",
                            "System Information Type 4", "System Information Type 13")


def gsmtap(gsmtap_type, sub_type, payload, uplink=False, timeslot=0, sub_slot=0, frame_number=0):
    arfcn = ARFCN | (UPLINK if uplink else 0)
    header = struct.pack(">BBBBHbbIBBBB", 2, 4, gsmtap_type, timeslot, arfcn, -60, 25, frame_number, sub_type, 0,
                         sub_slot, 0)
    return header + bytes(payload)


def ipv4_udp(payload, ident):
    udp = struct.pack(">HHHH", 47000, GSMTAP_PORT, 8 + len(payload), 0) + payload
    total = 20 + len(udp)
    ip = struct.pack(">BBHHHBBH4s4s", 0x45, 0, total, ident & 0xFFFF, 0, 64, 17, 0, bytes([127, 0, 0, 1]),
                     bytes([127, 0, 0, 1]))
    checksum = sum(struct.unpack(">10H", ip))
    while checksum > 0xFFFF:
        checksum = (checksum & 0xFFFF) + (checksum >> 16)
    return ip[:10] + struct.pack(">H", ~checksum & 0xFFFF) + ip[12:] + udp


def ethernet(payload, ident):
    return bytes(6) + bytes([2, 0, 0, 0, 0, 1]) + b"\x08\x00" + ipv4_udp(payload, ident)


def linux_cooked(payload, ident):
    # Sent by this host (packet type 4), loopback (ARPHRD 772), no address.
    return struct.pack(">HHH8sH", 4, 772, 0, bytes(8), 0x0800) + ipv4_udp(payload, ident)


def unpadded(octets):
    """The block as a modem log has it: without the spare padding at its end."""
    end = len(octets)
    while end > 3 and octets[end - 1] == FILL:
        end -= 1
    return bytes(octets[:end])


def without_pseudo_length(octets):
    """A downlink RR message given with its L2 pseudo length, without it."""
    if len(octets) >= 2 and octets[0] & 3 == 1 and octets[1] & 0x0F == 6:
        return unpadded(octets[1:])
    return bytes(octets)


def ccch_sub_type(name):
    if name.startswith("Paging Request"):
        return PCH
    if name.startswith("Immediate Assignment"):
        return AGCH
    return CCCH


def lapdm(sapi, uplink, control, info=b"", more=False):
    # The mobile's commands and the network's responses have C/R 0.
    command = control in (0x3F, 0x53) or (control & 1) == 0
    cr = 1 if command != uplink else 0
    address = (sapi << 2) | (cr << 1) | 1
    frame = bytes([address, control, (len(info) << 2) | (2 if more else 0) | 1]) + bytes(info)
    return frame + bytes([FILL] * (23 - len(frame)))


def i_control(ns, nr):
    return (nr << 5) | (ns << 1)


def main():
    corpus, out_pcapng, out_tsv = sys.argv[1:4]
    rows, seen = [], set()
    with open(corpus, encoding="utf-8") as f:
        next(f)
        for line in f:
            cells = line.rstrip("\n").split("\t")
            family, direction, name, hexed = cells[:4]
            note = cells[5] if len(cells) > 5 else ""
            refused = ("malformed", "deliberately", "must fail", "invalid")
            if any(word in (name + " " + note).lower() for word in refused):
                continue
            if hexed in seen:
                continue
            seen.add(hexed)
            rows.append((family, direction, name, bytes.fromhex(hexed)))

    frames, manifest = [], []

    def add(interface, payload, family, direction, name, octets, what):
        frames.append((interface, payload))
        manifest.append((len(frames), family, direction, name, octets.hex() if octets else "-", what))

    fn = 1000
    given_as_layer3 = set()
    uplink_turn = 0
    for family, direction, name, octets in rows:
        uplink = direction == "ul"
        fn += 51
        if family == "bcch":
            if octets[1] != 0x06:
                continue
            block = unpadded(octets)
            add(0, gsmtap(UM, BCCH, block, frame_number=fn), family, direction, name, block, "um short block")
            if name in SI_WITHOUT_PSEUDO_LENGTH and name not in given_as_layer3:
                given_as_layer3.add(name)
                message = without_pseudo_length(octets)
                add(1, gsmtap(ABIS, 0, message, frame_number=fn), family, direction, name, message, "layer 3")
        elif family == "ccch":
            if octets[1] != 0x06:
                continue
            block = unpadded(octets)
            add(0, gsmtap(UM, ccch_sub_type(name), block, frame_number=fn), family, direction, name, block,
                "um short block")
        elif family in ("rlcmac_dl", "rlcmac_ul"):
            block = unpadded(octets)
            add(0, gsmtap(UM, PACCH, block, uplink, timeslot=3, frame_number=fn), family, direction, name, block,
                "um short block")
        elif family in TYPE2_FAMILIES:
            message = without_pseudo_length(octets) if family == "sacch_dl" else bytes(octets)
            flag = uplink
            if uplink:
                # Every other uplink message with the flag left 0.
                flag = uplink_turn % 2 == 0
                uplink_turn += 1
            add(1, gsmtap(ABIS, 0, message, flag, frame_number=fn), family, direction, name, message,
                "layer 3" + ("" if flag == uplink else ", uplink flag 0"))

    # One SDCCH/4 set up twice, with LAPDm. The first message of each
    # connection rides in the SABM and comes back in the network's UA.
    connections = [
        (bytes.fromhex("052401035058a605f45a42e404c1"), "nas_mm", "CM Service Request",
         [(False, bytes.fromhex("063505"), "dcch_dl", "Ciphering Mode Command"),
          (True, bytes.fromhex("063217094332244332244372f5"), "dcch_ul", "Ciphering Mode Complete"),
          (False, bytes.fromhex("060d00"), "dcch_dl", "Channel Release")]),
        (bytes.fromhex("06270003505886041a325476"), "dcch_ul", "Paging Response",
         [(False, bytes.fromhex("063505"), "dcch_dl", "Ciphering Mode Command"),
          (True, bytes.fromhex("0632"), "dcch_ul", "Ciphering Mode Complete"),
          (False, bytes.fromhex("060d00"), "dcch_dl", "Channel Release")]),
    ]
    for first, first_family, first_name, exchange in connections:
        fn += 51

        def um(frame, uplink):
            return gsmtap(UM, SDCCH4, frame, uplink, timeslot=0, sub_slot=2, frame_number=fn)

        add(0, um(lapdm(0, True, 0x3F, first), True), first_family, "ul", first_name, first, "lapdm SABM")
        add(0, um(lapdm(0, False, 0x73, first), False), first_family, "ul", first_name, first, "lapdm UA echo")
        sent = {False: 0, True: 0}
        for uplink, message, family, name in exchange:
            control = i_control(sent[uplink] % 8, sent[not uplink] % 8)
            sent[uplink] += 1
            frame = lapdm(0, uplink, control, message)
            add(0, um(frame, uplink), family, "ul" if uplink else "dl", name, message, "lapdm I")
            if family == "dcch_dl" and name == "Ciphering Mode Command":
                # Not acknowledged in time: the network sends it again.
                add(0, um(frame, uplink), family, "dl", name, message, "lapdm I repeated")
        add(0, um(lapdm(0, True, 0x53), True), "-", "ul", "-", b"", "lapdm DISC")
        add(0, um(lapdm(0, False, 0x73), False), "-", "dl", "-", b"", "lapdm UA")

    with open(out_pcapng, "wb") as f:
        def block(kind, body):
            body += bytes((4 - len(body) % 4) % 4)
            f.write(struct.pack("<II", kind, 12 + len(body)) + body + struct.pack("<I", 12 + len(body)))

        block(0x0A0D0D0A, struct.pack("<IHHq", 0x1A2B3C4D, 1, 0, -1))
        block(1, struct.pack("<HHI", LINK_ETHERNET, 0, 262144))
        block(1, struct.pack("<HHI", LINK_LINUX_SLL, 0, 262144))
        start = 1797552000 * 1000000  # 2026-12-18 00:00:00 UTC, in microseconds
        for i, (interface, payload) in enumerate(frames):
            frame = ethernet(payload, i) if interface == 0 else linux_cooked(payload, i)
            t = start + i * 20000
            block(6, struct.pack("<IIIII", interface, t >> 32, t & 0xFFFFFFFF, len(frame), len(frame)) + frame)
    with open(out_tsv, "w", encoding="utf-8") as f:
        f.write("frame\tfamily\tdirection\tname\thex\tframe kind\n")
        for row in manifest:
            f.write("\t".join(str(c) for c in row) + "\n")

if __name__ == "__main__":
    main()
