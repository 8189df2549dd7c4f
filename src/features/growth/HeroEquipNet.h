#pragma once

#include <cstdint>

namespace tolvane {

class MsgBase;

// The request hub of the hero equipment window: wearing (18) and taking off
// (19), and their answers (1018, 1019).
class HeroEquipNet {
public:
    static HeroEquipNet& Instance();

    void ReqAddHeroEquip(int64_t lOnlyID, int32_t nPartId, int64_t lItemOnlyID);
    void ReqRemoveHeroEquip(int64_t lOnlyID, int32_t nPartId);
    // False for no message.
    bool ProcessMsg(MsgBase* msg);
    void AckAddHeroEquip(MsgBase& msg);
    void AckRemoveHeroEquip(MsgBase& msg);

    static void InstallMsgHandlers();
};

}  // namespace tolvane
