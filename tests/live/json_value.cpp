/*
 * Parses JSON by recursive descent. Reader walks a string_view with one index, and Value picks a
 * parser from the next character. Array and Object call Value for each element, so every nested
 * value lands in the field that matches its kind. ParseJson accepts a text only when one value is
 * followed by nothing but whitespace, and lookups of absent keys give a shared null value.
 */
#include "json_value.h"

#include <cstdlib>

namespace kavalto::test {
namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : s_(text) {}

    bool Value(JsonValue& v) {
        Blanks();
        if (at_ >= s_.size()) return false;
        const char c = s_[at_];
        if (c == '{') return Object(v);
        if (c == '[') return Array(v);
        if (c == '"') {
            v.kind = JsonValue::kString;
            return String(v.text);
        }
        if (Word("true")) {
            v.kind = JsonValue::kBool;
            v.boolean = true;
            return true;
        }
        if (Word("false")) {
            v.kind = JsonValue::kBool;
            return true;
        }
        // A null leaves v at its default kind, kNull.
        if (Word("null")) return true;
        return Number(v);
    }
    bool AtEnd() {
        Blanks();
        return at_ == s_.size();
    }

private:
    void Blanks() {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\r' || s_[at_] == '\t')) ++at_;
    }
    bool Word(std::string_view w) {
        if (s_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }
    bool Number(JsonValue& v) {
        // Takes as many characters as strtod accepts from a copy of the next 40 at most. When none
        // are consumed the value fails, which is also how an unknown word or stray character is
        // rejected.
        const std::string rest(s_.substr(at_, 40));
        char* end = nullptr;
        v.number = std::strtod(rest.c_str(), &end);
        if (end == rest.c_str()) return false;
        at_ += static_cast<size_t>(end - rest.c_str());
        v.kind = JsonValue::kNumber;
        return true;
    }
    bool String(std::string& out) {
        ++at_;
        while (at_ < s_.size()) {
            const char c = s_[at_++];
            if (c == '"') return true;
            // Raw control characters below 0x20 must be escaped inside a string.
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= s_.size()) return false;
            const char e = s_[at_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'u': {
                    if (at_ + 4 > s_.size()) return false;
                    const unsigned code = static_cast<unsigned>(std::strtoul(std::string(s_.substr(at_, 4)).c_str(), nullptr, 16));
                    at_ += 4;
                    if (code < 0x80) {
                        out += static_cast<char>(code);
                    } else if (code < 0x800) {
                        out += static_cast<char>(0xC0 | (code >> 6));
                        out += static_cast<char>(0x80 | (code & 0x3F));
                    } else {
                        out += static_cast<char>(0xE0 | (code >> 12));
                        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                        out += static_cast<char>(0x80 | (code & 0x3F));
                    }
                    break;
                }
                default: return false;
            }
        }
        return false;
    }
    bool Array(JsonValue& v) {
        v.kind = JsonValue::kArray;
        ++at_;
        Blanks();
        // After the empty case, each element must be followed by a comma or the bracket, so a
        // trailing comma fails when Value meets the bracket.
        if (at_ < s_.size() && s_[at_] == ']') {
            ++at_;
            return true;
        }
        for (;;) {
            JsonValue item;
            if (!Value(item)) return false;
            v.items.push_back(std::move(item));
            Blanks();
            if (at_ >= s_.size()) return false;
            if (s_[at_] == ']') {
                ++at_;
                return true;
            }
            if (s_[at_++] != ',') return false;
        }
    }
    bool Object(JsonValue& v) {
        v.kind = JsonValue::kObject;
        ++at_;
        Blanks();
        if (at_ < s_.size() && s_[at_] == '}') {
            ++at_;
            return true;
        }
        for (;;) {
            Blanks();
            std::string key;
            // Keys must be strings, and each value is parsed straight into the map entry for its
            // key.
            if (at_ >= s_.size() || s_[at_] != '"' || !String(key)) return false;
            Blanks();
            if (at_ >= s_.size() || s_[at_++] != ':') return false;
            if (!Value(v.members[key])) return false;
            Blanks();
            if (at_ >= s_.size()) return false;
            if (s_[at_] == '}') {
                ++at_;
                return true;
            }
            if (s_[at_++] != ',') return false;
        }
    }

    std::string_view s_;
    size_t at_ = 0;
};

}  // namespace

const JsonValue& JsonValue::operator[](const std::string& key) const {
    // Missing keys, and any key asked of a non-object, give one static null value, so chains such
    // as ["result"]["value"] never throw; the index operator uses at() and does throw.
    static const JsonValue kMissing;
    const auto it = members.find(key);
    return it == members.end() ? kMissing : it->second;
}

std::optional<JsonValue> ParseJson(std::string_view text) {
    Reader reader(text);
    JsonValue value;
    if (!reader.Value(value) || !reader.AtEnd()) return std::nullopt;
    return value;
}

}  // namespace kavalto::test
