#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/StringHelper.h"
#include "tables/CsvTable.h"

namespace tolvane {

// The kind of a sound; the sound group it plays in is the value minus 1.
// Scoped by a holder so that its members (eType_...) do not clash with the
// kinds of other tables; still an int.
struct eSound_TypeScope {
    enum eSound_Type : int32_t {
        eType_None = 0,
        eType_TeXiao = 1,    // effect
        eType_DuiHua = 2,    // dialogue
        eType_HuanJing = 3,  // ambience
        eType_UI = 4,        // interface
        eType_BeiJing = 5,   // background music
        eType_Max = 6,
    };
};
using eSound_Type = eSound_TypeScope::eSound_Type;

// What a sound is for. Code plays a sound by the value of its purpose, so a
// row's id is the value of its description type.
enum eSound_DescType : int32_t {
    eDescType_None = 0,
    eDescType_ShiQuJinQian = 1,
    eDescType_ZhiXiangAnNiu = 2,
    eDescType_NanSiWang = 3,
    eDescType_NvSiWang = 4,
    eDescType_CaiJiWuPin = 5,
    eDescType_GuanBiChuangKou = 6,   // a window closes
    eDescType_DianJiAnNiu = 7,       // a button press
    eDescType_Chushou = 8,           // a sale
    eDescType_GouMai = 9,            // a purchase
    eDescType_XuanZeYingXiong = 10,  // a hero unit is selected
    eDescType_ShengJi = 11,
    eDescType_DianJiDiTu = 12,  // a click on the map
    eDescType_XieXiaZhuangBei = 13,
    eDescType_HuoDeYingXiong = 14,
    eDescType_ZhanBai = 15,
    eDescType_ShengXing = 16,  // a star-up
    eDescType_PeiDaiZhuangBei = 17,
    eDescType_XuYuan = 18,
    eDescType_ShengLi = 19,
    eDescType_ZhuJianMian = 20,
    eDescType_YingXongShengJi = 21,    // a hero level-up
    eDescType_QiangHuaChengGong = 22,  // a successful upgrade or intensify
    eDescType_JiaoBu = 23,             // the main role's footsteps
    // The voices of the hero units that have one of their own.
    eDescType_HeroVoice1 = 24,
    eDescType_HeroVoice2 = 25,
    eDescType_HeroVoice3 = 26,
    eDescType_HeroVoice4 = 27,
    eDescType_HeroVoice5 = 28,
    eDescType_HeroVoice6 = 29,
    eDescType_HeroVoice7 = 30,
    eDescType_HeroVoice8 = 31,
    eDescType_HeroVoice9 = 32,
    eDescType_HeroVoice10 = 33,
    eDescType_HeroVoice11 = 34,
    eDescType_HeroVoice12 = 35,
    eDescType_HeroVoice13 = 36,
    eDescType_HeroVoice14 = 37,
    eDescType_HeroVoice15 = 38,
    eDescType_HuanPi = 39,  // a skin switch
    eDescType_Create = 40,
    eDescType_Dig = 41,  // no cell names it
    eDescType_Dig_Good = 42,
    eDescType_Max = 43,
};

// One sound code plays: its kind, the audio resource and its purpose.
struct CSoundPair {
    int32_t m_nid = 0;
    std::string m_strType;
    int32_t m_nResourceID = 0;  // below 1: none
    std::string m_strDescType;
};

class CSoundTable : public CsvTable<CSoundTable, CSoundPair, &CSoundPair::m_nid> {
public:
    enum eSoundCSV_Enum : int32_t {
        eSou_id = 0,
        eSou_Type,
        eSou_ResourceID,
        eSou_DescType,
    };

    static constexpr eAllTables kTableId = eTable_Sound;
    static const std::vector<CTableColumn<CSoundPair>>& Columns();

    const CSoundPair* GetSoundPair(int32_t nID) const { return GetPair(nID); }

    static CEnumKeys& TypeKeys();
    static CEnumKeys& DescTypeKeys();
    static int32_t GetType(NullableText str) { return TypeKeys().GetType(str); }
    static int32_t GetDescType(NullableText str) { return DescTypeKeys().GetType(str); }
    static bool GetTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return TypeKeys().GetTypeString(nType, strName, strNameCN);
    }
    // False for the members no cell names (Dig, Dig_Good).
    static bool GetDescTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return DescTypeKeys().GetTypeString(nType, strName, strNameCN);
    }
};

}  // namespace tolvane
