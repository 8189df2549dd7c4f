/*
 * Fills a position-keyed table of attribute additions and one skill record from the XML tree that
 * XmlSettingsReader::Load passes to a callback. The lookups then read that table, either by
 * position or by scanning for an attribute index. Values go straight into the members while the
 * tree is walked, so a load that fails midway leaves a mix of new and earlier values.
 */
#include "settings/HeroXML.h"

#include "settings/XmlSettingsReader.h"

namespace tolvane {

void HeroXML::LoadXML(const std::string* strContent) {
    using R = XmlSettingsReader;
    R::Load("hero.xml", strContent, [this](const XmlElement& root) {
        for (const XmlElement& element : root.Children()) {
            if (element.Tag() == "fightlv1") {
                // Clearing here and not at the top of LoadXML means that a missing file, or one
                // without this element, leaves the earlier additions in place.
                m_dicAttr.Clear();
                int32_t nPosition = 0;
                for (const XmlElement& child : element.Children()) {
                    // The position advances before the tag test. With children attr, note, attr
                    // the keys are 0 and 2: the count is 2, and GetAttrAdd_Index(1) returns null.
                    const int32_t nAt = nPosition++;
                    if (child.Tag() != "attr") continue;
                    AttrAdd add;
                    // All three values are read before Add, so a bad one never stores a
                    // half-filled addition.
                    add.nFightingLV1Index = R::Int(child, "lv1");
                    add.nFightingLV2Index = R::Int(child, "lv2");
                    add.fAddValue = R::Float(child, "value");
                    m_dicAttr.Add(nAt, add);
                }
            } else if (element.Tag() == "skill") {
                m_pSkillCfg->nBaseWuXin = R::Int(element, "basewuxin");
                m_pSkillCfg->nBaseSkillCnt = R::Int(element, "basecnt");
                m_pSkillCfg->nAddNeedWuXin = R::Int(element, "addneedwuxin");
            }
        }
    });
}

const AttrAdd* HeroXML::GetAttrAdd_Index(int32_t nIndex) const { return m_dicAttr.Find(nIndex); }

const AttrAdd* HeroXML::GetAttrAdd(int32_t nIndex) const {
    // The table is keyed by position, not by attribute, so this has to be a scan. The returned
    // pointer refers to the stored entry and ends with the next <fightlv1> that is loaded.
    for (const auto& [position, add] : m_dicAttr)
        if (add.nFightingLV1Index == nIndex) return &add;
    return nullptr;
}

const AttrAdd* HeroXML::GetAttrAddByFightLV2(int32_t nIndex) const {
    for (const auto& [position, add] : m_dicAttr)
        if (add.nFightingLV2Index == nIndex) return &add;
    return nullptr;
}

template class StaticInstance<HeroXML>;

}  // namespace tolvane
