// Labels of the raw ANSI TCAP tree for IS-41: package type, transaction
// ids (a responding id with the operation its query invoked), P-abort and
// user-abort causes, the first component and, through the IS-41 tag label
// table, everything from its parameter set to the end of the list.
// DecodeAnsiTcapPackage itself is declared in tcap/TcapIs41Seam.h.
#pragma once

#include <string>
#include <string_view>

#include "framework/MessageRecords.h"

namespace quorvan {

class CASN1;
class DecodeContext;
class QuorvanDecoder;

// Labels the first component; the walk cursor stands on the E8 tag. A slot
// below 0 stores no invoked operation.
void DecodeAnsiTcapComponents(DecodeContext& ctx, const SccpMessageInfo& info, CASN1& tags,
                              int slot);
// From the tag after the cursor: the parameter set and every later tag.
void LabelIs41Parameters(DecodeContext& ctx, CASN1& tags);

// The first free slot of the transaction memory, now holding the key; -1
// when all are used.
int SaveIs41Transaction(DecodeContext& ctx, std::string_view packageWord, std::string_view key);
void SaveIs41InvokeOperation(DecodeContext& ctx, std::string_view componentWord,
                             std::string_view operationCode, int slot);
// "OrigOpCode = ..." for the first slot holding the key.
std::string DescribeIs41Transaction(DecodeContext& ctx, std::string_view key);

}  // namespace quorvan
