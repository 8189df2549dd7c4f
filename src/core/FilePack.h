#pragma once

#include <cstdint>
#include <vector>

namespace tolvane {

// The index entry of a packed file: its length and its name's bytes. Kept for
// the pack format; nothing reads or writes packs at present.
struct CFilePackIndex {
    int64_t dwLength = 0;
    std::vector<uint8_t> byFileName;
};

struct FilePack {};

}  // namespace tolvane
