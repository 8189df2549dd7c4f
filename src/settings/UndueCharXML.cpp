/*
 * Keeps one list of forbidden sequences and leaves both reading and matching to UndueFilter, so
 * its rules are those of UndueWordXML.
 */
#include "settings/UndueCharXML.h"

#include "settings/UndueFilter.h"

namespace tolvane {

void UndueCharXML::LoadXML(const std::string* strContent) {
    UndueFilter::LoadList("unduechar.xml", strContent, m_lstUndueCharList);
}

bool UndueCharXML::CheckCharInLow(std::string_view strStr) const {
    return UndueFilter::Check(m_lstUndueCharList, strStr);
}

template class StaticInstance<UndueCharXML>;

}  // namespace tolvane
