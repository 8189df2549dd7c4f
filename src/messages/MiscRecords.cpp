// The small records are declarations only; this unit checks that the header
// stands on its own.
#include "messages/MiscRecords.h"
