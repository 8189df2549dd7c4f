/*
 * Registers the client's item requests by name and holds the single compiled copy of each one's
 * JsonMsg base. The header declares these bases extern, so units that include it rely on the
 * instantiations here.
 */
#include "messages/ItemRequests.h"

#include "messages/MessageRegistry.h"

namespace tolvane {

// The template argument picks the class and the string is its registered name. The compiler does
// not compare the two, so a renamed class needs its string checked by hand.
void RegisterItemRequests() {
    AddMessage<Msg_C_S_ReqAddHeroEquip>("Msg_C_S_ReqAddHeroEquip");
    AddMessage<Msg_C_S_ReqRemoveHeroEquip>("Msg_C_S_ReqRemoveHeroEquip");
    AddMessage<Msg_C_S_ReqItemSell>("Msg_C_S_ReqItemSell");
    AddMessage<Msg_C_S_ReqTryUseItem>("Msg_C_S_ReqTryUseItem");
    AddMessage<Msg_C_S_ReqItemDestroy>("Msg_C_S_ReqItemDestroy");
    AddMessage<Msg_C_S_ReqTryUseItemEx>("Msg_C_S_ReqTryUseItemEx");
    AddMessage<Msg_C_S_ReqIntensifyEquip>("Msg_C_S_ReqIntensifyEquip");
    AddMessage<Msg_C_S_ReqMoveItemToBag>("Msg_C_S_ReqMoveItemToBag");
    AddMessage<Msg_C_S_ReqQuickSellItem>("Msg_C_S_ReqQuickSellItem");
    AddMessage<Msg_C_S_ReqAddSpoilBagCount>("Msg_C_S_ReqAddSpoilBagCount");
    AddMessage<Msg_C_S_HeroWeapon>("Msg_C_S_HeroWeapon");
    AddMessage<Msg_C_S_ReqMakeEquip>("Msg_C_S_ReqMakeEquip");
    AddMessage<Msg_C_S_ReqrResolveEquip>("Msg_C_S_ReqrResolveEquip");
    AddMessage<Msg_C_S_ReqCompoundGem>("Msg_C_S_ReqCompoundGem");
    AddMessage<Msg_C_S_ReqInlayGem>("Msg_C_S_ReqInlayGem");
    AddMessage<Msg_C_S_ReqRemoveGem>("Msg_C_S_ReqRemoveGem");
}

// Each number must equal the one in the class's base list: JsonMsg<Msg_C_S_ReqAddHeroEquip, 19>
// would be a different type and leave the extern declaration for 18 without its definition. A
// request added to the header with an extern line needs its counterpart here, or linking can fail.
template class JsonMsg<Msg_C_S_ReqAddHeroEquip, 18>;
template class JsonMsg<Msg_C_S_ReqRemoveHeroEquip, 19>;
template class JsonMsg<Msg_C_S_ReqItemSell, 34>;
template class JsonMsg<Msg_C_S_ReqTryUseItem, 35>;
template class JsonMsg<Msg_C_S_ReqItemDestroy, 93>;
template class JsonMsg<Msg_C_S_ReqTryUseItemEx, 94>;
template class JsonMsg<Msg_C_S_ReqIntensifyEquip, 36>;
template class JsonMsg<Msg_C_S_ReqMoveItemToBag, 37>;
template class JsonMsg<Msg_C_S_ReqQuickSellItem, 325>;
template class JsonMsg<Msg_C_S_ReqAddSpoilBagCount, 347>;
template class JsonMsg<Msg_C_S_HeroWeapon, 58>;
template class JsonMsg<Msg_C_S_ReqMakeEquip, 99>;
template class JsonMsg<Msg_C_S_ReqrResolveEquip, 224>;
template class JsonMsg<Msg_C_S_ReqCompoundGem, 100>;
template class JsonMsg<Msg_C_S_ReqInlayGem, 101>;
template class JsonMsg<Msg_C_S_ReqRemoveGem, 102>;

}  // namespace tolvane
