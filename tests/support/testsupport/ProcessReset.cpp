/*
 * Forwards the tests' reset to platform's process state, which does the work.
 */
#include "testsupport/ProcessReset.h"

#include "platform/ProcessState.h"

namespace tolvane::test {

void ResetProcessState() { platform::ResetProcessState(); }

}  // namespace tolvane::test
