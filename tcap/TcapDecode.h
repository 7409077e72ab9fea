// Decoding one TCAP message: the labels of the ITU-T transaction and
// component portions, the operation names, the IS-41 module file and the
// module files of a folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/MessageRecords.h"

namespace quorvan {

class CASN1;
class DecodeContext;
class QuorvanDecoder;

// Labels the tags of an ITU-T TCAP tag list (shown by PrintBER); prints nothing.
void LabelItuTcapMessage(DecodeContext& ctx, const SccpMessageInfo& info, CASN1& tags);
// Entered with the walk cursor on the component portion tag.
void LabelItuTcapComponents(DecodeContext& ctx, const SccpMessageInfo& info, CASN1& tags);
// Labels the contents of the operation-code tag under the walk cursor.
void LabelOperationCode(DecodeContext& ctx, const SccpMessageInfo& info, CASN1& tags);

// The IS-41 module file becomes the path when the file exists; else none.
void SetIs41ModuleFile(DecodeContext& ctx, const std::string& path);

// The number of files matching the pattern ("*" and "?" in the file name,
// letter case ignored); a name below the program folder as configuration
// files write it.
int CountMatchingFiles(std::string_view pattern);

// The names (without folder) of the files matching the pattern, sorted, so
// that a choice among them is the same on every system.
std::vector<std::string> MatchingFileNames(std::string_view pattern);
// Whether any file matches the pattern (MatchingFileNames not empty), found
// without listing them all.
bool AnyMatchingFileName(std::string_view pattern);

// The tag list of the last TCAP message (read access for tests); none
// before the first.
const CASN1* LastTcapTagList(DecodeContext& ctx);

// The module set read from a component module's text (user "XMAP"), kept
// while the same text object comes again; none when the text holds no module.
class CASN1MOD;
CASN1MOD* ComponentModuleSet(DecodeContext& ctx, const std::shared_ptr<const std::string>& text);

// TcapType from the first tag of a tag list: 1 ANSI, 2 ITU-T, 255 unknown.
std::int16_t TcapTypeOfFirstTag(std::string_view firstTag);

}  // namespace quorvan
