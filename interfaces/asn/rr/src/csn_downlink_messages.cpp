// The wire syntax of the downlink control messages, one description each,
// and their codec records.
#include "interfaces/asn/rr/src/csn_downlink_messages.h"

#include "interfaces/asn/rr/src/csn_message_group.h"

namespace ksv::csn {

namespace {
// Each entry is a bit pattern and its width, and the position in the array is the index that
// choice hands to its callback. For a single bit the two coincide: 0 gives index 0, 1 gives index
// 1.
constexpr csn_code bit_codes[] = {{0, 1}, {1, 1}};
// A prefix code, so the bits can be read one at a time: 0 stops at index 0, 10 at index 1, 110 at
// index 2. The pattern 111 has no entry here; it is the fixed prefix of the queueing notification.
constexpr csn_code polling_address_codes[] = {{0b0, 1}, {0b10, 2}, {0b110, 3}};
}  // namespace

// The calls stand in wire order, and that order is the syntax: moving one changes the format. The
// operation is a template parameter, so the same text serves whatever Op is applied to the struct.
// Here the head is followed by a fixed 1 and one octet.
template <class Op>
void describe(Op& op, packet_pdch_release& s) {
    describe_downlink_head(op, s);
    op.fixed(1, 1);
    op.field("TIMESLOTS_AVAILABLE", s.timeslots_available, 8);
    op.padding();
}

// The reference is at a fixed place behind the three 1 bits, so no addressing word is stored.
template <class Op>
void describe(Op& op, packet_queueing_notification& s) {
    describe_downlink_head(op, s);
    op.fixed(0b111, 3);
    op.structure("Packet Request Reference", s.request_reference);
    op.field("TQI", s.tqi, 16);
    op.padding();
}

// After the TFI come 1 + 1 + 4 bits, so the cause ranges from 0 to 15. The two release bits are
// independent of each other.
template <class Op>
void describe(Op& op, packet_tbf_release& s) {
    describe_downlink_head(op, s);
    op.fixed(0, 1);
    op.structure("Global TFI", s.tfi);
    op.field("UPLINK_RELEASE", s.uplink_release, 1);
    op.field("DOWNLINK_RELEASE", s.downlink_release, 1);
    op.field("TBF_RELEASE_CAUSE", s.tbf_release_cause, 4);
    op.padding();
}

template <class Op>
void describe(Op& op, wait_indication& s) {
    op.field("WAIT_INDICATION", s.wait_indication, 8);
    op.field("WAIT_INDICATION_SIZE", s.wait_indication_size, 1);
}

// The index decides which union member is touched, so the member described is the one that kind
// names.
template <class Op>
void describe(Op& op, reject_address& s) {
    op.choice("KIND", s.kind, bit_codes, [&](uint32_t i) {
        if (i == 0) op.structure("Packet Request Reference", s.address.request_reference);
        else op.structure("Global TFI", s.address.tfi);
    });
}

// Choices nest here. The bits 1, 1 and then a TFI give id 1 and kind 1, while a single 0 is
// followed at once by the 32-bit TLLI. The optional wait applies to either form.
template <class Op>
void describe(Op& op, reject_struct& s) {
    op.choice("REJECT_ID", s.id, bit_codes, [&](uint32_t i) {
        if (i == 0) op.field("TLLI", s.reject_id.tlli, 32);
        else op.structure("Address", s.reject_id.address);
    });
    op.optional("WAIT_PRESENT", s.wait_present, [&] { op.structure("Wait", s.wait); });
}

// The widths bound the values: the extension is 0 to 15 and each RB id 0 to 31. The ids are plain
// octets with no description of their own, so the callback names the field itself.
template <class Op>
void describe(Op& op, iu_mode_reject& s) {
    op.field("G_RNTI_EXTENSION", s.g_rnti_extension, 4);
    op.list("RB Ids", s.rb_id_count, s.rb_ids, [&](uint8_t& id) { op.field("RB_ID", id, 5); });
}

// The padding is described here, at the innermost level, because the additions are the last thing
// in the message. A new field must go before it. The PFI lists are written out in place, since
// agb_mode_reject is only another name for a list of octets.
template <class Op>
void describe(Op& op, access_reject_release_5& s) {
    op.list("Iu Mode Rejects", s.iu_mode_rejects.count, s.iu_mode_rejects.items, [&](iu_mode_reject& r) { describe(op, r); });
    op.additions("RELEASE_6", s.release_6, s.additions.earlier_release.count, s.additions.earlier_release.data, [&] {
        auto& rejects = s.additions.agb_mode_rejects;
        op.list("AGB Mode Rejects", rejects.count, rejects.items, [&](agb_mode_reject& r) {
            op.list("Pfis", r.count, r.items, [&](uint8_t& pfi) { op.field("PFI", pfi, 7); });
        });
    });
    op.padding();
}

// The message may end before either part, and each has its own flag word to record that. An old,
// short reject thus differs from one that carries an empty list.
template <class Op>
void describe(Op& op, access_reject_rest& s) {
    op.truncation(s.rejects_present, [&] {
        op.list("Additional Rejects", s.additional_rejects.count, s.additional_rejects.items, [&](reject_struct& r) { describe(op, r); });
    });
    op.truncation(s.additions_present, [&] {
        op.additions("RELEASE_5", s.release_5, s.additions.earlier_release.count, s.additions.earlier_release.data,
                     [&] { op.structure("Release 5 Additions", s.additions.release_5); });
    });
}

// Has no padding call of its own: the end of the block is handled in the additions that rest leads
// to.
template <class Op>
void describe(Op& op, packet_access_reject& s) {
    describe_downlink_head(op, s);
    op.structure("Reject", s.reject);
    op.structure("Rest", s.rest);
}

// Its padding closes the whole polling request, which is why the message description below ends
// without any.
template <class Op>
void describe(Op& op, polling_request_release_5& s) {
    op.optional("G_RNTI_EXTENSION_PRESENT", s.g_rnti_extension_present,
                [&] { op.field("G_RNTI_EXTENSION", s.g_rnti_extension, 4); });
    op.padding();
}

// The three address forms differ in length, so the position of TYPE_OF_ACK depends on the index
// chosen; the callback has to consume exactly the form that was selected.
template <class Op>
void describe(Op& op, packet_polling_request& s) {
    describe_downlink_head(op, s);
    op.choice("ADDRESSING", s.addressing, polling_address_codes, [&](uint32_t i) {
        if (i == 0) op.structure("Global TFI", s.address.tfi);
        else if (i == 1) op.field("TLLI", s.address.tlli, 32);
        else op.field("TQI", s.address.tqi, 16);
    });
    op.field("TYPE_OF_ACK", s.type_of_ack, 1);
    op.additions("RELEASE_5", s.release_5, s.additions.earlier_release.count, s.additions.earlier_release.data,
                 [&] { op.structure("Release 5 Additions", s.additions.release_5); });
}

// The levels go through inline_bits and not field because they are stored left-aligned in the
// array of the struct: the four bits 0101 become 0x50, not 0x05.
template <class Op>
void describe(Op& op, packet_downlink_dummy_control_block& s) {
    describe_downlink_head(op, s);
    op.optional("PERSISTENCE_LEVEL_PRESENT", s.persistence_level_present,
                [&] { op.inline_bits("PERSISTENCE_LEVEL", s.persistence_level, 4); });
    op.padding();
}

// Each record ties a struct to its failure code, number and name. The number does not follow from
// the message type: PDCH Release is type 35 but 18132 here. A new message needs its own entry to
// be part of the group.
const csn_codec downlink_control_codecs[] = {
    csn_downlink_codec<packet_access_reject, packet_access_reject_failure>(18100, "Packet Access Reject"),
    csn_downlink_codec<packet_queueing_notification, packet_queueing_notification_failure>(
        18101, "Packet Queueing Notification"),
    csn_downlink_codec<packet_tbf_release, packet_tbf_release_failure>(18105, "Packet TBF Release"),
    csn_downlink_codec<packet_downlink_dummy_control_block, packet_downlink_dummy_control_block_failure>(
        18127, "Packet Downlink Dummy Control Block"),
    csn_downlink_codec<packet_pdch_release, packet_pdch_release_failure>(18132, "Packet PDCH Release"),
    csn_downlink_codec<packet_polling_request, packet_polling_request_failure>(18133, "Packet Polling Request"),
};
// The count is derived from the array, now 6, so an added record is included without a second
// edit.
const csn_codec_group downlink_control_group = {downlink_control_codecs,
                                                sizeof(downlink_control_codecs) / sizeof(downlink_control_codecs[0])};

}  // namespace ksv::csn
