#include <string>

#include <gtest/gtest.h>

#include "core/DataDecryptor.h"
#include "core/DataEncryptor.h"

namespace {

// Made with the openssl command line, independently of our code:
//   printf '<plain>' | openssl enc -des-ede -K $(printf '<key>' | md5sum | cut -d' ' -f1) -nosalt | base64
//   -w0
struct Vector {
    std::string key;
    std::string plain;
    std::string cipher;
};

const Vector kVectors[] = {
    {"secret", R"({"totalCoin":10})",
     "rckXMzhUhjNwWOk9KsgcERVoM3rgd6km"},  // two blocks, padding fills a third
    {"", "a", "1mSWjk2LV80="},
    {"\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87-\xF0\x9F\x94\x91", "Zo\xC3\xAB likes \"coins\" & naps.",
     "FGJm8sd9PqOPnl48iJiYMzfyquLrNC4R3S/3T+UsXEo="},  // UTF-8 key and text
    {"secret", "", "FWgzeuB3qSY="},
};

TEST(DataCipher, MatchesTheOpensslCommandLine) {
    for (const auto& v : kVectors) {
        SCOPED_TRACE(v.cipher);
        EXPECT_EQ(DataEncryptor::Encrypt(v.plain, v.key), v.cipher);
        // Starts with other text, so a Decrypt that returned true without writing would be
        // noticed.
        std::string plain = "untouched";
        std::string error;
        ASSERT_TRUE(DataDecryptor::Decrypt(v.cipher, v.key, plain, error)) << error;
        EXPECT_EQ(plain, v.plain);
    }
}

TEST(DataCipher, RoundTripsEveryLengthAsWholeBlocksOfBase64) {
    std::string plain;
    for (int length = 0; length <= 40; ++length) {
        SCOPED_TRACE(length);
        const std::string cipher = DataEncryptor::Encrypt(plain, "pass phrase");
        // Base64 of n bytes is 4 * ceil(n / 3) letters; PKCS#7 always pads to the next multiple of 8.
        const size_t cipherBytes = (plain.size() / 8 + 1) * 8;
        // Length 7 pads to 8 bytes, giving 4 * ((8 + 2) / 3) = 12 letters. Length 8 gets a whole
        // block of padding, so 16 bytes and 24 letters.
        EXPECT_EQ(cipher.size(), 4 * ((cipherBytes + 2) / 3));
        EXPECT_EQ(
            cipher.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
        std::string back;
        std::string error;
        ASSERT_TRUE(DataDecryptor::Decrypt(cipher, "pass phrase", back, error)) << error;
        EXPECT_EQ(back, plain);
        // Grows the text after the checks, so the first round tests the empty text. The letters
        // start again at 'a' after 26.
        plain += static_cast<char>('a' + length % 26);
    }
}

struct FailureCase {
    std::string input;
    // Only the beginning of the error is fixed; any detail after it may change.
    std::string errorStart;
};

TEST(DataCipher, DecryptNamesEachFailureAndLeavesTheOutput) {
    // These two bytes cannot occur in UTF-8. Encrypting them with the right key gets past the
    // padding check, so only the text check can fail.
    const std::string notUtf8 = DataEncryptor::Encrypt("\xFF\xFE", "secret");
    const FailureCase cases[] = {
        {"", "bad cipher text"},
        {"QUJD", "bad cipher text"},                        // 3 bytes: not a whole block
        {"rckXMzhUhjNwWOk9KsgcERVoM3rgd6k", "bad Base64"},  // 31 letters
        {"rckXMzhUhjNwWOk9KsgcERVoM3rgd6k!", "bad Base64"},
        {"rckXMzhUhjNwWOk9\nKsgcERVoM3rgd6k", "bad Base64"},
        {"1mSW=k2LV80=", "bad Base64"},
        {"1mSWjk2LV8==", "bad cipher text"},  // padding drops a byte: 7 bytes
        {"====", "bad Base64"},
        {"rckXMzhUhjNwWOk9KsgcERVoM3rgd6kn", "bad padding"},  // last block damaged
        {notUtf8, "not UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        std::string output = "untouched";
        std::string error;
        EXPECT_FALSE(DataDecryptor::Decrypt(c.input, "secret", output, error));
        // rfind with position 0 looks only at the start, so this means "begins with".
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << error;
        EXPECT_EQ(output, "untouched");
    }
}

// The bits of the last letter past the last byte mean nothing; saves read before must still read
// whatever they hold.
TEST(DataCipher, IgnoresTheSpareBitsOfTheLastLetter) {
    // "1mSWjk2LV80=" with the two spare bits of its last letter set, one way and the other.
    for (const std::string cipher : {"1mSWjk2LV81=", "1mSWjk2LV83=", "1mSWjk2LV82="}) {
        SCOPED_TRACE(cipher);
        std::string plain;
        std::string error;
        ASSERT_TRUE(DataDecryptor::Decrypt(cipher, "", plain, error)) << error;
        EXPECT_EQ(plain, "a");
    }
}

TEST(DataCipher, AnotherKeyCannotReadTheText) {
    const std::string cipher = DataEncryptor::Encrypt(R"({"totalCoin":10,"playerName":"Zed"})", "secret");
    for (const std::string key : {"Secret", "secret ", "", "another pass phrase"}) {
        SCOPED_TRACE(key);
        std::string output;
        std::string error;
        EXPECT_FALSE(DataDecryptor::Decrypt(cipher, key, output, error));
        // A wrong key yields noise. Its last bytes mostly fail as padding, but can pass by chance,
        // and then the UTF-8 check has to refuse the text.
        EXPECT_TRUE(error.rfind("bad padding", 0) == 0 || error.rfind("not UTF-8", 0) == 0) << error;
        // The error must not give away the key that the text was encrypted with.
        EXPECT_EQ(error.find("secret"), std::string::npos);
    }
}

}  // namespace
