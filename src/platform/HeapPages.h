#pragma once

namespace tolvane::platform {

// The heap of the frame's thread in huge pages where the system hands them
// out on request: a crowd's thousands of creatures, each spread over a dozen
// small objects all over the heap, otherwise touch more pages in a frame
// than the address cache holds, and every creature then waits for its page
// walks as well as for its lines. Untouched room costs no memory.
//
// Ask once before the world is built; Keep after each frame takes in the
// room the heap has grown by since. Both do nothing where the system or the
// allocator gives no such pages.
void AskHugePagesForHeap();
void KeepHugePagesForHeap();

}  // namespace tolvane::platform
