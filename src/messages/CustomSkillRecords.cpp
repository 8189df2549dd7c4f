#include "messages/CustomSkillRecords.h"
