// A small JSON reader for the tests: the live results' JSON is read back as
// a tool would read it, and anything that is not valid JSON fails.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavalto::test {

struct JsonValue {
    enum Kind { kNull, kBool, kNumber, kString, kArray, kObject } kind = kNull;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> members;

    const JsonValue& operator[](const std::string& key) const;
    const JsonValue& operator[](size_t index) const { return items.at(index); }
    size_t size() const { return kind == kArray ? items.size() : members.size(); }
};

// The value of a whole JSON text; nullopt when it is not valid JSON.
std::optional<JsonValue> ParseJson(std::string_view text);

}  // namespace kavalto::test
