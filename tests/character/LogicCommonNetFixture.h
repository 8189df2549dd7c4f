#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TableCommonFixture.h"
#include "character/LogicCommonNet.h"
#include "frame/GameMain.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "net/MsgMgrInstance.h"
#include "net/NetworkUtility.h"
#include "tables/CStringTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "ui/MessageTipsLogic.h"

namespace tolvane::test {

// The common request hub on a fresh process: every table registered, the
// whole catalogue, a main role, and the requests it queues readable.
class LogicCommonNetFixture : public TableCommonFixture {
protected:
    void SetUp() override {
        TableCommonFixture::SetUp();
        MakeWindows();
        StartMessageQueue();
    }

    static LogicCommonNet& Net() { return LogicCommonNet::Instance(); }

    // An answer of class T as the router hands it over (its code stamped).
    template <class T>
    static T Answer() {
        T msg;
        msg.m_sMsgHead.m_stMsgType = static_cast<int16_t>(T::kCode);
        return msg;
    }

    static void LoadStrings(const std::vector<std::pair<int32_t, std::string>>& rows) {
        TableText text(4);
        for (const auto& [id, info] : rows) text.Row({{0, std::to_string(id)}, {2, info}});
        Registered<CStringTable>(text);
    }
    static const std::vector<std::string>& Tips() { return MessageTipsLogic::Tips(); }

    // World maps: id, map-kind code (0 main city, 3 explore, -1 building),
    // birth point.
    struct MapRow {
        int32_t nID;
        int32_t nKind;
        float fBornX = 0.0f;
        float fBornY = 0.0f;
        int32_t nSceneMapPoint = 0;
        int32_t nSceneID = 0;
    };
    static void LoadMaps(const std::vector<MapRow>& rows) {
        using enum CWorldMapCfgTable::eWorldMapCfgCSV_Enum;
        TableText text(56);
        for (const MapRow& row : rows)
            text.Row({{eWor_MapId, std::to_string(row.nID)},
                      {eWor_FightBack, std::to_string(row.nKind)},
                      {eWor_BronPointX, FloatText(row.fBornX)},
                      {eWor_BronPointY, FloatText(row.fBornY)},
                      {eWor_RandMonsterMaxLevel, std::to_string(row.nSceneMapPoint)},
                      {eWor_SceneID, std::to_string(row.nSceneID)}});
        Registered<CWorldMapCfgTable>(text);
    }

private:
    static std::string FloatText(float f) {
        std::string text = std::to_string(f);
        return text;
    }
};

}  // namespace tolvane::test
