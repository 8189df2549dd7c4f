#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/DictionaryView.h"
#include "messages/WireRecord.h"
#include "testsupport/catalogue/RecordTestSupport.h"

// Tables of fixtures that decode and write back, and a dictionary's pairs in
// enumeration order.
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
