// Context of the current message: MTP record, SCCP SSN fields, direction, node type and the
// service-indicator user table.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "framework/ContextPart.h"
#include "framework/MessageRecords.h"

namespace quorvan {

class MessageContext : public ContextPart {
  public:
    // The records themselves, for the decoders that fill them
    // (framework/MessageRecords.h).
    MTPData& GetMTPData() { return mtp_; }
    const MTPData& GetMTPData() const { return mtp_; }
    SccpMessageInfo& GetSccpMessageInfo();

    int GetMtp3Standard() const { return mtp_.mtp3Standard; }
    int Get_MTPSCCPType() const { return mtp_.mtp3Standard; }
    bool MTP_Valid() const;  // ANSI or ITU-T
    int Get_TotalSIFOctets() const { return mtp_.totalSifOctets; }
    int Get_SIFLastOctet() const { return mtp_.sifLastOctet; }
    int Set_MTPData_TotalSIFOctets(int count);  // returns the previous value
    int Set_MTPData_SIFLastOctet(int index);    // returns the previous value
    void Set_MTP_SIFLastOctet(int index);
    // Kept apart from the MTP record: each stores its argument and returns
    // the value last passed to either of them.
    int Set_TotalSIFOctets(int count);
    int Set_SIFLastOctet(int index);
    int GetSI() const { return mtp_.si; }
    int GetDataOctetIndex() const { return mtp_.dataOctetIndex; }
    // SI, NI, MP, SLS, OPC and DPC by the MTP3 standard; untouched for an
    // unknown standard.
    void GetMTPL3Paramaters(int& si, int& ni, int& mp, int& sls, int& opc, int& dpc) const;

    // Service-indicator user table (filled by ":MTP3_USER").
    std::string GetMtp3SiUser(int standard, int si) const;  // empty outside 1..4 / 0..15
    void SetMtp3SiUser(int standard, int si, std::string name);

    // MTP3 filter: true when the filter option is on and the SI of the octet
    // at index is below 3 (the octet is marked read).
    bool GetFilter(int index);

    // Direction: codes 1 received, 2 sent, 5 in, 6 out (5/6 by node type).
    void Set_MsgDir(int valid, int code);
    int Get_MsgDir() const { return msgDir_; }  // 0 not known, 1 received, 2 sent
    void Set_NodeType(int nodeType);            // 1 MSC, 2 BSC, else 0
    int Get_NodeType() const { return nodeType_; }
    void Set_MessageDirOutgoing(int flag) { outgoing_ = static_cast<std::int16_t>(flag); }
    int Get_MessageDirOutgoing() const { return outgoing_; }

    // SSN for the choice of TCAP user; calling-party SSN or -1.
    int Get_CDPASSN();
    int GetSccpCgpaSsn();

  private:
    MTPData mtp_;
    std::int16_t sifShadow_ = 0;
    std::int16_t msgDir_ = 0;
    std::int16_t nodeType_ = 1;
    std::int16_t outgoing_ = 0;
    std::array<std::array<std::string, 4>, 16> siUsers_;
};

}  // namespace quorvan
