/*
 * Describes how the rows of the sound table are read: two integer cells and two enumeration cells,
 * the latter each tied to a key dictionary. The dictionaries and the column list are
 * function-local statics, built on first use and shared by later calls. Building the columns calls
 * both dictionary functions, so the keys exist before a column refers to them, whatever the order
 * of static initialization elsewhere.
 */
#include "tables/CSoundTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

CEnumKeys& CSoundTable::TypeKeys() {
    // Only the words are given here, without enumerators, so their order is what ties them to
    // values; a word inserted in the middle would shift those after it.
    static CEnumKeys keys("eType_", {"TeXiao", "DuiHua", "HuanJing", "UI", "BeiJing"});
    return keys;
}

CEnumKeys& CSoundTable::DescTypeKeys() {
    // Here an entry names its enumerator beside the text, so its place in the list does not decide
    // its value. A new enumerator needs its own entry to get a key text.
    static CEnumKeys keys("eDescType_", eDescType_Max,
                          {{eDescType_ShiQuJinQian, "ShiQuJinQian"},
                           {eDescType_ZhiXiangAnNiu, "ZhiXiangAnNiu"},
                           {eDescType_NanSiWang, "NanSiWang"},
                           {eDescType_NvSiWang, "NvSiWang"},
                           {eDescType_CaiJiWuPin, "CaiJiWuPin"},
                           {eDescType_GuanBiChuangKou, "GuanBiChuangKou"},
                           {eDescType_DianJiAnNiu, "DianJiAnNiu"},
                           {eDescType_Chushou, "Chushou"},
                           {eDescType_GouMai, "GouMai"},
                           {eDescType_XuanZeYingXiong, "XuanZeYingXiong"},
                           {eDescType_ShengJi, "ShengJi"},
                           {eDescType_DianJiDiTu, "DianJiDiTu"},
                           {eDescType_XieXiaZhuangBei, "XieXiaZhuangBei"},
                           {eDescType_HuoDeYingXiong, "HuoDeYingXiong"},
                           {eDescType_ZhanBai, "ZhanBai"},
                           {eDescType_ShengXing, "ShengXing"},
                           {eDescType_PeiDaiZhuangBei, "PeiDaiZhuangBei"},
                           {eDescType_XuYuan, "XuYuan"},
                           {eDescType_ShengLi, "ShengLi"},
                           {eDescType_ZhuJianMian, "ZhuJianMian"},
                           {eDescType_YingXongShengJi, "YingXongShengJi"},
                           {eDescType_QiangHuaChengGong, "QiangHuaChengGong"},
                           {eDescType_JiaoBu, "JiaoBu"},
                           {eDescType_HeroVoice1, "HeroVoice1"},
                           {eDescType_HeroVoice2, "HeroVoice2"},
                           {eDescType_HeroVoice3, "HeroVoice3"},
                           {eDescType_HeroVoice4, "HeroVoice4"},
                           {eDescType_HeroVoice5, "HeroVoice5"},
                           {eDescType_HeroVoice6, "HeroVoice6"},
                           {eDescType_HeroVoice7, "HeroVoice7"},
                           {eDescType_HeroVoice8, "HeroVoice8"},
                           {eDescType_HeroVoice9, "HeroVoice9"},
                           {eDescType_HeroVoice10, "HeroVoice10"},
                           {eDescType_HeroVoice11, "HeroVoice11"},
                           {eDescType_HeroVoice12, "HeroVoice12"},
                           {eDescType_HeroVoice13, "HeroVoice13"},
                           {eDescType_HeroVoice14, "HeroVoice14"},
                           {eDescType_HeroVoice15, "HeroVoice15"},
                           {eDescType_HuanPi, "HuanPi"},
                           {eDescType_Create, "Create"},
                           EnumMember::Unkeyed(eDescType_Dig, "Dig"),
                           EnumMember::Unkeyed(eDescType_Dig_Good, "Dig_Good")});
    return keys;
}

const std::vector<CTableColumn<CSoundPair>>& CSoundTable::Columns() {
    using C = CTableColumn<CSoundPair>;
    using P = CSoundPair;
    // An entry joins a cell index to the member it fills. The dictionaries passed along are
    // statics that last until the program ends, so a column can refer to one without owning it.
    static const std::vector<C> columns{
        C::Int(eSou_id, &P::m_nid),
        C::EnumKey(eSou_Type, &P::m_strType, TypeKeys()),
        C::Int(eSou_ResourceID, &P::m_nResourceID),
        C::EnumKey(eSou_DescType, &P::m_strDescType, DescTypeKeys()),
    };
    return columns;
}

// Instantiates the factory function for this table in this unit, so that code elsewhere can link
// to it.
template std::unique_ptr<CsvExWrapper> CreateTableOf<CSoundTable>();

}  // namespace tolvane
