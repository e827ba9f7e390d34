// The one layout of the project's JSON files: numbers and key order as written, plain arrays and
// objects on one line while they fit the width, everything else one item per line.
#include <gtest/gtest.h>

#include <string>

#include "engine/serialize/JsonLayout.h"

namespace {

std::string Formatted(const std::string& json) {
    return engine::LayOut(engine::ParseJsonText(json));
}

TEST(JsonLayoutTest, NumbersKeysAndStringsStayAsWritten) {
    const std::string laidOut =
        Formatted(R"({"speed":9.0,"fraction":0.1,"small":1e-3,"padded":1.50,"count":3,"below":-2,)"
                  R"("huge":18446744073709551615,"zeta":"x","alpha":"tab\tquote\" é","empty":""})");
    // Too long for one line, so one member per line.
    EXPECT_EQ(laidOut,
              "{\n"
              "  \"speed\": 9.0,\n"
              "  \"fraction\": 0.1,\n"
              "  \"small\": 1e-3,\n"
              "  \"padded\": 1.50,\n"
              "  \"count\": 3,\n"
              "  \"below\": -2,\n"
              "  \"huge\": 18446744073709551615,\n"
              "  \"zeta\": \"x\",\n"
              "  \"alpha\": \"tab\\tquote\\\" é\",\n"
              "  \"empty\": \"\"\n"
              "}\n");
    EXPECT_EQ(Formatted(laidOut), laidOut) << "the layout is its own fixed point";
}

TEST(JsonLayoutTest, NestedContainersGoOneItemPerLine) {
    EXPECT_EQ(
        Formatted(R"({"objects":[{"name":"A","position":[0,6,-9]},{"name":"B"}],"none":[],"nothing":{},)"
                  R"("grid":[[1,2],[3,4]],"flag":true,"gone":null})"),
        "{\n"
        "  \"objects\": [\n"
        "    {\n"
        "      \"name\": \"A\",\n"
        "      \"position\": [0, 6, -9]\n"
        "    },\n"
        "    {\"name\": \"B\"}\n"
        "  ],\n"
        "  \"none\": [],\n"
        "  \"nothing\": {},\n"
        "  \"grid\": [\n"
        "    [1, 2],\n"
        "    [3, 4]\n"
        "  ],\n"
        "  \"flag\": true,\n"
        "  \"gone\": null\n"
        "}\n");
}

// A plain array inside an object at depth 1: two spaces, the key, the array and a comma when another
// member follows must fit in 100 columns; characters are counted, not bytes.
TEST(JsonLayoutTest, APlainArrayStaysOnOneLineExactlyWhileItFitsTheWidth) {
    struct Case {
        const char* name;
        std::size_t stringLength;  // of the one string in the array
        bool followed;             // another member comes after it (a comma)
        const char* filler;        // the character the string is made of
        bool oneLine;
    };
    // "  \"k\": [\"" is 9 columns, the closing "\"]" 2: a string of 89 characters ends at column 100.
    const Case cases[] = {
        {"fits to the last column", 89, false, "a", true},
        {"one column too many", 90, false, "a", false},
        {"the comma counts", 89, true, "a", false},
        {"with its comma", 88, true, "a", true},
        {"two-byte characters count once", 89, false, "é", true},
    };
    for (const Case& c : cases) {
        std::string value;
        for (std::size_t i = 0; i < c.stringLength; ++i) value += c.filler;
        const std::string json = "{\"k\": [\"" + value + "\"]" + (c.followed ? ", \"z\": 1" : "") + "}";
        const std::string laidOut = Formatted(json);
        const bool oneLine = laidOut.find("\"k\": [\"" + value + "\"]") != std::string::npos;
        EXPECT_EQ(oneLine, c.oneLine) << c.name << "\n" << laidOut;
        if (!c.oneLine) {
            EXPECT_NE(laidOut.find("  \"k\": [\n    \"" + value + "\"\n  ]"), std::string::npos) << c.name;
        }
    }
}

TEST(JsonLayoutTest, DocumentsBuiltInCodeGetTheSameLayout) {
    engine::Json document = {{"name", "Camera"}, {"position", {0, 6.5, -9}}};
    EXPECT_EQ(engine::FormatJson(document), Formatted(R"({"name": "Camera", "position": [0, 6.5, -9]})"));
    EXPECT_EQ(engine::FormatJson(document), "{\n  \"name\": \"Camera\",\n  \"position\": [0, 6.5, -9]\n}\n");
}

TEST(JsonLayoutTest, TextThatIsNotOneJsonDocumentIsRefused) {
    for (const char* bad : {"{\"a\": [1, 2}", "", "{} {}", "[1,]"})
        EXPECT_THROW(engine::ParseJsonText(bad), engine::Json::parse_error) << bad;
}

}  // namespace
