// The genius and fate records are declarations only; this unit checks that
// the header stands on its own.
#include "messages/GeniusFateRecords.h"
