/*
 * Registers the advert requests by name, holds their compiled JsonMsg code and limits the error
 * text of request 146.
 */
#include "messages/AdvertRequests.h"

#include "core/Utf16Text.h"
#include "messages/MessageRegistry.h"

namespace tolvane {

// Replaces any earlier text; a 300-character error keeps its first 254. Writing szError directly
// bypasses this cut.
void Msg_C_S_Adv_ErrLog::SetError(std::string_view error) { szError = Utf16Left(error, kMaxErrorLength); }

void RegisterAdvertRequests() {
    AddMessage<Msg_C_S_AdvertiseMoney>("Msg_C_S_AdvertiseMoney");
    AddMessage<Msg_C_S_Req_AdsBuff>("Msg_C_S_Req_AdsBuff");
    AddMessage<Msg_C_S_ReqAdsBox>("Msg_C_S_ReqAdsBox");
    AddMessage<Msg_C_S_Adv_Log>("Msg_C_S_Adv_Log");
    AddMessage<Msg_C_S_Adv_ErrLog>("Msg_C_S_Adv_ErrLog");
    AddMessage<Msg_C_S_Ads_ReqPlay>("Msg_C_S_Ads_ReqPlay");
    AddMessage<Msg_C_S_Ads_ReqPlay1>("Msg_C_S_Ads_ReqPlay1");
    AddMessage<Msg_C_S_ReqModifyConfig>("Msg_C_S_ReqModifyConfig");
#if defined(TOLVANE_DEV_TOOLS)
    // The class is declared only under TOLVANE_DEV_TOOLS, so this call and the instantiation of 52
    // below need the same guard to compile in other builds.
    AddMessage<Msg_C_S_ChatCommon>("Msg_C_S_ChatCommon");
#endif
}

template class JsonMsg<Msg_C_S_AdvertiseMoney, 62>;
template class JsonMsg<Msg_C_S_Req_AdsBuff, 82>;
template class JsonMsg<Msg_C_S_ReqAdsBox, 307>;
template class JsonMsg<Msg_C_S_Adv_Log, 145>;
template class JsonMsg<Msg_C_S_Adv_ErrLog, 146>;
template class JsonMsg<Msg_C_S_Ads_ReqPlay, 147>;
// Names 147's class as third argument, as the header's extern line does; without it this would be
// a different specialization.
template class JsonMsg<Msg_C_S_Ads_ReqPlay1, 148, Msg_C_S_Ads_ReqPlay>;
template class JsonMsg<Msg_C_S_ReqModifyConfig, 152>;
#if defined(TOLVANE_DEV_TOOLS)
template class JsonMsg<Msg_C_S_ChatCommon, 52>;
#endif

}  // namespace tolvane
