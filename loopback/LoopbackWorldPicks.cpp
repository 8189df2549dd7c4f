// The map elements the client picks up: the server keeps what the client
// saved of each element point (45) and, when an item or a box is taken (46),
// puts what it held into the bag and confirms the removal (1047 1079).

#include <string>

#include "LoopbackRoleParts.h"
#include "LoopbackWorldScript.h"
#include "messages/MainRoleMessages.h"
#include "messages/MapElementRequests.h"
#include "messages/MapMessages.h"

namespace tolvane::test {

void LoopbackWorldScript::RememberElements(const WireFrame& frame) {
    Msg_C_S_ReqSaveMapElement req;
    if (!req.DecodeJson(frame.BodyText()) || !req.vecElement) return;
    for (const S_SceneItemPoint& point : *req.vecElement)
        m_dicElements[point.m_iTileIndex] = SavedElement{point.m_itype, point.m_iID, point.m_nCnt};
}

std::vector<std::vector<uint8_t>> LoopbackWorldScript::AnswerPick(const WireFrame& frame, std::string& what) {
    std::vector<std::vector<uint8_t>> out;
    if (frame.code != 46) return out;
    what = "take map element";
    const auto req = loopback::ReadRequest<Msg_C_S_ReqDelMapElement>(frame, what);
    if (!req) return out;
    Msg_S_C_AckDelMapElement ack;
    ack.lOnlyID = req->lOnlyID;
    ack.nMapPointID = req->nMapPointID;
    // Only the things picked up are answered; the other elements (a plot's
    // NPC, an altar) get no answer from this server.
    const auto saved = m_dicElements.find(req->nMapPointID);
    if (saved == m_dicElements.end()) return out;
    const SavedElement element = saved->second;
    const bool bItem = element.eType == eMatchType_PickItem || element.eType == eMatchType_Material ||
                       element.eType == eMatchType_TreasureBox;
    if (!bItem || req->bCancel) return out;
    m_dicElements.erase(saved);
    // What the element held goes into the bag as a stack of its own.
    MSG_S_C_AckAddItem add;
    add.m_ePackType = ePackType::eType_Pack;
    add.m_sItem = S_CharItem{};
    add.m_sItem->ustItemID = static_cast<uint16_t>(element.nID);
    add.m_sItem->ustItemCount = static_cast<uint16_t>(element.nCount);
    add.m_sItem->nQuality = 1;
    add.m_sItem->nOnlyInt = m_lNextPickOnlyID++;
    out.push_back(loopback::Frame(add));
    ack.bSucceed = true;
    out.push_back(loopback::Frame(ack));
    return out;
}

}  // namespace tolvane::test
