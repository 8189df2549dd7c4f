#include "features/exploration/NpcAskLogic.h"

#include <algorithm>

#include "platform/Random.h"
#include "tables/CNpcOperateTable.h"

namespace tolvane {

void NpcAskLogic::ShowInfo(int32_t nNpcRowID, const CNpc* pNpc) {
    (void)pNpc;
    m_nLastNpcRowID = nNpcRowID;
    ++m_nPanels;
}

void NpcAskLogic::ShowInfo(const CNpcOperatePair* pRow, uint64_t uNpcID, int32_t nTaskID, int32_t nNeed, bool bSliver,
                           bool bSectPoint) {
    m_lastOperation = {pRow ? pRow->m_nID : 0, uNpcID, nTaskID, nNeed, bSliver, bSectPoint};
    ++m_nOperationViews;
}

void NpcAskLogic::DuBoAnimCallBack() {
    m_bIsFinishAnim = true;
    if (NpcAskNet::GetInstance().IsFinishDuBo()) SetFinishDuBo(m_bDuBoSucc, m_bDuBoBig);
}

void NpcAskLogic::SetFinishDuBo(bool bSucc, bool bBig) {
    NpcAskNet::GetInstance().IsFinishDuBo(true);
    m_bDuBoSucc = bSucc;
    m_bDuBoBig = bBig;
    if (m_bIsFinishAnim) PlayFinishDuBoAnim(bSucc, bBig);
}

void NpcAskLogic::PlayFinishDuBoAnim(bool bSucc, bool bBig) {
    if (!m_bIsFinishAnim) return;
    platform::IRandomSource& random = platform::GetRandomSource();
    // Won on big and lost on small are a big total.
    const int32_t nTotal = bSucc == bBig ? random.Range(10, 19) : random.Range(3, 10);
    std::array<int32_t, kDuBoShaiZiCount> faces{6, 6, 6};
    if (nTotal != 18) {
        // Each face leaves the others a remainder they can still show.
        int32_t r = nTotal;
        faces[0] = random.Range(std::max(r - 12, 1), std::min(r - 2, 6) + 1);
        r -= faces[0];
        faces[1] = random.Range(std::max(r - 6, 1), std::min(r - 1, 6) + 1);
        faces[2] = r - faces[1];
    }
    for (size_t i = 0; i < faces.size(); ++i) m_arrDuBoFace[i] = std::clamp(faces[i], 1, 6);
}

void NpcAskLogic::TrySlider(const CNpcOperatePair* pRow) { m_nLastSliderID = pRow ? pRow->m_nID : 0; }

}  // namespace tolvane
