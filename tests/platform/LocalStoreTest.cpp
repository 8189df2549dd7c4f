// The desktop store's reading of an order text: the product it pays for is
// the "ItemName" pair's value, found by its whole name among pairs joined
// by "&".

#include <gtest/gtest.h>

#include <string>

#include "platform/LocalStore.h"

namespace tolvane::platform {
namespace {

TEST(LocalStore, AnOrderTextsPairIsFoundByItsWholeName) {
    const struct {
        const char* text;
        const char* value;
    } cases[] = {
        {"APPId=a&ItemName=tolvane.dia.2&Money=0.01", "tolvane.dia.2"},
        {"ItemName=first", "first"},
        {"Money=0.01&ItemName=last", "last"},
        {"ItemNameX=no&XItemName=no&ItemName=yes", "yes"},
        {"ItemName=&Money=1", ""},
        {"Money=0.01&Subject=x", ""},
        {"", ""},
        {"ItemName", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LocalStore::OrderValue(c.text, "ItemName"), c.value) << c.text;
}

}  // namespace
}  // namespace tolvane::platform
