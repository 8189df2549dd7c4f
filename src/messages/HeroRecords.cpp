// The hero unit records are declarations only; this unit checks that the
// header stands on its own.
#include "messages/HeroRecords.h"
