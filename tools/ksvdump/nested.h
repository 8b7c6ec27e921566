// Layers carried inside octets, decoded and printed under them: the RP
// message inside CP-DATA, the TPDU inside RP-DATA, the components inside a
// Facility element and an operation's argument or result inside a
// component. One table says which octets of which structure hold which
// layer; the printers of the inner structures print the layers.
#pragma once

#include <cstdint>
#include <string>

#include "codec/bits/field_sink.h"
#include "codec/bits/field_trace.h"

namespace ksvdump {

// What a sink does with a nested layer and with a reading of a leaf. Both
// apply to the leaf printed last.
class layer_target {
public:
    // The layer's fields follow until end_layer. `structure` is null and
    // `id` 65535 for a layer that is no structure of its own (a list of
    // components); `message` names the layer.
    virtual void begin_layer(const char* message, const char* structure, uint16_t id) = 0;
    virtual void end_layer() = 0;
    // A reading of the leaf's value, appended after it.
    virtual void reading(const std::string& text) = 0;
    // Where the fields printed next came from (null: nowhere known); the
    // positions in force before are returned. A layer decoded from octets
    // whose place in the message is known has positions of its own,
    // counted from the same first bit. Null changes nothing (and so tells
    // the positions in force).
    virtual const ksv::field_positions* use_positions(const ksv::field_positions* positions) = 0;

protected:
    ~layer_target() = default;
};

// print_structure with the nested layers decoded and the readings that
// need a layer's context (operation names, USSD text by its coding scheme)
// attached. False when the family of `id` has no printer.
bool print_with_layers(uint16_t id, const void* structure, ksv::field_sink& sink, layer_target& layers);

// The names TS 24.080 and TS 29.002 give to the operations, errors and
// reject problems of supplementary services; null when unassigned.
const char* ss_operation_name(uint32_t code);
const char* ss_error_name(uint32_t code);

}  // namespace ksvdump
