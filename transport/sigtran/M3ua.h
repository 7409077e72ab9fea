// M3UA (RFC 4666): common message header of every class, the parameters of the
// transfer message and the hand-off of its Protocol Data to the MTP3 user.
// The values of the last message stay available for the capture-file export.
#pragma once

#include <cstdint>
#include <string>

#include "framework/MessageRecords.h"

namespace quorvan {

class DecodeContext;
class OctetView;

// Decodes the M3UA message at the view's cursor; the view holds the octets
// the caller has for it, and nothing beyond it is read. exchangeHeader: a
// 14-octet exchange-signal header (test-system SIGTRAN traces) comes first.
void DecodeM3ua(DecodeContext& ctx, const OctetView& data, SccpMessageInfo& sccp,
                bool exchangeHeader);

// Values of the last Protocol Data parameter (SI, NI, MP, SLS, OPC, DPC).
void GetM3uaProtocolData(DecodeContext& ctx, int16_t& si, int16_t& ni, int16_t& mp, int16_t& sls,
                         int32_t& opc, int32_t& dpc);
// 272 after a transfer (DATA) message, 0 after any other, -1 after the reset.
int16_t GetM3uaDataMessageCode(DecodeContext& ctx);
void ResetM3uaDataMessageCode(DecodeContext& ctx);
// Index of the first user-data octet of the last Protocol Data parameter.
int16_t GetM3uaProtocolDataStart(DecodeContext& ctx);
// That parameter's user-data length (its length less 16).
int16_t GetM3uaProtocolDataLength(DecodeContext& ctx);
// "MGMT", "TransferMSG", "SSNM", "ASPSM", "ASPTM", "RKM" or "UNKNOWN".
std::string GetM3uaMessageClassName(DecodeContext& ctx);

}  // namespace quorvan
