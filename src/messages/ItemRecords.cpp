// The item records are declarations only; this unit checks that the header
// stands on its own.
#include "messages/ItemRecords.h"
