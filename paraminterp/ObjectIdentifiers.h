// Object identifiers as the value decoders print them: hex, dotted decimal
// and the list of named arcs of the built-in naming tree.
#pragma once

#include <string>
#include <string_view>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// The named-arc list of a dotted form ("{ itu-t(0) | ..., version3(3)}");
// empty for an empty dotted form. Arcs the tree does not name, and every
// arc after them, are "unknwon(" the arc as written ")".
std::string OidNameList(std::string_view dotted);

// Prints "Hex OID = ", "Dec OID = " and, when it holds more than one piece,
// the name list split after each comma, each part after 10 blanks. The
// label and type texts are not used.
void DecodeHexOID(DecodeContext& ctx, std::string_view hex, std::string_view label,
                  std::string_view type);

}  // namespace quorvan
