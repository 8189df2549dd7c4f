/*
 * Rebuilds the mood sound list from its cell, so "12*50|13*80" gives two records, and a number
 * that fails leaves the records before it listed.
 */
#include "tables/EffectData.h"

#include "tables/TableCell.h"

namespace tolvane {

void EffectData::AddMoodSound(NullableText strText) {
    listMoodSound.clear();
    if (strText.View().empty()) return;
    for (std::string_view piece : TableCell::Split(strText.View(), '|')) {
        const auto parts = TableCell::Split(piece, '*');
        if (parts.size() != 2) return;
        listMoodSound.push_back({TableCell::ParseUInt(parts[0]), TableCell::ParseInt(parts[1])});
    }
}

}  // namespace tolvane
