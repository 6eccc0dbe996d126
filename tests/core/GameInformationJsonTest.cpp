/*
 * Pins down the text form of a saved record in both directions. Writing must give exactly the
 * expected text, and reading must take it back, fill gaps with defaults and refuse bad text
 * without touching the record it was given. Two fixed texts, one for a default record and one for
 * a record with telling values, anchor most of this, and small helpers cut a single float or name
 * out of a written record so that edge values can be checked one by one. The last tests hold the
 * reader to its nesting limit and to short error messages.
 */
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/GameInformationJson.h"

namespace {

// The bits of a float (the browser toolchain's library has no std::bit_cast).
uint32_t BitsOf(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Takes bit patterns that stand for NaN or infinity as well, so the caller has to sort those out.
// Copying the bytes is defined behaviour, where reading through a cast pointer would not be.
float FloatFromBits(uint32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Compared byte for byte, so the order of the keys and the absence of spaces count. A field added,
// renamed or moved in the record needs the same change here and in kKnownText.
const char* const kZeroText =
    R"({"isNotNameInput":false,"isNotFirstTime":false,"currentLevelState":0,"levelCount":0,"levelNumber":0,)"
    R"("isLevelRandom":false,"totalCoin":0,"totalSubs":0,"currentBedUpgradeIndex":0,"currentPcUpgradeIndex":0,)"
    R"("currentTableUpgradeIndex":0,"currentArcadeMachineUpgradeIndex":0,"currentFridgeUpgradeIndex":0,)"
    R"("pcPartsIndex":{"monitorIndex":0,"keyboardIndex":0,"mouseIndex":0,"cpuIndex":0,"webcamIndex":0,)"
    R"("headphoneIndex":0},"playerInfo":{"energyFillAmount":0,"foodFillAmount":0,"happinessFillAmount":0},)"
    R"("tutorialInfo":{"isRecordTutorialShown":false,"isEditTutorialShown":false,"isCommentTutorialShown":false,)"
    R"("isApartmentTutorialShown":false,"isOutdoorTutorialShown":false,"isPcFixTutorialShown":false,)"
    R"("isShopTutorialShown":false,"isBedTutorialShown":false,"isArcadeTutorialShown":false,)"
    R"("isFridgeTutorialShown":false,"isApartmentUpgradeAbleIndicatorShown":false,"isPcIndicatorShowing":false,)"
    R"("isBedIndicatorShowing":false,"isArcadeIndicatorShowing":false,"isFridgeIndicatorShowing":false,)"
    R"("isDoorIndicatorShowing":false,"isOutDoorIndicatorShowing":false},)"
    R"("miniGameInfo":{"isShowCommentGame":false,"gameInteractionCount":0,"currentPcFixNumber":0},"playerName":""})";

// Every field differs from its neighbours, so a swapped or misnamed key shows.
GameInformation KnownRecord() {
    GameInformation g;
    g.isNotNameInput = true;
    g.currentLevelState = LevelState::Outdoor;
    g.levelCount = 3;
    g.levelNumber = -4;
    g.isLevelRandom = true;
    // The two ends of the 32-bit range, 2147483647 and -2147483648, so a detour through a narrower
    // type or a float would show.
    g.totalCoin = std::numeric_limits<int32_t>::max();
    g.totalSubs = std::numeric_limits<int32_t>::min();
    g.currentBedUpgradeIndex = 1;
    g.currentPcUpgradeIndex = 2;
    g.currentTableUpgradeIndex = 3;
    g.currentArcadeMachineUpgradeIndex = 4;
    g.currentFridgeUpgradeIndex = 5;
    // Filled by position, 6 for monitorIndex up to 11 for headphoneIndex, so reordering the
    // members changes what this line means.
    g.pcPartsIndex = {6, 7, 8, 9, 10, 11};
    g.playerInfo = {0.5f, 0.1f, 1.0f};
    auto& t = g.tutorialInfo;
    // Every second flag is set, in the order of the written keys, so that two neighbours mixed up
    // would change the text.
    t.isRecordTutorialShown = true;
    t.isCommentTutorialShown = true;
    t.isOutdoorTutorialShown = true;
    t.isShopTutorialShown = true;
    t.isArcadeTutorialShown = true;
    t.isApartmentUpgradeAbleIndicatorShown = true;
    t.isBedIndicatorShowing = true;
    t.isFridgeIndicatorShowing = true;
    t.isOutDoorIndicatorShowing = true;
    g.miniGameInfo = {true, 12, 13};
    // Holds a letter of two bytes and two quotes: the letter must be written as it is and the
    // quotes escaped.
    g.playerName = "Zo\xC3\xAB \"Z\"";
    return g;
}

// The value 1.0f appears as 1, without a decimal point. The last piece is an ordinary literal,
// because in a raw one \xC3 would stay four characters instead of becoming one byte.
const char* const kKnownText =
    R"({"isNotNameInput":true,"isNotFirstTime":false,"currentLevelState":1,"levelCount":3,"levelNumber":-4,)"
    R"("isLevelRandom":true,"totalCoin":2147483647,"totalSubs":-2147483648,"currentBedUpgradeIndex":1,)"
    R"("currentPcUpgradeIndex":2,"currentTableUpgradeIndex":3,"currentArcadeMachineUpgradeIndex":4,)"
    R"("currentFridgeUpgradeIndex":5,"pcPartsIndex":{"monitorIndex":6,"keyboardIndex":7,"mouseIndex":8,)"
    R"("cpuIndex":9,"webcamIndex":10,"headphoneIndex":11},)"
    R"("playerInfo":{"energyFillAmount":0.5,"foodFillAmount":0.1,"happinessFillAmount":1},)"
    R"("tutorialInfo":{"isRecordTutorialShown":true,"isEditTutorialShown":false,"isCommentTutorialShown":true,)"
    R"("isApartmentTutorialShown":false,"isOutdoorTutorialShown":true,"isPcFixTutorialShown":false,)"
    R"("isShopTutorialShown":true,"isBedTutorialShown":false,"isArcadeTutorialShown":true,)"
    R"("isFridgeTutorialShown":false,"isApartmentUpgradeAbleIndicatorShown":true,"isPcIndicatorShowing":false,)"
    R"("isBedIndicatorShowing":true,"isArcadeIndicatorShowing":false,"isFridgeIndicatorShowing":true,)"
    R"("isDoorIndicatorShowing":false,"isOutDoorIndicatorShowing":true},)"
    R"("miniGameInfo":{"isShowCommentGame":true,"gameInteractionCount":12,"currentPcFixNumber":13},)"
    "\"playerName\":\"Zo\xC3\xAB \\\"Z\\\"\"}";

// A failed read is recorded with its error, and the record is returned all the same, so the
// caller's comparison still runs.
GameInformation ReadOk(std::string_view text) {
    GameInformation out;
    std::string error;
    EXPECT_TRUE(GameInformationJson::Read(text, out, error)) << error;
    return out;
}

// The text written for the first need, between its key and the next comma.
std::string WrittenFloat(float value) {
    GameInformation g;
    g.playerInfo.energyFillAmount = value;
    const std::string text = GameInformationJson::Write(g);
    const std::string key = "\"energyFillAmount\":";
    // find gives the start of the key, and adding the key's length leads to the first character of
    // the number.
    const size_t start = text.find(key) + key.size();
    return text.substr(start, text.find(',', start) - start);
}

// The JSON string written for a name, quotes included.
std::string WrittenName(const std::string& name) {
    GameInformation g;
    g.playerName = name;
    const std::string text = GameInformationJson::Write(g);
    const std::string key = "\"playerName\":";
    const size_t start = text.find(key) + key.size();
    // The name is the last key of the record, so the value runs up to the closing brace, and just
    // that one byte is dropped. Looking for the next quote instead would stop at an escaped one
    // inside the name.
    return text.substr(start, text.size() - 1 - start);
}

TEST(GameInformationJsonWrite, ZeroRecordHasTheExactTextAndReadsBackUnchanged) {
    const std::string text = GameInformationJson::Write(GameInformation{});
    EXPECT_EQ(text, kZeroText);
    // Starts out full of other values, so a field that the reader forgot to set would keep its old
    // one and show.
    GameInformation sentinel = KnownRecord();
    std::string error;
    ASSERT_TRUE(GameInformationJson::Read(text, sentinel, error)) << error;
    EXPECT_EQ(sentinel, GameInformation{});
    EXPECT_EQ(GameInformationJson::Write(sentinel), text);
}

TEST(GameInformationJsonWrite, KnownRecordHasTheExactTextAndReadsBackUnchanged) {
    const std::string text = GameInformationJson::Write(KnownRecord());
    EXPECT_EQ(text, kKnownText);
    EXPECT_EQ(ReadOk(text), KnownRecord());
}

struct FloatCase {
    float value;
    const char* text;
};

TEST(GameInformationJsonWrite, FloatsAreTheShortestTextThatReadsBackExactly) {
    const FloatCase cases[] = {
        {0.5f, "0.5"},
        {0.1f, "0.1"},
        {1.0f, "1"},
        {0.33333334f, "0.33333334"},
        {1e-8f, "1e-08"},
        {0.7f, "0.7"},
        {-0.25f, "-0.25"},
        {123456.79f, "123456.79"},
        {16777216.0f, "16777216"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {0.0f, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WrittenFloat(c.value), c.text);
        GameInformation g;
        g.playerInfo.energyFillAmount = c.value;
        // Compared as bits, since == would also accept a zero of the other sign.
        EXPECT_EQ(BitsOf(ReadOk(GameInformationJson::Write(g)).playerInfo.energyFillAmount), BitsOf(c.value));
    }
}

TEST(GameInformationJsonWrite, AnyFiniteFloatReadsBackBitForBit) {
    // The seed is fixed and the standard defines this generator's sequence, so the same patterns
    // are tried on each run and platform.
    std::mt19937 random(1234);
    for (int i = 0; i < 5000; ++i) {
        const float value = FloatFromBits(static_cast<uint32_t>(random()));
        // NaN and the infinities are written as other numbers, and -0 loses its sign, so these
        // cannot come back bit for bit. The comparison with 0 catches both zeros.
        if (!std::isfinite(value) || value == 0.0f) {
            continue;
        }
        // Only the written number matters here; a small document keeps the sweep quick.
        const std::string text = R"({"playerInfo":{"energyFillAmount":)" + WrittenFloat(value) + "}}";
        ASSERT_EQ(BitsOf(ReadOk(text).playerInfo.energyFillAmount), BitsOf(value)) << text;
    }
}

TEST(GameInformationJsonWrite, ValuesJsonCannotHoldAreWrittenAsTheNearestItCan) {
    // JSON has no NaN and no infinity. NaN has no nearest number and becomes 0, while an infinity
    // becomes the largest finite float of its own sign.
    EXPECT_EQ(WrittenFloat(std::numeric_limits<float>::quiet_NaN()), "0");
    EXPECT_EQ(WrittenFloat(std::numeric_limits<float>::infinity()), "3.4028235e+38");
    EXPECT_EQ(WrittenFloat(-std::numeric_limits<float>::infinity()), "-3.4028235e+38");
    EXPECT_EQ(WrittenFloat(-0.0f), "0");
}

struct NameCase {
    std::string name;
    std::string json;
};

TEST(GameInformationJsonWrite, NamesAreEscapedAndAlwaysValidUtf8) {
    const NameCase cases[] = {
        {"a\"b\\c/", R"("a\"b\\c/")"},
        {"\n\r\t\b\f", R"("\n\r\t\b\f")"},
        {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\x7f\""},
        {std::string("a\0b", 3), R"("a\u0000b")"},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\""},  // é € 😀
        {"a\xFF"
         "b",
         "\"a\xEF\xBF\xBD"
         "b\""},
        {"\xC3", "\"\xEF\xBF\xBD\""},                                  // cut short at the end
        {"\xF0\x9F\x98z", "\"\xEF\xBF\xBDz\""},                        // one mark for the cut-short sequence
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // overlong
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // surrogate
        {"\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // above U+10FFFF
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const std::string written = WrittenName(c.name);
        EXPECT_EQ(written, c.json);
        // A standard parser accepts what we wrote and gets the name (or its repaired form) back.
        EXPECT_EQ(nlohmann::json::parse(written).get<std::string>(),
                  nlohmann::json::parse(c.json).get<std::string>());
    }
}

TEST(GameInformationJsonRead, AcceptsAnyKeyOrderAndIgnoresUnknownKeys) {
    // The ordered type keeps keys as they were inserted; the usual one sorts them, and the
    // reversal below would be lost in dump().
    nlohmann::ordered_json known = nlohmann::ordered_json::parse(kKnownText);
    nlohmann::ordered_json reversed = nlohmann::ordered_json::object();
    // An unknown key comes first and holds an object of its own, so the reader has to pass over
    // nested content before it meets a key it knows.
    reversed["futureFeature"] = {{"x", 1}};
    std::vector<std::string> keys;
    for (const auto& item : known.items()) {
        keys.push_back(item.key());
    }
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
        reversed[*it] = known[*it];
    }
    // Unknown keys must be passed over inside a known object too, not just at the top.
    reversed["playerInfo"]["unknownNeed"] = 0.25;
    reversed["anotherUnknown"] = nullptr;
    EXPECT_EQ(ReadOk(reversed.dump()), KnownRecord());
}

TEST(GameInformationJsonRead, MissingKeysAndObjectsReadAsANewRecord) {
    EXPECT_EQ(ReadOk("{}"), GameInformation{});

    nlohmann::json text = nlohmann::json::parse(kKnownText);
    text.erase("tutorialInfo");
    text.erase("totalCoin");
    // Here the object stays and one key goes, so its neighbours must still read as true and 13.
    text["miniGameInfo"].erase("gameInteractionCount");
    GameInformation expected = KnownRecord();
    // A missing object counts as one full of defaults, so the flags that KnownRecord sets are off
    // again.
    expected.tutorialInfo = {};
    expected.totalCoin = 0;
    expected.miniGameInfo.gameInteractionCount = 0;
    EXPECT_EQ(ReadOk(text.dump()), expected);
}

struct BadTextCase {
    std::string text;
    std::string errorPart;
};

TEST(GameInformationJsonRead, RejectsBadTextNamingTheKeyAndLeavesTheRecord) {
    // The numbers sit at the edges: 2147483648 is one more than a 32-bit integer holds, and
    // -2147483649 one less. The twenty nines do not fit 64 bits either and are turned down as no
    // integer, not as out of range. 1e39 is a fine double but lies above the largest float, about
    // 3.4e38. Errors inside an object name the whole path to the key.
    const BadTextCase cases[] = {
        {"", "not valid JSON"},
        {"{\"totalCoin\":1", "not valid JSON"},
        {"{\"playerName\":\"\xFF\"}", "not valid JSON"},
        {"[]", "must be a JSON object, found array"},
        {"\"text\"", "must be a JSON object, found string"},
        {R"({"totalCoin":"5"})", "\"totalCoin\" must be an integer"},
        {R"({"totalCoin":1.5})", "\"totalCoin\" must be an integer"},
        {R"({"totalCoin":2147483648})", "\"totalCoin\" is outside the 32-bit integer range"},
        {R"({"totalSubs":-2147483649})", "\"totalSubs\" is outside the 32-bit integer range"},
        {R"({"currentLevelState":99999999999999999999})", "\"currentLevelState\" must be an integer"},
        {R"({"isNotNameInput":1})", "\"isNotNameInput\" must be true or false"},
        {R"({"playerName":null})", "\"playerName\" must be a string"},
        {R"({"playerInfo":{"foodFillAmount":"x"}})", "\"playerInfo.foodFillAmount\" must be a number"},
        {R"({"playerInfo":{"foodFillAmount":1e39}})",
         "\"playerInfo.foodFillAmount\" is outside the float range"},
        {R"({"tutorialInfo":[]})", "\"tutorialInfo\" must be an object"},
        {R"({"miniGameInfo":{"currentPcFixNumber":true}})",
         "\"miniGameInfo.currentPcFixNumber\" must be an integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Filled beforehand, so a reader that stored some fields before it met the bad one would
        // be caught by the comparison at the end.
        GameInformation record = KnownRecord();
        std::string error;
        EXPECT_FALSE(GameInformationJson::Read(c.text, record, error));
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        EXPECT_EQ(record, KnownRecord());
    }
}

// The innermost level gets no key, which keeps objects valid: Nested(3, '{') gives {"k":{"k":{}}}.
// The inner text, if given, goes into that level, and for an object it must bring its own key.
std::string Nested(int depth, char open, const std::string& inner = "") {
    const char close = open == '[' ? ']' : '}';
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += open;
        if (open == '{' && i + 1 < depth) {
            text += "\"k\":";
        }
    }
    return text + inner + std::string(static_cast<size_t>(depth), close);
}

struct NestingCase {
    const char* what;
    std::string text;
    bool reads;
};

TEST(GameInformationJsonRead, NestingIsBoundedBeforeParsing) {
    constexpr int kLimit = GameInformationJson::kMaxNesting;
    // The outer object counts as a level, so kLimit arrays under a key are one too many and kLimit
    // - 1 just fit. Brackets inside a string do not count, and the escaped quote in the last row
    // must not be taken for the string's end.
    const NestingCase cases[] = {
        {"60,000 arrays under a known key", R"({"playerName":)" + Nested(60000, '[') + "}", false},
        {"60,000 objects under a known key", R"({"playerInfo":)" + Nested(60000, '{') + "}", false},
        {"60,000 arrays under an unknown key", R"({"later":)" + Nested(60000, '[') + "}", false},
        {"60,000 open brackets and no end", R"({"playerName":)" + std::string(60000, '['), false},
        {"one level past the limit", R"({"later":)" + Nested(kLimit, '[') + "}", false},
        {"at the limit", R"({"later":)" + Nested(kLimit - 1, '[') + "}", true},
        {"brackets inside a string", R"({"playerName":"\"[[[)" + std::string(60000, '[') + "\"}", true},
    };
    for (const NestingCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameInformation record;
        std::string error;
        EXPECT_EQ(GameInformationJson::Read(c.text, record, error), c.reads) << error;
        if (!c.reads) {
            // The text without closing brackets must give this message as well and not the one for
            // invalid JSON, which shows that depth is checked before the parser sees the text.
            EXPECT_EQ(error,
                      "arrays and objects are nested more than " + std::to_string(kLimit) + " levels deep");
        }
    }
}

TEST(GameInformationJsonRead, ErrorsQuoteOnlyAnExcerptOfWhatWasFound) {
    const std::string longText(100000, 'x');
    // One item here and 100,000 from the loop make the 100001 that the message has to name.
    std::string manyItems = "[1";
    for (int i = 0; i < 100000; ++i) {
        manyItems += ",1";
    }
    manyItems += "]";
    // Arrays and objects are described by their size, a long string by its first 40 bytes and its
    // full length, and a short one is quoted whole. The last row has no closing quote, so the
    // parser's own complaint has to stay short too.
    const BadTextCase cases[] = {
        {R"({"playerName":)" + manyItems + "}",
         "\"playerName\" must be a string, found an array of 100001 items"},
        {R"({"playerInfo":{"foodFillAmount":{"a":1,"b":2}}})",
         "\"playerInfo.foodFillAmount\" must be a number, found an object of 2 keys"},
        {R"({"totalCoin":")" + longText + "\"}",
         "\"totalCoin\" must be an integer, found \"" + std::string(40, 'x') + "\"... (100000 bytes)"},
        {R"({"totalCoin":"short"})", "\"totalCoin\" must be an integer, found \"short\""},
        {R"({"playerName":")" + longText, "not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.errorPart);
        GameInformation record;
        std::string error;
        EXPECT_FALSE(GameInformationJson::Read(c.text, record, error));
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error.substr(0, 300);
        // Holds for inputs of 100,000 bytes and more, so the message must not grow with the text
        // that caused it.
        EXPECT_LT(error.size(), 300u);
    }
}

}  // namespace
