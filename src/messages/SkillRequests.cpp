/*
 * Pads material lists to a fixed length and enters the skill requests in the message registry. The
 * SetMaterials methods of the star, quality and event-item requests get their lists from
 * FillMaterialSlots, while the custom-skill list goes without padding. The template instantiations
 * at the end supply the JsonMsg code that the header declares extern.
 */
#include "messages/SkillRequests.h"

#include <algorithm>

#include "messages/MessageRegistry.h"

namespace tolvane {

std::vector<int64_t> FillMaterialSlots(std::span<const int64_t> ids, std::size_t count) {
    // Starting from zeros does the padding: ids {7, 9} with count 4 give {7, 9, 0, 0}.
    std::vector<int64_t> slots(count, 0);
    // The smaller size keeps the copy within both ranges: 12 ids with count 10 lose the last two,
    // and empty ids leave all zeros.
    std::copy_n(ids.begin(), std::min(count, ids.size()), slots.begin());
    return slots;
}

// The compiler doesn't compare the text with the type, so renaming a class means changing both.
void RegisterSkillRequests() {
    AddMessage<Msg_C_S_ReqLearnSkill>("Msg_C_S_ReqLearnSkill");
    AddMessage<Msg_C_S_ReqLevelUpSkill>("Msg_C_S_ReqLevelUpSkill");
    AddMessage<Msg_C_S_ReqSetHeroCurSkill>("Msg_C_S_ReqSetHeroCurSkill");
    AddMessage<Msg_C_S_ReqDeleteHeroSkill>("Msg_C_S_ReqDeleteHeroSkill");
    AddMessage<Msg_C_S_ReqTuPoSkillStart>("Msg_C_S_ReqTuPoSkillStart");
    AddMessage<Msg_C_S_ReqTuPoSkillOver>("Msg_C_S_ReqTuPoSkillOver");
    AddMessage<Msg_C_S_ReqSkillLvUpStar>("Msg_C_S_ReqSkillLvUpStar");
    AddMessage<Msg_C_S_ReqSkillQualityLvUp>("Msg_C_S_ReqSkillQualityLvUp");
    AddMessage<Msg_C_S_ReqEventSpeItemMake>("Msg_C_S_ReqEventSpeItemMake");
    AddMessage<Msg_C_S_LearnTrick>("Msg_C_S_LearnTrick");
    AddMessage<Msg_C_S_Req_CustomSkill>("Msg_C_S_Req_CustomSkill");
    AddMessage<Msg_C_S_Req_SkillReName>("Msg_C_S_Req_SkillReName");
    AddMessage<Msg_C_S_Req_CustomTrick>("Msg_C_S_Req_CustomTrick");
    AddMessage<Msg_C_S_Req_CustomTrickActive>("Msg_C_S_Req_CustomTrickActive");
    AddMessage<Msg_C_S_ReqTenConSkill>("Msg_C_S_ReqTenConSkill");
    AddMessage<Msg_C_S_ReqTenConSkillBox>("Msg_C_S_ReqTenConSkillBox");
}

// The number must equal the one in the class's base, as another number names a different
// specialization.
template class JsonMsg<Msg_C_S_ReqLearnSkill, 28>;
template class JsonMsg<Msg_C_S_ReqLevelUpSkill, 26>;
template class JsonMsg<Msg_C_S_ReqSetHeroCurSkill, 27>;
template class JsonMsg<Msg_C_S_ReqDeleteHeroSkill, 16>;
template class JsonMsg<Msg_C_S_ReqTuPoSkillStart, 91>;
template class JsonMsg<Msg_C_S_ReqTuPoSkillOver, 92>;
template class JsonMsg<Msg_C_S_ReqSkillLvUpStar, 221>;
template class JsonMsg<Msg_C_S_ReqSkillQualityLvUp, 222>;
template class JsonMsg<Msg_C_S_ReqEventSpeItemMake, 306>;
template class JsonMsg<Msg_C_S_LearnTrick, 60>;
template class JsonMsg<Msg_C_S_Req_CustomSkill, 65>;
template class JsonMsg<Msg_C_S_Req_SkillReName, 66>;
template class JsonMsg<Msg_C_S_Req_CustomTrick, 67>;
template class JsonMsg<Msg_C_S_Req_CustomTrickActive, 68>;
template class JsonMsg<Msg_C_S_ReqTenConSkill, 220>;
template class JsonMsg<Msg_C_S_ReqTenConSkillBox, 308>;

}  // namespace tolvane
