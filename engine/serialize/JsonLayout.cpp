/*
 * Writes JSON documents in the project's layout by way of a JsonText tree. The tree comes either
 * from source text, through parser events that keep the digits of fractions, or from a Json value.
 * LayOut then walks it recursively and appends to one string, choosing for each container between
 * one line and one item per line.
 */
#include "engine/serialize/JsonLayout.h"

#include <cstdint>
#include <stdexcept>

namespace engine {

namespace {

// Adds the quotes and escapes. dump throws a Json::type_error when the text is not valid UTF-8.
std::string Quoted(const std::string& text) {
    return Json(text).dump();
}

// Builds the tree from the parser's events; number_float hands over the number's own text.
class TextBuilder {
  public:
    JsonText document;

    bool null() { return Plain("null"); }
    bool boolean(bool value) { return Plain(value ? "true" : "false"); }
    bool number_integer(Json::number_integer_t value) { return Plain(std::to_string(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Plain(std::to_string(value)); }
    // The parsed double is ignored in favour of its source text, so 0.10 stays 0.10 instead of
    // becoming 0.1.
    bool number_float(Json::number_float_t, const std::string& text) { return Plain(text); }
    bool string(std::string& value) { return Plain(Quoted(value)); }
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(JsonText::Kind::Object); }
    // A key arrives before its value, so it waits in key_ until Add stores the two together.
    bool key(std::string& name) {
        key_ = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(JsonText::Kind::Array); }
    bool end_array() { return Close(); }
    // Throwing here ends the parse. The error comes as a base reference, so it is cast first to
    // let callers catch it as Json::parse_error; other kinds, such as a number too large for a
    // double, become a runtime_error.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        if (const auto* parse = dynamic_cast<const Json::parse_error*>(&error)) throw *parse;
        throw std::runtime_error(error.what());
    }

  private:
    // With no container open the value is the document itself. Otherwise it joins the innermost
    // one under the waiting key, which is then cleared so that array items get empty keys.
    JsonText& Add(JsonText value) {
        if (open_.empty()) return document = std::move(value);
        auto& items = open_.back()->items;
        items.emplace_back(std::move(key_), std::move(value));
        key_.clear();
        return items.back().second;
    }
    bool Plain(std::string text) {
        Add({JsonText::Kind::Plain, std::move(text), {}});
        return true;
    }
    bool Open(JsonText::Kind kind) {
        // Only the innermost open container grows, so the pointers held here stay valid.
        open_.push_back(&Add({kind, {}, {}}));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    std::vector<JsonText*> open_;
    std::string key_;
};

// Columns of UTF-8 text: one per character.
std::size_t Columns(const std::string& text) {
    std::size_t columns = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted: the two bytes of "é"
    // make one column.
    for (unsigned char c : text) columns += (c & 0xC0) != 0x80;
    return columns;
}

// A nested empty container is not plain either, so [[], 1] is split over lines however short it
// is.
bool HoldsOnlyPlainValues(const JsonText& value) {
    for (const auto& [key, item] : value.items)
        if (item.kind != JsonText::Kind::Plain) return false;
    return true;
}

std::string OneLine(const JsonText& value) {
    const bool object = value.kind == JsonText::Kind::Object;
    std::string line = object ? "{" : "[";
    for (std::size_t i = 0; i < value.items.size(); ++i) {
        if (i) line += ", ";
        if (object) line += Quoted(value.items[i].first) + ": ";
        line += value.items[i].second.plain;
    }
    return line + (object ? "}" : "]");
}

// `used` columns of the line are taken before the value, and a comma follows it when `comma`.
void Write(const JsonText& value, std::size_t depth, std::size_t used, bool comma, std::string& out) {
    if (value.kind == JsonText::Kind::Plain) {
        out += value.plain;
        return;
    }
    const bool object = value.kind == JsonText::Kind::Object;
    if (value.items.empty()) {
        out += object ? "{}" : "[]";
        return;
    }
    if (HoldsOnlyPlainValues(value)) {
        std::string line = OneLine(value);
        // With 10 columns used and a comma to follow, a line of 89 columns just fits in 100, and
        // one of 90 is split.
        if (used + Columns(line) + (comma ? 1 : 0) <= kJsonLayoutWidth) {
            out += line;
            return;
        }
    }
    out += object ? "{\n" : "[\n";
    const std::string indent((depth + 1) * 2, ' ');
    for (std::size_t i = 0; i < value.items.size(); ++i) {
        const bool more = i + 1 < value.items.size();
        const std::string prefix = object ? Quoted(value.items[i].first) + ": " : "";
        out += indent + prefix;
        // The child starts after the indent and its key: at depth 0 the key "a" takes 2 + 5
        // columns, so 7 are used.
        Write(value.items[i].second, depth + 1, indent.size() + Columns(prefix), more, out);
        out += more ? ",\n" : "\n";
    }
    out += std::string(depth * 2, ' ') + (object ? "}" : "]");
}

}  // namespace

JsonText ParseJsonText(std::string_view json) {
    TextBuilder builder;
    // The result needs no check, because TextBuilder::parse_error throws on bad input.
    Json::sax_parse(json, &builder);
    return std::move(builder.document);
}

JsonText ToJsonText(const Json& json) {
    if (json.is_object()) {
        JsonText text{JsonText::Kind::Object, {}, {}};
        for (auto it = json.begin(); it != json.end(); ++it)
            text.items.emplace_back(it.key(), ToJsonText(*it));
        return text;
    }
    if (json.is_array()) {
        JsonText text{JsonText::Kind::Array, {}, {}};
        for (const Json& item : json) text.items.emplace_back("", ToJsonText(item));
        return text;
    }
    // dump gives strings their quotes and escapes, and turns a number that is not finite into
    // null.
    return {JsonText::Kind::Plain, json.dump(), {}};
}

std::string LayOut(const JsonText& document) {
    std::string out;
    Write(document, 0, 0, false, out);
    return out + "\n";
}

}  // namespace engine
