#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/Singleton.h"

namespace tolvane {

class CCharItem;
class MsgBase;

// The custom-skill request hub: creating a custom skill from three books
// (65), naming it (66), its tricks (67, 68), and their answers 1122-1126.
// None of the requests waits for the common lock; creating and the trick
// requests take it, naming leaves it alone.
class CustomSkillNet : public StaticInstance<CustomSkillNet> {
public:
    static CustomSkillNet& Instance() { return GetInstance(); }
    // Installs the router's handler of 1122, 1123, 1124 and 1126.
    static void InstallMsgHandlers();

    // Sends nothing when a material is missing.
    void ReqCustomSkill(std::span<const std::shared_ptr<CCharItem>> lstMaterial);
    void ReqReName(int64_t lOnlyID, const std::string& strName);
    void ReqCustomTrick(int64_t lSkillOnlyID, int32_t nTrickID);
    void ReqCustomTrickActive(int64_t lSkillOnlyID, int32_t nTrickID, bool bActive);
    // False without a message; true for every message, handled or not.
    bool ProcessMsg(MsgBase* msg);

private:
    void AckCustomSkill(MsgBase& msg);
    void AckReNameSkill(MsgBase& msg);
    void AckCustomTrick(MsgBase& msg);
    void AckCustomTrickActive(MsgBase& msg);
};

extern template class StaticInstance<CustomSkillNet>;

}  // namespace tolvane
