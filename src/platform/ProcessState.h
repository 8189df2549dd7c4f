#pragma once

namespace tolvane::platform {

// Every piece of process-wide state (singletons, hook holders, static
// settings, installed fakes) registers how to put itself back to its
// start-up value, so that shutdown and tests return the whole process to a
// clean state through one call, and a new singleton joins by being created.
//
// A singleton made through StaticInstance registers itself on creation. Other
// state registers from the .cpp that owns it, with a namespace-scope
//     const bool kResetOwner = platform::RegisterProcessReset(&Owner::Reset);
// next to the definition, so the registration is linked exactly when the
// state is (named after the file: batched builds compile a folder's sources
// as one, where two files' constants of one name would meet). Registering the same function twice keeps one entry.
using ResetFn = void (*)();

bool RegisterProcessReset(ResetFn fn);

// Runs every registered reset, the latest registered first (state made later
// may refer to state made earlier, never the other way round).
void ResetProcessState();

}  // namespace tolvane::platform
