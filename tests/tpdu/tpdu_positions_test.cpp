// Every field ksvdump prints of a TPDU carries where it lies in the TPDU,
// and the message holds the printed value there: numbers as the bits at
// that position, octets as the octets. The one field without a position is
// the user data header's length, whose octet is the first of TP-UD.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/sms_tpdu.h"
#include "codec/bits/bits.h"
#include "codec/bits/field_trace.h"
#include "tests/support/hex.h"
#include "tests/tpdu/tpdu_corpus.h"
#include "tools/ksvdump/output.h"
#include "tools/ksvdump/structures.h"

namespace ksvdump {
namespace {

using nlohmann::ordered_json;

ordered_json printed_with_positions(uint16_t id, const std::vector<uint8_t>& pdu) {
    ksv::field_positions positions;
    positions.message(pdu.data(), pdu.size());
    void* r = nullptr;
    {
        ksv::field_trace_scope scope(&positions);
        r = ksv::api::sms_unpack(id, pdu.data(), uint32_t(pdu.size()));
    }
    EXPECT_NE(r, nullptr);
    if (r == nullptr) return {};
    json_sink sink(&positions);
    sink.read_as(id);
    print_structure(id, r, sink);
    ksv::api::sms_release(id, r, true);
    return sink.document();
}

// Each leaf of the document: its path and the leaf object or value.
void leaves(const ordered_json& j, const std::string& path, std::vector<std::pair<std::string, ordered_json>>& out) {
    if (j.is_object() && !j.contains("value")) {
        for (const auto& item : j.items()) leaves(item.value(), path + "." + item.key(), out);
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) leaves(j[i], path + "[" + std::to_string(i) + "]", out);
    } else {
        out.emplace_back(path, j);
    }
}

TEST(tpdu_positions, every_field_holds_the_message_bits_at_its_position) {
    size_t checked = 0;
    for (const auto& t : ksv::test::tpdu_corpus()) {
        SCOPED_TRACE(t.hex);
        std::vector<std::pair<std::string, ordered_json>> fields;
        leaves(printed_with_positions(t.structure_id, t.octets), "fields", fields);
        ASSERT_FALSE(fields.empty());
        for (const auto& [path, leaf] : fields) {
            SCOPED_TRACE(path);
            if (path.size() > 5 && path.compare(path.size() - 5, 5, ".udhl") == 0) {
                EXPECT_FALSE(leaf.is_object() && leaf.contains("bits"));
                continue;
            }
            // Octets that did not fit the PDU were not received: no position.
            if (leaf == "") continue;
            ASSERT_TRUE(leaf.is_object() && leaf.contains("bits")) << leaf.dump();
            const uint32_t offset = leaf["bits"][0].get<uint32_t>();
            const uint32_t width = leaf["bits"][1].get<uint32_t>();
            ASSERT_LE(offset + width, 8 * t.octets.size());
            const ordered_json& v = leaf["value"];
            if (v.is_string()) {
                ASSERT_EQ(offset % 8, 0u);
                EXPECT_EQ(v.get<std::string>(), ksv::test_support::to_hex(t.octets.data() + offset / 8, width / 8));
            } else {
                ASSERT_LE(width, 8u);
                EXPECT_EQ(v.get<uint32_t>(), ksv::bits_get_8(t.octets.data() + offset / 8, offset % 8, width));
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0u);
}

}  // namespace
}  // namespace ksvdump
