#pragma once

// Arena top lists (message Msg_S_C_Ack_ArenaTopData's text) of full line-ups,
// the largest body a client receives in one frame. The receive and the
// message-memory benchmarks read these bodies.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "messages/ArenaMessages.h"
#include "net/MsgHeader.h"
#include "net/NetworkBuffer.h"

namespace tolvane::bench {

// An arena top list of `opponents` full line-ups, as the server writes it.
inline std::string TopList(int32_t opponents) {
    Msg_S_C_Ack_ArenaTopData list;
    auto& entries = list.sData.emplace();
    for (int32_t o = 0; o < opponents; ++o) {
        SArenaDataServer& entry = entries.emplace_back().emplace();
        entry.sDataBase.nRanking = o + 1;
        entry.sDataBase.nDBID = 9007199254740000LL + o;
        entry.sDataBase.szCharName = "侠客";
        entry.sDataBase.nLevel = 60 + o % 40;
        for (auto& slot : entry.sHeros.sHeroData) {
            SArenaHeroInfo& hero = slot.emplace();
            hero.nHeroID = 100 + o;
            hero.nLevel = 60 + o % 40;
            hero.nHP = 100000 + o * 37;
            SArenaHeroArrays& arrays = hero.EditArrays();
            for (std::size_t a = 0; a < arrays.vAttr.size(); ++a) arrays.vAttr[a] = o * 1000 + static_cast<int32_t>(a);
            arrays.vSkillID = {o * 10LL + 1, o * 10LL + 2, 0, 0, 0};
            arrays.nExtraAtt = {120, 0, 35};
            arrays.nExtraAttPer = {0.5f, 1.25f, 0};
        }
    }
    list.WriteMsg();
    return list.m_szJason;
}

// The longest top list whose frame fits the receive buffer.
inline std::string LargestTopList() {
    const std::size_t room = static_cast<std::size_t>(NetworkBuffer::BufferLength) - MsgHeader::Size;
    std::string fits = TopList(1);
    for (int32_t n = 2;; ++n) {
        std::string next = TopList(n);
        if (next.size() > room) return fits;
        fits = std::move(next);
    }
}

}  // namespace tolvane::bench
