#include "messages/MailRecords.h"
