#pragma once

#include <memory>

#include "core/StreamWrapper.h"
#include "scene/GeneratedMapGrid.h"
#include "scene/GeneratedMapSettings.h"

namespace tolvane {

// The grids of a saved generated map in the character file: int32 first
// length, int32 second length, then every cell (int32 or float32) with the
// first index outer. A missing grid is written as two zero lengths.
//
// Reads come from the save file and are checked: a negative length, or more
// cells than bytes left in the stream, ends the read with a logged error and
// no grid (false). Two zero lengths read as no grid (true).
void WriteSavedGrid(StreamWrapper& writer, const IntGrid* grid);
void WriteSavedGrid(StreamWrapper& writer, const FloatGrid* grid);
bool ReadSavedGrid(StreamWrapper& reader, std::shared_ptr<IntGrid>& grid);
bool ReadSavedGrid(StreamWrapper& reader, std::shared_ptr<FloatGrid>& grid);

// The decoration records of a saved cave map: int32 count, then per record
// float32 m_fScale, int32 m_iIndex, int32 m_iResID, float32 x, y, z of
// m_vPos, float32 x, y, z, w of m_Rot, int32 m_GameObjType (44 bytes). The
// planted flag and the parent are not saved; read records have neither.
//
// A negative count, or more records than bytes left, ends the read with a
// logged error and an empty list (false). A record of an unknown kind is
// skipped with a log; the others are kept (true).
void WriteSavedDecorations(StreamWrapper& writer, const MapGameObjeInfoList* records);
bool ReadSavedDecorations(StreamWrapper& reader, MapGameObjeInfoList& records);

}  // namespace tolvane
