// The label a byte-code field shows to people, derived from its name in the
// naming table (field_names.h): the words of TS 24.008, 24.011 and 24.080 in
// their spelling, "called_party_bcd_number" -> "Called party BCD number",
// "ti_flag" -> "TI flag". The table stays the one source: the build checks
// that every label reduces back to its name (ksv::field_key), so the JSON
// keys and the C member names are the table's names.
#pragma once

#include <string>
#include <string_view>

namespace ksv::bytecode {

const std::string& field_label(std::string_view name);

}  // namespace ksv::bytecode
