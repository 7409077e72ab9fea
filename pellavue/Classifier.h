// The message classifier: reads a message's decoded text and fills in its
// test flag, signalling points, protocol name, message name and secondary
// information.
#pragma once

#include "pellavue/MessageStore.h"

namespace pellavue {

// Classifies one record from its C7MessageData; a record with empty text is
// left as it is.
void AnalyseMessage(C7MessageRecord& record);

}  // namespace pellavue
