// JSON objects keep their fields in order, whether they are few (searched in order) or many
// (found through the hash index).
#include "platform/json/ordered_hash_map.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/json/record.h"

using platform::Json;

namespace {

// {"k<n-1>":0,"k<n-2>":1,...}: keys in an order no sorting or hashing gives back.
std::string Object(int count) {
    std::string text = "{";
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += ",";
        text += "\"k" + std::to_string(count - 1 - i) + "\":" + std::to_string(i);
    }
    return text + "}";
}

}  // namespace

TEST(OrderedHashMap, ADocumentReadsAndWritesBackByteForByte) {
    for (int count : {0, 3, 15, 16, 17, 40, 5000}) {
        SCOPED_TRACE(count);
        const std::string text = Object(count);
        EXPECT_EQ(platform::json_detail::Dump(Json::parse(text)), text);
        const std::string nested = R"({"z":)" + text + R"(,"a":[)" + text + "]}";
        EXPECT_EQ(platform::json_detail::Dump(Json::parse(nested)), nested);
    }
}

TEST(OrderedHashMap, EveryKeyIsFoundAndARepeatedKeyKeepsItsPlaceWithTheLastValue) {
    for (int count : {3, 15, 16, 40, 5000}) {
        SCOPED_TRACE(count);
        std::string text = Object(count);
        text.back() = ',';
        text += R"("k0":"last"})";
        const Json json = Json::parse(text);
        ASSERT_EQ(json.size(), static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            const std::string key = "k" + std::to_string(i);
            ASSERT_TRUE(json.contains(std::string_view(key))) << key;
            if (i > 0) {
                EXPECT_EQ(json.at(key), count - 1 - i);
            }
        }
        EXPECT_EQ(json["k0"], "last");
        EXPECT_EQ(std::prev(json.end()).key(), "k0");
        EXPECT_FALSE(json.contains("k" + std::to_string(count)));
    }
}

TEST(OrderedHashMap, ErasedKeysAreGoneAndTheRestKeepTheirOrder) {
    for (int count : {5, 18, 300}) {
        SCOPED_TRACE(count);
        Json json = Json::parse(Object(count));
        // The last, the first and a middle key, and a key that is not there.
        EXPECT_EQ(json.erase("k0"), 1u);
        EXPECT_EQ(json.erase("k" + std::to_string(count - 1)), 1u);
        json.erase(json.find("k" + std::to_string(count / 2)));
        EXPECT_EQ(json.erase("absent"), 0u);

        std::vector<std::string> kept;
        for (int i = count - 1; i >= 0; --i)
            if (i != 0 && i != count - 1 && i != count / 2) kept.push_back("k" + std::to_string(i));
        std::vector<std::string> order;
        for (const auto& [key, value] : json.items()) order.push_back(key);
        EXPECT_EQ(order, kept);
        for (const std::string& key : kept)
            EXPECT_EQ(json.at(key), count - 1 - std::stoi(key.substr(1)));
        EXPECT_FALSE(json.contains("k0"));

        // A key added again goes to the end.
        json["k0"] = true;
        EXPECT_EQ(std::prev(json.end()).key(), "k0");
        EXPECT_EQ(json.size(), kept.size() + 1);
    }
}
