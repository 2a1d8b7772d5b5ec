/*
 * Holds ParseJson against the JSON library's own parser, then checks its refusals word for word.
 * What it accepts must match as a value and as written text; what it refuses arrives as a BadField
 * whose message starts with the name given as the second argument.
 */
#include <gmock/gmock.h>

#include "server/common/Field.h"

namespace Server {
namespace {

// Nested(2) is "[[]]". Sixteen levels are accepted below and seventeen refused, which pins the
// limit from both sides.
std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(ParseJson, BuildsWhatTheLibraryBuilds) {
    const std::string documents[] = {
        "null",
        R"("Dawn \u00e9 \ud83d\ude00")",
        R"({"a":[1,-2,3.5,18446744073709551615,true,false,null,{}],"b":{"c":[[]],"d":"e"},"a2":[]})",
        R"({"key":1,"key":2})",
        R"([{"x":[{"y":[1,2,{"z":{}}]}]},[],{}])",
        Nested(16),
    };
    for (const std::string& text : documents) {
        const Json built = ParseJson(text, "doc");
        EXPECT_EQ(built, Json::parse(text)) << text;
        // The library holds 3 and 3.0 to be equal, so the written text is compared too.
        EXPECT_EQ(built.dump(), Json::parse(text).dump()) << text;
    }
    // Neither check above tells a signed 3 from an unsigned one, so the kind is asked for
    // directly.
    EXPECT_TRUE(ParseJson("-3", "doc").is_number_integer());
    EXPECT_TRUE(ParseJson("3", "doc").is_number_unsigned());
}

TEST(ParseJson, RefusalsNameThePlaceAndTheCause) {
    const std::pair<std::string, std::string> cases[] = {
        {Nested(17), "doc: nested too deeply"},    {"[1,\n2,\n]", "doc: not JSON, from line 3 on"},
        {"[1e999]", "doc: a number is too large"}, {"{\"a\":1} {", "doc: not JSON, from line 1 on"},
        {"", "doc: not JSON, from line 1 on"},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_THAT([&] { ParseJson(text, "doc"); }, testing::ThrowsMessage<BadField>(testing::StrEq(complaint)))
            << text;
    }
}

}  // namespace
}  // namespace Server
