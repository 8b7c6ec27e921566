// The JSON that ksvdump's printer writes, read back as a field_source for
// the builders of the radio resource and CSN.1 families: keys as the
// printer makes them from the names (a name repeated in one object taken
// as "name", then "name_2"), leaves as their value or an annotated leaf
// object. What does not fit is a usage_error naming the member's path; a
// member that no field takes is refused when its object is closed.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "codec/bits/field_source.h"

namespace ksvdump {

class json_source final : public ksv::field_source {
public:
    // `root` is the object of fields, `path` how messages name it.
    json_source(const nlohmann::json& root, std::string path);

    bool begin_group(const char* name) override;
    void end_group() override;
    uint32_t begin_list(const char* name) override;
    bool begin_item(uint32_t index) override;
    void end_item() override;
    uint32_t item_value(uint32_t index, uint32_t width_bits) override;
    void end_list() override;
    uint32_t value(const char* name, uint32_t width_bits) override;
    const uint8_t* octets(const char* name, size_t* count) override;
    bool has(const char* name) override;
    void refuse(const char* name, ksv::source_refusal why, uint32_t given, uint32_t limit) override;

    // Closes every open object, refusing members no field took.
    void finish();

private:
    struct frame {
        const nlohmann::json* object;
        std::vector<std::string> taken;
        std::string where;
    };
    struct open_list {
        const nlohmann::json* items;
        std::string where;
    };

    std::string key_for(const char* name) const;
    std::string where(const std::string& key) const;
    const nlohmann::json* take(const char* name, std::string* at);
    void close();
    static uint32_t number(const nlohmann::json& v, uint32_t width_bits, const std::string& at);

    std::vector<frame> frames_;
    std::vector<open_list> lists_;
    std::vector<uint8_t> buffer_;
};

}  // namespace ksvdump
