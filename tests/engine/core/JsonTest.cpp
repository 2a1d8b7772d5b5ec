/*
 * Checks that JSON is read into, and written from, types that list their fields in Describe. Crate
 * inherits the fields of Item and adds a list of items, which covers defaults, null, inheritance
 * and nesting. ErrorOf turns a failed parse into its message, so the error tests can look for the
 * place and the reason in it.
 */
#include "engine/core/Json.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::HasSubstr;

namespace {

struct Item {
    int id = 7;
    float weight = 0;
    // The default differs from both null and an empty text, so a field that was absent can be told
    // from one that was read.
    std::optional<std::string> note = "unset";

    static void Describe(Fields<Item>& fields) {
        fields.Add("id", &Item::id).Add("weight", &Item::weight).Add("note", &Item::note);
    }
};

struct Crate : Item {
    std::vector<std::shared_ptr<Item>> items;

    static void Describe(Fields<Crate>& fields) { fields.Inherit<Item>().Add("items", &Crate::items); }
};

std::string ErrorOf(const std::string& text, JsonSource source = {}) {
    try {
        Json::Parse<Crate>(text, std::move(source));
    } catch (const JsonError& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace

TEST(Json, ReadsLenientlyAndWritesInDeclarationOrder) {
    // Names match whatever their case, unknown ones are skipped, and a null in the list stays an
    // empty entry. The inner item gives no id and keeps the default 7.
    const auto crate =
        Json::Parse<Crate>(R"({"ITEMS":[null,{"Note":null,"weight":0.1}],"new":{},"weight":3,"note":""})");
    EXPECT_EQ(Json::Write(crate),
              R"({"id":7,"weight":3.0,"note":"","items":[null,{"id":7,"weight":0.1,"note":null}]})");
}

TEST(Json, BadInputIsAnErrorThatNamesThePlace) {
    // The last text opens with a string that holds one escaped backslash. The quote after it does
    // end the string, so the brackets that follow must count as nesting.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"items":[{"id":"1"}]})", "$.items[0].id: expected a number"},
        {R"({"id":1.5})", "whole number"},
        {R"({"id":4294967296})", "out of range"},
        {R"({"id":1e300})", "out of range"},
        {R"({"items":{}})", "expected a list"},
        {"[]", "expected an object"},
        {"", "parse error"},
        {"{\"note\":\"\xFF\"}", "UTF-8"},
        {std::string(100'000, '['), "nested too deeply"},
        {R"(["\\",)" + std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [text, error] : cases) EXPECT_THAT(ErrorOf(text), HasSubstr(error));
}

TEST(Json, TheWholeTextIsReadAndWhatFollowsTheValueIsAnError) {
    using namespace std::literals;
    // The s suffix keeps what follows a NUL, where a plain literal would be cut. {"id":1} has 8
    // characters, so a NUL right behind it stands in column 9.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"id\":1}\0{\"anything\": ["s, "line 1, column 9: a NUL byte"},
        {"{\"note\":\"a\0b\"}"s, "line 1, column 11: a NUL byte"},
        {"{\"id\":1}\n\t\0\n"s, "line 2, column 2: a NUL byte"},
        {"{\"id\":1} x"s, "line 1, column 10"},
        {"{\"id\":1}\n{}"s, "line 2, column 1"},
    };
    for (const auto& [text, place] : cases) EXPECT_THAT(ErrorOf(text), HasSubstr(place)) << text;
    EXPECT_THAT(ErrorOf("{} // ours\n\0"s, {.file = "Crate.json", .authored = true}),
                HasSubstr("Crate.json: parse error at line 2, column 1: a NUL byte"));
    EXPECT_EQ(Json::Parse<Item>("{\"id\":1} \n\t\r\n").id, 1);
}

TEST(Json, BracketsInATextAreNoNesting) {
    // The leading quote is written as an escaped one. A depth count that took it for the end of
    // the string would see 200 open brackets.
    const std::string text = "\"" + std::string(200, '[');
    EXPECT_EQ(Json::Parse<std::string>(Json::Write(text)), text);
}

TEST(Json, AParseErrorDoesNotQuoteTheReply) {
    EXPECT_THAT(ErrorOf(R"({"note":"secret-token)"), testing::Not(HasSubstr("secret")));
}

TEST(Json, InvalidTextIsReplacedOnTheWayOut) {
    EXPECT_EQ(Json::Write(std::string("a\xFF\"")), "\"a\uFFFD\\\"\"");
}
