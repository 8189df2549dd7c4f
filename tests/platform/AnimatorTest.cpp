#include "platform/Animator.h"

#include <gtest/gtest.h>

namespace tolvane::platform {
namespace {

TEST(Animator, StateHashIsFnv1a) {
    EXPECT_EQ(StringToHash(""), static_cast<int32_t>(0x811C9DC5u));
    EXPECT_EQ(StringToHash("a"), static_cast<int32_t>(0xE40C292Cu));
    EXPECT_EQ(StringToHash("foobar"), static_cast<int32_t>(0xBF9CF968u));
}

}  // namespace
}  // namespace tolvane::platform
