#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/DictionaryView.h"
#include "messages/WireRecord.h"
#include "testsupport/catalogue/RecordTestSupport.h"

// Tables of record fixtures: ones that decode and write back, ones that decode
// and are looked at field by field; and a dictionary's pairs in enumeration
// order.
namespace tolvane::test {

struct RoundTripCase {
    const char* record;
    std::string (*reencode)(std::string_view);
    std::string in;
    std::string out;
};

inline void RunRoundTrips(const std::vector<RoundTripCase>& cases) {
    for (const RoundTripCase& c : cases) EXPECT_EQ(c.reencode(c.in), c.out) << c.record << " from " << c.in;
}

// A fixture of record R, named, and what its typed fields must hold.
template <class R>
struct DecodeCase {
    std::string name;
    std::string json;
    std::function<void(const R&)> check;
};

// Each fixture decodes without an error and passes its check.
template <class R>
void RunDecodeCases(const std::vector<DecodeCase<R>>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        R record;
        DecodeError error;
        ASSERT_TRUE(record.InitJson(std::string_view(c.json), &error)) << error.Text();
        c.check(record);
    }
}

template <class K, class V>
std::vector<std::pair<K, V>> PairsOf(const DictionaryView<K, V>& d) {
    std::vector<std::pair<K, V>> out;
    for (const auto& p : d) out.emplace_back(p.Key, p.Value);
    return out;
}

template <class K, class V>
std::vector<K> KeysOf(const DictionaryView<K, V>& d) {
    std::vector<K> out;
    for (const auto& p : d) out.push_back(p.Key);
    return out;
}

}  // namespace tolvane::test
