#pragma once

#include <cstdint>

namespace tolvane {

// The local version file "MainVersion.txt" in the persistent-data folder:
// the versions this installation has reached and whether its last patch run
// finished. Four lines "MainVersion=", "PatchVersion=",
// "UtilitesPatchVersion=", "PatchFinished=" with decimal values. The
// launcher owns one and reads it at launch, writes it when a patch run starts
// and when it ends.
class LocalVersionFile {
public:
    int32_t m_nLocalMainVersion = 0;
    int32_t m_nLocalPatchVersion = 0;
    int32_t m_nLocalUtilitesPatchVersion = 0;
    // 1: no patch run pending; 0: a run started and has not completed.
    int32_t m_bPatchFinished = 1;

    // Creates an empty file when there is none. A line without exactly one
    // "=" is logged and skipped; a value that is not a decimal integer ends
    // the reading (logged) with the fields read so far. Unknown keys and
    // fields the file does not set keep their values.
    void Read();
    // The four lines as the whole new content of the file.
    bool Write() const;
};

}  // namespace tolvane
