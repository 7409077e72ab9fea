// What the dispatch hub asks of the TCAP module and of the GCP (H.248)
// decoder: decoding a TCAP message and a GCP message from the message buffer.
#pragma once

#include <cstdint>

#include "framework/MessageRecords.h"

namespace quorvan {

class DecodeContext;
class OctetView;
class QuorvanDecoder;

// The TCAP data that the SCCP record's user-data fields point at, cut at the
// message's last octet; the record's length octet counts as read.
OctetView TcapUserData(DecodeContext& ctx, const SccpMessageInfo& info);

// Decodes the TCAP data of the view (from its cursor on); the SCCP record
// gives the addresses and the length printed.
void DecodeTcap(DecodeContext& ctx, const OctetView& data, SccpMessageInfo& info);

// Decodes the GCP message of the view (from its cursor on). dumpFirst: the
// octets are dumped as "DATA" first. Does nothing while capture export is on.
void DecodeGCP(DecodeContext& ctx, const OctetView& message, bool dumpFirst);

}  // namespace quorvan
