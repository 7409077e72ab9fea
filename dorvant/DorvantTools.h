// The Tools commands of Dorvant's window that work on a chosen file: the raw
// listing and the sample listing of a binary BER file. The window asks for
// the file; these print into the output pane through the output file.
#pragma once

#include <string>

#include "dorvant/DorvantOptions.h"

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// The module path the raw listing is given: the current module when
// interpretation is on and a module has been chosen, else empty.
std::string RawListingModule(const DorvantOptions& options);

// "Raw ASN.1 Decoding of Binary File": every tag of the file, raw, in an
// output of its own.
void DecodeRawBinaryAsn1File(QuorvanDecoder& qd, const std::string& path,
                             const std::string& moduleFile);

// "Print Sample ASN.1 Decoded Data": the first 100 tags of the file, raw,
// between "Open file : " and "Close file : " lines.
void PrintSampleAsn1DecodedData(QuorvanDecoder& qd, const std::string& path);

}  // namespace quorvan
