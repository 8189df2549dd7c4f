#pragma once

// Character snapshots (message 1002's text) made from the message records, at
// the sizes a client receives: full bags, a large roster of hero units with
// their skills, equipment and fates, the counter arrays, mails, explored maps
// and generated-map elements. The decoding benchmarks all read these bodies.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "core/StringHelper.h"
#include "messages/SnapshotRecords.h"
#include "platform/JsonReader.h"

namespace tolvane::bench {

inline S_ItemProperty Property(int32_t type, int32_t value) {
    S_ItemProperty p;
    p.nProType = type;
    p.nProValue = value;
    p.nProValueMax = 1000;
    return p;
}

inline S_CharItem Item(int64_t id) {
    S_CharItem item;
    item.nItemLevel = static_cast<int32_t>(id % 90);
    item.ustItemID = static_cast<uint16_t>(1000 + id % 5000);
    item.ustItemCount = static_cast<int32_t>(id % 999);
    item.nQuality = static_cast<uint16_t>(id % 8);
    item.nPrice = static_cast<int32_t>(id * 13 % 10000);
    item.nOnlyInt = 7000000000LL + id;
    for (int32_t p = 0; p < 3; ++p) item.lstBasePro.push_back(Property(p + 1, static_cast<int32_t>(id * 7 % 1000)));
    for (int32_t p = 0; p < 2; ++p) item.lstRandPro.push_back(Property(p + 10, static_cast<int32_t>(id % 300)));
    item.lstHole = {0, 3, static_cast<int32_t>(id % 17)};
    return item;
}

inline S_Hero Hero(int64_t id) {
    S_Hero hero;
    hero.dwOnlyID = 9000000000LL + id;
    hero.nID = static_cast<int32_t>(id % 300);
    hero.ustLevel = static_cast<uint16_t>(id % 100);
    hero.nExp = id * 1000;
    for (std::size_t a = 0; a < hero.vBaseAttr.size(); ++a)
        hero.vBaseAttr[a] = static_cast<int32_t>(id) + static_cast<int32_t>(a);
    for (int32_t s = 0; s < 8; ++s) {
        S_CharSkill& skill = hero.lstSkillID.emplace_back();
        skill.nSkillID = 100 + s;
        skill.nSkillLv = s + 1;
        skill.n64SkillOnlyID = id * 100 + s;
        for (std::size_t t = 0; t < skill.vTrickData.size(); ++t) {
            skill.vTrickData[t].nTrickID = static_cast<int32_t>(t) + 1;
            skill.vTrickData[t].nTrickLv = 2;
        }
    }
    for (int64_t e = 0; e < 6; ++e) hero.vecEquip.push_back(Item(id * 10 + e));
    for (int32_t j = 0; j < 8; ++j) hero.lstJingMai.push_back({});
    hero.vSelSkill = {id, 0, id + 1, 0, 0};
    hero.dicDanYaoProLv1.Add(static_cast<int32_t>(id % 50), 3);
    hero.dicDanYaoProLv2.Add(static_cast<int32_t>(id % 50 + 100), 1);
    hero.lstFetter = {1, 2, 3};
    for (int64_t f = 0; f < 6; ++f) {
        S_Fate& fate = hero.vecFate.emplace_back().emplace();
        fate.nOnlyID = id * 10 + f;
        fate.nFateID = static_cast<int32_t>(f + 1);
    }
    return hero;
}

// `scale` shrinks the parts whose size does not follow the roster and bags.
inline std::unique_ptr<SCharInfo> MakeSnapshot(int32_t heroes, int32_t itemsPerBag, double scale = 1.0) {
    const auto scaled = [scale](int32_t n) { return std::max(1, static_cast<int32_t>(n * scale)); };
    auto info = std::make_unique<SCharInfo>();
    SBaseDataInfo& base = info->baseinfo.emplace();
    for (std::size_t a = 0; a < base.cCharAttr.nAttr.size(); ++a)
        base.cCharAttr.nAttr[a] = 1000000 + static_cast<int64_t>(a);
    base.strAccountName = "account";
    base.strCharName = "侠客";
    for (int32_t m = 0; m < scaled(200); ++m) base.dicMat.Add(m, S_MatInfo{});

    SItemDataInfo& item = info->iteminfo.emplace();
    int64_t id = 1;
    for (S_Pack* bag : {&item.cItemBag, &item.cShopBag, &item.cMarketBag, &item.cSpoilBag}) {
        for (int32_t i = 0; i < itemsPerBag; ++i, ++id) bag->dicPackItem.Add(7000000000LL + id, Item(id));
    }
    for (int64_t c = 0; c < scaled(50); ++c) {
        S_CustomSkill skill;
        skill.lOnlyID = 500 + c;
        skill.strSkillName = "自创武学";
        skill.lstAddPro = {{1, 10}, {2, 20}, {3, 30}};
        skill.mapStrengthenSkill.Add(3, 1.5f);
        skill.vecTrick.resize(3);
        item.mapCustomSkill.Add(skill.lOnlyID, skill);
    }
    for (int32_t s = 0; s < scaled(100); ++s) item.cSkillSecretBag.dicPackItem.Add(s, S_SkillSecret{});

    SHeroDataInfo& hero = info->heroinfo.emplace();
    for (int32_t h = 0; h < heroes; ++h) hero.lstHero.push_back(Hero(h));

    SOtherDataInfo& other = info->otherinfo.emplace();
    other.nData_TaskPool.fill(3);
    other.nData_Ach.fill(12);
    for (int64_t m = 0; m < scaled(100); ++m) {
        S_GMailData mail;
        mail.lMailOnlyID = m;
        mail.szTitle = "系统邮件";
        mail.szText = "恭喜少侠获得奖励";
        mail.lstRewardItem.resize(2);
        other.mapGMailInfo.Add(m, mail);
    }

    SWarOfFogDataInfo& fog = info->waroffoginfo.emplace();
    for (int32_t m = 0; m < scaled(300); ++m) {
        S_MapInfo map;
        map.ustMapID = static_cast<uint16_t>(m);
        for (int32_t p = 0; p < 40; ++p) map.dicDone.Add(p, p % 2 == 0);
        fog.dicMapData.Add(m, map);
    }

    SAutoSceneDataInfo& scene = info->autoSceneinfo.emplace();
    for (int32_t t = 0; t < scaled(2000); ++t) {
        S_SceneItemPoint point;
        point.m_iTileIndex = t;
        point.m_iID = t % 97;
        scene.dicSceneItemPoint.Add(t, point);
    }

    SMasterDataInfo& master = info->masterinfo.emplace();
    for (int32_t s = 0; s < scaled(50); ++s) {
        S_StatusInfo status;
        status.nStatusID = s;
        master.dicMainRoleStatus.Add(s, status);
    }
    return info;
}

// The text of a snapshot held as a received body that keeps room for the
// JSON parser's padding in its spare capacity (read in place, not copied).
inline std::string HeldAsReceived(SCharInfo& info) {
    const std::string json = info.ToJson();
    std::string held;
    held.reserve(json.size() + platform::JsonReader::kPadding);
    held = json;
    StringHelper::KeepRoomAfter(held, platform::JsonReader::kPadding);
    return held;
}

// About 4 MiB of text.
inline const std::string& SnapshotText() {
    static const std::string text = HeldAsReceived(*MakeSnapshot(440, 1160));
    return text;
}

// Texts of about 100 KiB, 1 MiB, 4 MiB and 4.5 MiB (which: 0 to 3); the last
// one's parse buffers lie past the allocator's mapping threshold.
inline const std::string& SizedSnapshotText(int64_t which) {
    static const std::string small = HeldAsReceived(*MakeSnapshot(11, 29, 0.025));
    static const std::string middle = HeldAsReceived(*MakeSnapshot(110, 290, 0.25));
    if (which == 3) {
        static const std::string large = HeldAsReceived(*MakeSnapshot(500, 1320, 1.15));
        return large;
    }
    const std::string* texts[3] = {&small, &middle, &SnapshotText()};
    return *texts[which];
}

}  // namespace tolvane::bench
