#pragma once

#include <cstdint>
#include <string>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "platform/Color.h"

namespace tolvane {

// The named colours of "color.xml": text, name, button, floating fight number
// and chat quality-link colours.
enum ColorConfigure : int32_t {
    CC_CHAT_NORMAL = 0,
    CC_TEXT_DEFAULT,
    CC_TEXT_TITLE,
    CC_SKILL_CD,
    CC_SKILL_CD_OUTLINE,
    CC_Type_TASKOver,
    CC_Type_Jackaroo,
    CC_Type_Masterstroke,
    CC_Type_Lateral,
    CC_Type_Capitol,
    CC_Type_Guild,
    CC_Type_VIPReNormal,
    CC_Type_VIPReNormalOutLine,
    CC_Type_VIPReSel,
    CC_Type_VIPReSelOutLine,
    CC_Meet_Color,
    CC_NotMeet_Color,
    CC_NAME_NORMAL,
    CC_CHATCHN_HYPER_QUALITY_0,
    CC_CHATCHN_HYPER_QUALITY_1,
    CC_CHATCHN_HYPER_QUALITY_2,
    CC_CHATCHN_HYPER_QUALITY_3,
    CC_CHATCHN_HYPER_QUALITY_4,
    CC_CHATCHN_HYPER_QUALITY_5,
    CC_CHATCHN_HYPER_QUALITY_6,
    CC_CHATCHN_HYPER_QUALITY_7,
    CC_CHATCHN_HYPER_QUALITY_8,
    CC_CHATCHN_HYPER_QUALITY_9,
    CC_CHATCHN_HYPER_QUALITY_10,
    CC_CHATCHN_HYPER_QUALITY_11,
    CC_SUBPAGE_TUJIAN,
    CC_SUBPAGE_TUJIANSEL,
    CC_PIAOZI_PLAYER,
    CC_PIAOZI_MONSTER,
    CC_PIAOZI_HERO,
    CC_PIAOZI_TOGETHER,
    CC_PIAOZI_ADDHP,
    CC_PIAOZI_MONSTERCRIT,
    CC_TOGGLE_EQUIPPAGE,
    CC_TOGGLE_EQUIPPAGESEL,
    CC_NAME_NORMAL_PET,
    CC_BUTTON_NORMAL,
    CC_BUTTON_SELECTL,
    CC_BUTTON_TYPE1,
    CC_BUTTON_TOGGLENORMAL,
    CC_BUTTON_TOGGLESELECT,
    CC_PIAOZI_MONSTER_PETATTACK,
    CC_PIAOZI_MONSTERCRIT_PETATTACK,
    CC_PIAOZI_HEROCRIT,
    CC_TEXT_SUBPAGEBTN1_DISENABLE_START,
    CC_TEXT_SUBPAGEBTN1_DISENABLE_END,
    CC_TEXT_SUBPAGEBTN1_NODISENABLE_START,
    CC_TEXT_SUBPAGEBTN1_NODISENABLE_END,
    CC_TEXT_GRAYCOLOR,
    CC_TEXT_DIFICULTCOLOR_END,
    CC_TEXT_DIFICULTCOLOR_SLIDER,
    CC_COL_YELLOW,
    CC_TEXT_MONSTER_COLOR,
    CC_TEXT_GRAYCOLOREX,
    CC_TEXT_MIJINGPASS,
    CC_TEXT_SEASONGPASS,
    CC_TEXT_EquipBasePro,
    CC_TEXT_EquipRandPro,
    CC_TEXT_EquipSpePro,
    Color_Configure_MAX,
};
static_assert(CC_CHATCHN_HYPER_QUALITY_11 == 29 && Color_Configure_MAX == 64);

// Each named colour in the three forms windows use: the packed 0x00RRGGBB
// number, the label markup "[RRGGBB]" (upper-case digits) and the float
// colour with alpha 1.
class CColor_Configure : public StaticInstance<CColor_Configure> {
public:
    static CColor_Configure& Instance() { return GetInstance(); }

    // The colour of a key that has none: opaque white.
    static const platform::Color m_sNormColor;

    // Reads "color.xml" (null when the file is missing). Nothing is emptied
    // first; a key defined twice keeps its first colour (a warning). The
    // first bad element ends the load, keeping the colours before it.
    void LoadXML(const std::string* strContent);

    // All bits set while no colour is loaded; 0 for a key without colour once
    // some are.
    uint32_t getColor(ColorConfigure type) const;
    // "[ffffff]" for a key without markup.
    std::string getColorString(ColorConfigure type) const;
    // m_sNormColor for a key without colour.
    platform::Color getColorex(ColorConfigure type) const;

    // The low 8 bits of r, g and b packed as 0x00RRGGBB; a is not used.
    static uint32_t ARGBtoDWORD(int32_t a, int32_t r, int32_t g, int32_t b);

private:
    friend class StaticInstance<CColor_Configure>;
    CColor_Configure() = default;

    DictionaryView<int32_t, uint32_t> color_configure;
    DictionaryView<int32_t, std::string> m_colorstring_configure;
    DictionaryView<int32_t, platform::Color> m_color_configure;
};

extern template class StaticInstance<CColor_Configure>;

}  // namespace tolvane
