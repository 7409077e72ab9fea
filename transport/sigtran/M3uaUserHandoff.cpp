#include "transport/sigtran/M3uaUserHandoff.h"

#include <string>

#include "callcontrol/CallControlDecodeSeam.h"
#include "framework/FileOps.h"
#include "framework/QuorvanDecoder.h"
#include "script/CRunScript.h"
#include "tcap/TcapDecodeSeam.h"
#include "transport/sccp/Sccp.h"

namespace quorvan {

namespace {

// Routing-label octets of an MTP3 message in each standard.
int LabelOctets(int standard) {
    switch (standard) {
        case kMtpAnsi:
        case kMtpChina:
            return 7;
        case kMtpJapan:
            return 5;
        default:
            return 4;
    }
}

bool RunUserScript(QuorvanDecoder& qd, const std::string& word, int slsIndex, int lastOctet) {
    const std::string path = qd.GetFullScriptFileName(word);
    if (!FileExists(path)) return false;
    CRunScript script(qd);
    script.SaveInputParameters("intIndex", std::to_string(slsIndex + 1), "NUMBER", -1);
    script.SaveInputParameters("intLengthInd", std::to_string(lastOctet - slsIndex - 1), "NUMBER",
                               0);
    script.SaveInputParameters("strTab", "", "STRING", 0);
    script.Run("", path, 0, -1);
    return true;
}

}  // namespace

bool HandOffM3uaUserData(QuorvanDecoder& qd, int si, int slsIndex, int lastOctet,
                         SccpMessageInfo& sccp) {
    const int standard = qd.GetMtp3Standard();
    const std::string word = qd.GetMtp3SiUser(standard, si);
    if (word.empty()) return false;

    MTPData& mtp = qd.GetMTPData();
    const MTPData saved = mtp;
    const int userOctets = lastOctet - slsIndex;
    qd.Set_MTPData_TotalSIFOctets(LabelOctets(standard) + userOctets);
    qd.Set_MTPData_SIFLastOctet(lastOctet);
    mtp.dataOctetIndex = static_cast<std::int16_t>(slsIndex + 1);

    const auto index = static_cast<std::int16_t>(slsIndex);
    bool handedOn = true;
    if (word == "SCCP") {
        const int dir = qd.Get_MsgDir();
        DecodeSccpMessage(qd, index, sccp, dir == 1 || dir == 5 ? 0 : -1);
    } else if (word == "TUP") {
        qd.Decode_ITU_TUP(index);
    } else if (word == "ISUP") {
        DecodeCallControlMessage(qd, index, qd.GetIsupConfigFileName(), "ISUP", -1, 0);
    } else if (word == "AAL2") {
        DecodeAal2Message(qd, index, static_cast<std::int16_t>(lastOctet));
    } else if (word == "BICC") {
        DecodeCallControlMessage(qd, index, qd.GetBiccConfigFileName(), "BICC", 0, 0);
    } else if (word == "GCP") {
        DecodeGCP(qd, index, static_cast<std::int16_t>(lastOctet), 0);
    } else {
        handedOn = RunUserScript(qd, word, slsIndex, lastOctet);
    }

    // Back to the SIF of the M3UA message itself.
    mtp.totalSifOctets = saved.totalSifOctets;
    mtp.sifLastOctet = saved.sifLastOctet;
    mtp.dataOctetIndex = saved.dataOctetIndex;
    return handedOn;
}

}  // namespace quorvan
