// The world records are declarations only; this unit checks that the header
// stands on its own.
#include "messages/WorldRecords.h"
