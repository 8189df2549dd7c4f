#include "platform/ProcessState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane::platform {
namespace {

std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}
void First() { Trace().push_back("first"); }
void Second() { Trace().push_back("second"); }

TEST(ProcessState, ResetsRunLatestRegisteredFirstAndOnceEach) {
    RegisterProcessReset(&First);
    RegisterProcessReset(&Second);
    RegisterProcessReset(&First);  // a second registration keeps the one entry
    Trace().clear();
    ResetProcessState();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"second", "first"}));
}

}  // namespace
}  // namespace tolvane::platform
