#include "messages/RankingRecords.h"
