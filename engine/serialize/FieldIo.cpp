/*
 * Converts numbers between JSON and float and words the errors for values that do not fit. The
 * templates in JsonRead.h call the reading functions here, which report through the ReadContext; a
 * value that cannot be written throws a GameError instead.
 */
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/Excerpt.h"
#include "engine/FormatShortest.h"
#include "engine/serialize/JsonRead.h"
#include "engine/serialize/JsonWrite.h"

namespace engine {

namespace {
const char* KindOf(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "true or false";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::number_float:
            return "a number with a fraction";
        // Signed and unsigned integers both land here; 3 and 3.5 are told apart in messages.
        default:
            return "a number";
    }
}
}  // namespace

void JsonFieldReader::FailOnUnknown(const std::vector<std::string_view>& names, std::string_view owner,
                                    std::initializer_list<std::string_view> reserved) const {
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        const std::string& key = it.key();
        bool known = false;
        for (auto name : names) known = known || name == key;
        for (auto name : reserved) known = known || name == key;
        if (!known) {
            ReadContext::Step step(context_, key);
            context_.Fail("unknown field " + Quoted(key) + " of " + std::string(owner));
        }
    }
    // All names are known but the count in RejectUnknown still differed, as when a Fields list
    // visits one name twice: 2 uses against 1 key.
    context_.Fail("a field is given twice");
}

namespace detail {

void FailKind(const Json& json, ReadContext& context, const char* expected) {
    context.Fail(std::string("expected ") + expected + ", found " + KindOf(json));
}

float ReadFloat(const Json& json, ReadContext& context) {
    if (!json.is_number()) FailKind(json, context, "a number");
    double value = json.get<double>();
    // 1e39 is a finite double but beyond float's largest value, about 3.4e38. Casting it would be
    // undefined, so the range is checked first.
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max())
        context.Fail("number out of range");
    return static_cast<float>(value);
}

Json FloatJson(float value) {
    if (!std::isfinite(value)) FailWrite("a number that is not finite");
    // Widening 0.1f directly gives 0.10000000149011612; reading back its short text gives the
    // double that prints as 0.1.
    const double shortest = std::strtod(FormatShortest(value).c_str(), nullptr);
    // Whole values become integers, so 3.0f is written as 3. The bound keeps the cast well inside
    // int64.
    if (shortest == std::floor(shortest) && std::abs(shortest) < 1e15)
        return Json(static_cast<std::int64_t>(shortest));
    return Json(shortest);
}

void FailWrite(const std::string& problem) {
    throw GameError("Cannot write " + problem);
}

}  // namespace detail
}  // namespace engine
