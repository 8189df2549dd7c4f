// The downloaded XML resource files beside the patch list: the bundle
// dependencies (ResDepend), the single-file settings (filecfg) and the
// background download list, each reader on the same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "HeapBudget.h"
#include "platform/ProcessState.h"
#include "resources/AssetDependenceResource.h"
#include "resources/BackDownLoadMgr.h"
#include "resources/SingleFileCfg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tolvane;
    platform::ResetProcessState();
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        fuzz::HeapBudget budget("the bundle dependencies (ResDepend)", size);
        AssetDependenceResource::LoadResDepend(text);
    }
    {
        fuzz::HeapBudget budget("the single-file settings", size);
        SingleFileCfg::ReadFileCfg(text);
    }
    {
        fuzz::HeapBudget budget("the background download list", size);
        BackDownLoadMgr::Instance().ReadXML(text);
    }
    return 0;
}
