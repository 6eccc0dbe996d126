/*
 * Checks that GameInformationCheck::Read refuses JSON nested past a fixed depth and keeps its
 * error messages short, however deep the text or long its keys.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameInformationCheck.h"

namespace {

// Wraps the number 1 in depth objects: Nested(2, "x") gives {"x":{"x":1}}. The key goes in
// unescaped.
std::string Nested(size_t depth, const std::string& key) {
    std::string text;
    for (size_t i = 0; i < depth; ++i) {
        text += "{\"" + key + "\":";
    }
    text += "1";
    text += std::string(depth, '}');
    return text;
}

TEST(GameInformationCheck, DepthIsBoundedWithoutTheCallStack) {
    GameInformation record;
    std::string error;
    EXPECT_TRUE(GameInformationCheck::Read(Nested(GameInformationCheck::kMaxDepth, "x"), record, error))
        << error;
    EXPECT_FALSE(GameInformationCheck::Read(Nested(GameInformationCheck::kMaxDepth + 1, "x"), record, error));
    EXPECT_NE(error.find("nested more than"), std::string::npos) << error;

    const std::string deep = "{\"playerInfo\":" + std::string(60000, '[') + std::string(60000, ']') + "}";
    EXPECT_FALSE(GameInformationCheck::Read(deep, record, error));
    // The message names the place by its path, with an index for each array entered.
    EXPECT_NE(error.find("\"playerInfo[0][0]"), std::string::npos) << error.substr(0, 200);
}

TEST(GameInformationCheck, MessagesStayShortWhateverTheKeys) {
    const std::string longKey(5000, 'k');
    // Three errors that could quote the 5,000-byte key: nesting one level too deep, the same key
    // twice, and a value that is not JSON.
    for (const std::string& text : {Nested(GameInformationCheck::kMaxDepth + 1, longKey),
                                    "{\"" + longKey + "\":1,\"" + longKey + "\":2}",
                                    "{\"" + longKey + "\":" + std::string(5000, '@') + "}"}) {
        GameInformation record;
        std::string error;
        EXPECT_FALSE(GameInformationCheck::Read(text, record, error));
        EXPECT_LT(error.size(), 300u) << error;
    }
}

}  // namespace
