/*
 * Keeps one list of forbidden words and hands both loading and checking to UndueFilter, which
 * applies the same rules for UndueCharXML.
 */
#include "settings/UndueWordXML.h"

#include "settings/UndueFilter.h"

namespace tolvane {

void UndueWordXML::LoadXML(const std::string* strContent) {
    UndueFilter::LoadList("undueword.xml", strContent, m_lstUndueWordList);
}

bool UndueWordXML::CheckCharInLow(std::string_view strStr) const {
    return UndueFilter::Check(m_lstUndueWordList, strStr);
}

template class StaticInstance<UndueWordXML>;

}  // namespace tolvane
