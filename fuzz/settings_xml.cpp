// The XML settings files: every settings reader on the same text, each
// taking the elements it knows.
#include <cstddef>
#include <cstdint>
#include <string>

#include "HeapBudget.h"
#include "platform/ProcessState.h"
#include "settings/BaiJiaXingXML.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "settings/HeroXML.h"
#include "settings/PersonalXML.h"
#include "settings/ServerListXML.h"
#include "settings/ShareTextXML.h"
#include "settings/UndueCharXML.h"
#include "settings/UndueWordXML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tolvane;
    platform::ResetProcessState();
    // The loaders take a pointer to a string, hence the copy. It is const, and each loader gets
    // the same one.
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        // The inner block ends this budget as soon as the surname loader returns; the loaders
        // after it run outside it. The label names the reader that the budget belongs to.
        fuzz::HeapBudget budget("the surnames and given names (baijiaxing)", size);
        BaiJiaXingXML::GetInstance().LoadXML(&text);
    }
    CColor_Configure::Instance().LoadXML(&text);
    CommonXML::Instance().LoadXML(&text);
    HeroXML::Instance().LoadXML(&text);
    PersonalXML::Instance().LoadXML(&text);
    ServerListXML::Instance().LoadXML(&text);
    ShareTextXML::GetInstance().LoadXML(&text);
    UndueCharXML::GetInstance().LoadXML(&text);
    UndueWordXML::GetInstance().LoadXML(&text);
    return 0;
}
