// Splitting the ASN.1 module of a TCAP user protocol into one operation
// module file per operation code and one errors file, beside the input,
// as the component decoding looks for them. Modules in the remote-operations
// macro notation are split as they are; modules in the information-object
// notation are converted to macro notation on the way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvan {

class Asn1Host;

struct SplitResult {
    int operations = 0;
    int errors = 0;
    bool complete = false;  // the errors part ended with its "END" line
};

// The stem of the output files: the path up to the first "." of its file
// name (a dot in a folder name does not count).
std::string SplitStem(std::string_view path);
// The operation module file of a code: stem "OP" and the code with at least
// three digits (a negative code taken plus 256).
std::string SplitOperationFile(std::string_view stem, std::int64_t code);

// Splits the file, printing the run through the host (output to file on
// for the run) and showing the summary or warning box. Nothing happens when
// the file does not exist.
SplitResult SplitTcapUserModule(Asn1Host& host, const std::string& path);

}  // namespace quorvan
