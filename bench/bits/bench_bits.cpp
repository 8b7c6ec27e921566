// The bit primitives in ns per field, and the floor: the least work a
// decoder of a 23-octet radio block does, 20 fields extracted into a struct.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "codec/bits/bits.h"

namespace {

constexpr size_t block_octets = 23;

std::array<uint8_t, block_octets> sample_block() {
    std::array<uint8_t, block_octets> b{};
    for (size_t i = 0; i < b.size(); ++i) b[i] = uint8_t(0x2B ^ (i * 37));
    return b;
}

// Fields of the given width at every bit offset that keeps them inside the
// block, as the CSN.1 family reads them (width known only at run time).
void bm_bits_get(benchmark::State& state) {
    const auto block = sample_block();
    const uint32_t n = uint32_t(state.range(0));
    const uint32_t last = uint32_t(block_octets * 8 - n);
    uint32_t pos = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ksv::bits_get(block.data() + pos / 8, pos % 8, n));
        pos = pos + 7 > last ? 0 : pos + 7;
    }
}
BENCHMARK(bm_bits_get)->Arg(1)->Arg(3)->Arg(8)->Arg(13)->Arg(16)->Arg(24)->Arg(32);

void bm_bits_put(benchmark::State& state) {
    auto block = sample_block();
    const uint32_t n = uint32_t(state.range(0));
    const uint32_t last = uint32_t(block_octets * 8 - n);
    uint32_t pos = 0, value = 0x9E3779B9u;
    for (auto _ : state) {
        ksv::bits_put(block.data() + pos / 8, pos % 8, n, value);
        benchmark::ClobberMemory();
        pos = pos + 7 > last ? 0 : pos + 7;
        value = value * 1664525u + 1013904223u;
    }
    benchmark::DoNotOptimize(block);
}
BENCHMARK(bm_bits_put)->Arg(1)->Arg(3)->Arg(8)->Arg(13)->Arg(16)->Arg(24)->Arg(32);

// A header walk through a bit_cursor: the whole block in mixed widths.
void bm_bit_cursor_block(benchmark::State& state) {
    const auto block = sample_block();
    static constexpr uint32_t widths[] = {2, 6, 1, 5, 3, 8, 16, 4, 4, 11, 7, 32, 1, 1, 6, 24, 13, 8, 12, 20};
    for (auto _ : state) {
        ksv::bit_cursor c;
        ksv::bit_cursor_init(&c, block.data(), 0);
        uint32_t sum = 0;
        for (uint32_t w : widths) sum += ksv::bit_cursor_read(&c, w);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 20);
}
BENCHMARK(bm_bit_cursor_block);

// The floor: 20 fields at fixed positions and widths, known at compile time
// as they are to a generated decoder, stored into a plain struct.
struct decoded_block {
    uint8_t l2_length, protocol, message_type, page_mode, dedicated;
    uint16_t channel, arfcn;
    uint8_t timeslot, hopping, tsc;
    uint32_t request_reference;
    uint8_t timing_advance, mobile_length;
    uint32_t identity;
    uint16_t starting_time;
    uint8_t rest[5];
};

struct field_at {
    uint32_t pos, width;
};
constexpr field_at layout[20] = {
    {0, 8},    {8, 8},    {16, 8},   {24, 4},   {28, 4},   {32, 10},  {42, 10},  {52, 3},   {55, 1},   {56, 3},
    {59, 24},  {83, 6},   {89, 8},   {97, 32},  {129, 15}, {144, 4},  {148, 7},  {155, 9},  {164, 12}, {176, 8},
};

template <size_t i>
uint32_t field(const uint8_t* p) {
    constexpr field_at f = layout[i];
    if constexpr (f.width + f.pos % 8 <= 8) return ksv::bits_get_8(p + f.pos / 8, f.pos % 8, f.width);
    else if constexpr (f.width <= 16) return ksv::bits_get_16(p + f.pos / 8, f.pos % 8, f.width);
    else if constexpr (f.width <= 24) return ksv::bits_get_24(p + f.pos / 8, f.pos % 8, f.width);
    else return ksv::bits_get_32(p + f.pos / 8, f.pos % 8, f.width);
}

void decode_block(const uint8_t* p, decoded_block& d) {
    d.l2_length = uint8_t(field<0>(p));
    d.protocol = uint8_t(field<1>(p));
    d.message_type = uint8_t(field<2>(p));
    d.page_mode = uint8_t(field<3>(p));
    d.dedicated = uint8_t(field<4>(p));
    d.channel = uint16_t(field<5>(p));
    d.arfcn = uint16_t(field<6>(p));
    d.timeslot = uint8_t(field<7>(p));
    d.hopping = uint8_t(field<8>(p));
    d.tsc = uint8_t(field<9>(p));
    d.request_reference = field<10>(p);
    d.timing_advance = uint8_t(field<11>(p));
    d.mobile_length = uint8_t(field<12>(p));
    d.identity = field<13>(p);
    d.starting_time = uint16_t(field<14>(p));
    d.rest[0] = uint8_t(field<15>(p));
    d.rest[1] = uint8_t(field<16>(p));
    d.rest[2] = uint8_t(field<17>(p));
    d.rest[3] = uint8_t(field<18>(p));
    d.rest[4] = uint8_t(field<19>(p));
}

void bm_floor_23_octet_block(benchmark::State& state) {
    const auto block = sample_block();
    const uint8_t* p = block.data();
    decoded_block d{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        decode_block(p, d);
        benchmark::DoNotOptimize(d);
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(bm_floor_23_octet_block);

}  // namespace
