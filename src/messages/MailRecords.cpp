/*
 * Holds the one instantiation of the mail and level-gift records.
 */
#include "messages/MailRecords.h"

namespace tolvane {

template class WireRecord<S_GMailData>;
template class WireRecord<S_LevelGiftInfo>;

}  // namespace tolvane
