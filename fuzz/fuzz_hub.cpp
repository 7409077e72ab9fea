// One message's octets through the dispatch hub. The first input octet picks
// the data type from the codes the hub knows, the second the MTP standard,
// the direction and whether the declared length is the true one; the rest is
// the message, stored from buffer index 2 as the raw-decode reader stores it.
// With a false length, the two octets after the flags are the length that
// the length octets and the MTP record declare (as a damaged trace would).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "fuzz/FuzzSupport.h"
#include "printout/signal/SendSignalSeam.h"
#include "transport/sccp/SccpState.h"

namespace {

constexpr std::array<std::int16_t, 49> kCodes = {
    0,    2,    3,    4,    5,    6,    7,    10,   11,   12,   13,   14,   15,
    16,   17,   18,   19,   20,   30,   243,  244,  245,  246,  247,  248,  249,
    250,  251,  252,  253,  254,  255,  513,  514,  1024, 1025, 1026, 1027, 1028,
    1029, 1030, 1031, 1032, 1033, 1035, 1036, 1037, 1,    8};

constexpr int kMaxOctets = 4095;

// The SCCP tables of the four MTP standards, each read once. The decoder
// reads the block of the current standard again whenever the standard
// changes, which the input does at almost every execution; instead, the
// blocks read at the first execution take turns in the decoder's table
// slot (the file does not change, so it never asks for them again).
class SccpTableCache {
  public:
    void Use(quorvan::QuorvanDecoder& qd, std::int16_t standard) {
        auto& st = quorvan::GetSccpState(qd);
        if (!filled_) {
            for (std::int16_t s = 1; s <= 4; ++s) {
                quorvan::SetMtp3Standard(qd, s);
                quorvan::LoadSccpTablesForStandard(qd);
                tables_[static_cast<std::size_t>(s)] = st.tables;
                words_[static_cast<std::size_t>(s)] = st.loadedVariant;
            }
            filled_ = true;
            current_ = 4;  // in the decoder; its slot here is the spare
        }
        quorvan::SetMtp3Standard(qd, standard);
        if (standard == current_ || !st.tablesLoaded) return;
        std::swap(tables_[static_cast<std::size_t>(current_)], st.tables);
        std::swap(tables_[static_cast<std::size_t>(standard)], st.tables);
        st.loadedVariant = words_[static_cast<std::size_t>(standard)];
        current_ = standard;
    }

  private:
    bool filled_ = false;
    std::int16_t current_ = 0;
    std::array<quorvan::SccpTables, 5> tables_;
    std::array<std::string, 5> words_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size - 2 > kMaxOctets) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    static SccpTableCache sccpTables;
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));

    const std::int16_t code = kCodes[data[0] % kCodes.size()];
    const std::uint8_t flags = data[1];
    const int n = static_cast<int>(size - 2);

    sccpTables.Use(qd, static_cast<std::int16_t>(1 + (flags & 3)));
    qd.SetMtp2Type(static_cast<std::int16_t>((flags & 4) != 0 ? 2 : 1));
    qd.Set_MsgDir(-1, (flags & 8) != 0 ? 5 : ((flags & 16) != 0 ? 6 : 0));
    const int direction = (flags & 32) != 0 ? -1 : 0;
    const int traceType = (flags >> 6) & 1;
    const bool falseLength = (flags & 128) != 0 && n >= 2;

    qd.ClearOctetArray();
    // The message into cells 2 on (at most 4095 octets: within the buffer),
    // in one copy.
    std::copy(data + 2, data + size, qd.MessageOctets().begin() + 2);
    // The length the message claims: its own, or one the input makes up
    // (within the buffer, as every caller of the hub keeps it).
    const int claimed = falseLength ? (data[2] | data[3] << 8) % 4096 : n;

    if (code == 0) {
        // Two length octets (SIF length without the SIO), then SIO and SIF.
        qd.SetOctetDecimal(0, (claimed - 1) & 0xFF);
        qd.SetOctetDecimal(1, ((claimed - 1) >> 8) & 0xFF);
        qd.DecodeMessageOctets(0, direction, 0, traceType);
    } else if (code >= 243 && code <= 255) {
        qd.SetOctetDecimal(0, claimed & 0xFF);
        qd.SetOctetDecimal(1, (claimed >> 8) & 0xFF);
        qd.Set_MTPData_SIFLastOctet(claimed + 1);
        qd.Set_MTPData_TotalSIFOctets(claimed);
        qd.DecodeMessageOctets(1, direction, code, traceType);
    } else if (code == 30) {
        qd.DecodeMessageOctets(2, direction, 30, traceType, claimed - 1);
    } else {
        qd.SetOctetDecimal(0, claimed & 0xFF);
        qd.SetOctetDecimal(1, (claimed >> 8) & 0xFF);
        qd.Set_MTPData_TotalSIFOctets(claimed);
        qd.Set_MTPData_SIFLastOctet(code == 513 || code == 514 ? claimed + 2 : claimed + 1);
        qd.DecodeMessageOctets(2, direction, code, traceType, claimed);
    }
    qd.ClearOctetArray();
    // What the input left (the options and the message context it set) goes
    // back already here, so that it is freed within the input.
    d.EndInputAndOpenSession(quorvanfuzz::Reset::Settings);
    return 0;
}
