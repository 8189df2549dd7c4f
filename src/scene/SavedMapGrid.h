#pragma once

#include <memory>

#include "core/StreamWrapper.h"
#include "scene/GeneratedMapGrid.h"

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

}  // namespace tolvane
