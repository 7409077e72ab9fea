// SCCP data hand-off with segmentation and reassembly (connectionless
// segments by segmentation local reference, connection-oriented segments by
// the more-data bit), and the connection table that keeps the called
// subsystem number of each connection.
#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/NestedBufferScope.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "platform/Attributes.h"
#include "transport/sccp/Sccp.h"
#include "transport/sccp/SccpState.h"

namespace quorvan {

namespace {

bool Connectionless(int messageDecodeNumber) {
    return messageDecodeNumber == 1009 || messageDecodeNumber == 1010 ||
           (messageDecodeNumber >= 1017 && messageDecodeNumber <= 1020);
}

void Box(DecodeContext& ctx, const std::string& text) {
    ctx.Reports().ShowMessage(platform::MessageBox{
        text, "", platform::BoxButtons::Ok, platform::BoxIcon::Error, platform::BoxAnswer::Ok});
}

int32_t ReferenceValue(const std::string& hex) {
    int32_t value = 0;
    for (char c : hex) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (digit < 0) return 0;
        value = value * 16 + digit;
        if (value > 0xFFFFFF) return 0;
    }
    return value;
}

// Appends the octets of the view to a slot; never past the slot.
template <class Slot>
void Append(DecodeContext& ctx, Slot& slot, const OctetView& segment) {
    const int length = segment.Remaining();
    const int room = kSccpSegmentCells - slot.count;
    const int n = std::clamp(length, 0, std::max(room, 0));
    const OctetView data = CellRange(ctx.Buffer(), segment.Position(), n);
    // The octets in the message array are copied at once; any past it (or
    // past the buffer) octet by octet, 0 where there is none.
    const std::span<const std::uint8_t> cells = data.PeekOctets();
    const int direct = std::min(n, static_cast<int>(cells.size()));
    if (direct > 0) {
        std::copy_n(cells.begin(), direct, slot.octets.begin() + slot.count);
    }
    for (int i = std::max(direct, 0); i < n; ++i) {
        slot.octets[static_cast<size_t>(slot.count + i)] = data.Peek(i).value_or(0);
    }
    slot.count = static_cast<int16_t>(slot.count + n);
    if (n < length) {
        ctx.Printer().PrintLine("", "",
                                "Error : SCCP : Segmented message longer than " +
                                    std::to_string(kSccpSegmentCells) +
                                    " octets. The octets beyond are not stored.");
    }
}

// The message buffer while reassembled data stands in it.
class SwappedBuffer {
  public:
    SwappedBuffer(DecodeContext& ctx, const std::uint8_t* octets, int count) : scope_(ctx) {
        ctx.Buffer().ClearMessageBuffer();
        ctx.Buffer().SaveArrayByte(std::span(octets, static_cast<std::size_t>(std::max(count, 0))),
                                   count);
        // The reassembled message is cells 0..count-1.
        ctx.Message().Set_MTPData_SIFLastOctet(count - 1);
        ctx.Message().Set_MTPData_TotalSIFOctets(count);
        ctx.Message().Set_TotalSIFOctets(count);
        ctx.Buffer().Reset_arrayOctetAccounting(0, kOctetBufferLastIndex);
    }

  private:
    NestedBufferScope scope_;
};

// The octets of the view as a hex dump under the heading `label`.
void DumpOctets(DecodeContext& ctx, const OctetView& octets, std::string_view label) {
    ctx.Printer().HexDump(octets.Position(), octets.Remaining() - 1, std::string(label), 0, "", 0);
}

void PrintData(DecodeContext& ctx, const OctetView& data, const std::string& indent) {
    ctx.Printer().PrintLine(indent, " Data Octets", "", 0);
    ctx.Printer().HexDump(data.Position(), data.Remaining() - 1, "", 0, "   ", -1);
}

// The data handed to the user.
void HandOn(DecodeContext& ctx, const SccpUserData& data, SccpMessageInfo& info,
            int messageDecodeNumber) {
    if (Connectionless(messageDecodeNumber)) {
        const int16_t user = ChooseSccpUser(ctx, info);
        if (user != 0) DecodeSccpUserData(ctx, data, info, user);
    } else {
        DecodeSccpCoUserData(ctx, data, info);
    }
    ctx.Printer().SetProtocolName("SCCP");
}

// Hands the reassembled octets of a slot to the user, then puts the message
// back.
template <class Slot>
void HandOnReassembled(DecodeContext& ctx, Slot& slot, SccpMessageInfo& info,
                       int messageDecodeNumber, bool connectionless) {
    const int count = slot.count;
    const std::vector<std::uint8_t> octets(slot.octets.begin(), slot.octets.begin() + count);
    slot.inUse = 0;
    slot.count = 0;
    if (count == 0) return;  // nothing was collected: nothing to hand on
    SwappedBuffer swap(ctx, octets.data(), count);
    info.dataLengthIndex = 0;
    info.totalDataOctets = static_cast<int16_t>(count);
    info.dataLength = static_cast<int16_t>(count);
    info.lengthIndicatorSize = 0;
    if (!connectionless) {
        ctx.Printer().PrintLine("", "", "");
        ctx.Printer().PrintLine("", " Total number of octets in complete message",
                                std::to_string(count));
        ctx.Printer().PrintLine("", "", "");
    }
    // The reassembled octets stand alone: no length indicator before them.
    const SccpUserData data{.octets = CellRange(ctx.Buffer(), 0, count),
                            .lengthIndicator = CellRange(ctx.Buffer(), 0, 0)};
    DumpOctets(ctx, data.octets, "DATA (in complete message)");
    HandOn(ctx, data, info, messageDecodeNumber);
}

SccpClSegmentSlot* FindClSlot(SccpState& st, const SccpMessageInfo& info) {
    for (auto& slot : st.clSlots) {
        if (slot.inUse != 0 && slot.localReference == info.segmentationLocalReference &&
            slot.signalBlockName == info.signalBlockName) {
            return &slot;
        }
    }
    return nullptr;
}

void ConnectionlessSegment(DecodeContext& ctx, const SccpUserData& data, SccpMessageInfo& info,
                           int messageDecodeNumber) {
    auto& st = GetSccpState(ctx);
    const OctetView& segment = data.octets;
    // The segment is dumped with its length indicator (the octet before it
    // when the record names none).
    const int lengthSize = std::max(data.lengthIndicator.Remaining(), 1);
    const auto dumpSegment = [&] {
        ctx.Printer().HexDump(segment.Position() - lengthSize, segment.Remaining() + lengthSize - 1,
                              "DATA (in this segment)", 0, "", 0);
    };
    const auto notFound = [&] {
        Box(ctx,
            "Error : SCCP : Can not find stored segments connected to the current segment, "
            "SegLocRef = " +
                info.segmentationLocalReference);
    };
    if (info.lastSegment == 0) {
        dumpSegment();
        if (info.firstSegment != 0) {
            auto free = std::find_if(st.clSlots.begin(), st.clSlots.end(),
                                     [](const SccpClSegmentSlot& s) { return s.inUse == 0; });
            if (free == st.clSlots.end()) {
                Box(ctx, "Error : SCCP : Can not save new segmented message. All records in use.");
                return;
            }
            free->inUse = -1;
            free->localReference = info.segmentationLocalReference;
            free->signalBlockName = info.signalBlockName;
            free->count = 0;
            Append(ctx, *free, segment);
        } else if (auto* slot = FindClSlot(st, info)) {
            Append(ctx, *slot, segment);
        } else {
            notFound();
        }
        return;
    }
    SccpClSegmentSlot* slot = FindClSlot(st, info);
    if (slot == nullptr) {
        // Nothing stored: nothing complete to hand on.
        notFound();
        dumpSegment();
        return;
    }
    Append(ctx, *slot, segment);
    dumpSegment();
    slot->localReference.clear();
    slot->signalBlockName.clear();
    HandOnReassembled(ctx, *slot, info, messageDecodeNumber, true);
}

void ConnectionOrientedSegment(DecodeContext& ctx, const SccpUserData& data,
                               const std::string& indent, SccpMessageInfo& info,
                               int messageDecodeNumber) {
    auto& st = GetSccpState(ctx);
    const OctetView& segment = data.octets;
    const auto matches = [&info](const SccpCoSegmentSlot& s) {
        return s.inUse != 0 && s.dlr == info.dlrHex && s.traceType == info.traceType;
    };
    if (st.coMoreData != 0) {
        ctx.Printer().PrintLine("", "", "");
        ctx.Printer().PrintLine("", "Decoding of message data pending.", "Message is segmented.");
        DumpOctets(ctx, segment, "DATA (in this segment)");
        ctx.Printer().PrintLine("", "", "");
        SccpCoSegmentSlot* slot = nullptr;
        for (auto& s : st.coSlots) {
            if (s.inUse == 0) {
                slot = &s;
                break;
            }
        }
        for (auto& s : st.coSlots) {
            if (matches(s)) {
                slot = &s;
                break;
            }
        }
        if (slot == nullptr) {
            Box(ctx, "Error : No more storage for saving CO SCCP Segmented message data.");
            return;
        }
        if (slot->inUse == 0) slot->count = 0;
        slot->dlr = info.dlrHex;
        slot->traceType = info.traceType;
        Append(ctx, *slot, segment);
        slot->inUse = -1;
        return;
    }
    for (int i = kSccpSegmentSlots - 1; i >= 0; --i) {
        auto& slot = st.coSlots[static_cast<size_t>(i)];
        if (!matches(slot)) continue;
        Append(ctx, slot, segment);
        ctx.Printer().PrintLine("", "", "");
        DumpOctets(ctx, segment, "DATA (in this segment)");
        ctx.Printer().PrintLine("", "", "");
        slot.dlr.clear();
        slot.traceType = 0;
        st.coMoreData = 0;
        HandOnReassembled(ctx, slot, info, messageDecodeNumber, false);
        return;
    }
    PrintData(ctx, segment, indent);
    HandOn(ctx, data, info, messageDecodeNumber);
}

}  // namespace

void HandleSccpData(DecodeContext& ctx, const OctetView& octets, const std::string& indent,
                    SccpMessageInfo& info, int messageDecodeNumber) {
    auto& st = GetSccpState(ctx);
    // The length indicator the walk read last (none for a parameter decoded
    // alone).
    const SccpUserData data{
        .octets = octets,
        .lengthIndicator = CellRange(ctx.Buffer(), info.dataLengthIndex, info.lengthIndicatorSize)};
    if (messageDecodeNumber >= 1017 && messageDecodeNumber <= 1020 && st.segmentationPresent != 0) {
        ConnectionlessSegment(ctx, data, info, messageDecodeNumber);
    } else if (Connectionless(messageDecodeNumber)) {
        PrintData(ctx, octets, indent);
        HandOn(ctx, data, info, messageDecodeNumber);
    } else {
        ConnectionOrientedSegment(ctx, data, indent, info, messageDecodeNumber);
    }
}

void SccpConnectionHook(DecodeContext& ctx, int messageDecodeNumber, int parameterDecodeNumber,
                        SccpMessageInfo& info) {
    auto& connections = GetSccpState(ctx).connections;
    const int dir = info.directionFlag;
    const bool tracked = dir == -1 || dir == 0;
    const int own = dir == -1 ? 0 : 1;
    const int other = 1 - own;
    const int32_t dlr = ReferenceValue(info.dlrHex);
    const int32_t slr = ReferenceValue(info.slrHex);
    const auto found = [&info](const SccpConnection& c) {
        info.called.ssnPresent = -1;
        info.called.ssn = c.ssn;
    };

    const int m = messageDecodeNumber;
    const int p = parameterDecodeNumber;
    if ((m == 1003 && p == 2001) || (m == 1004 && p == 2002) || (m == 1005 && p == 2001)) {
        for (auto& c : connections) {
            if (c.reference[1] == dlr) {
                c.reference = {-1, -1};
                c.ssn = -1;
                info.called.ssnPresent = 0;
                break;
            }
        }
        return;
    }
    if (!tracked) return;
    if (m == 1001 && p == 2003) {
        if (info.called.ssnPresent == 0) return;
        // A free entry: neither side of it belongs to another connection.
        for (auto& c : connections) {
            if (c.reference[0] == -1 && c.reference[1] == -1) {
                c.reference[static_cast<size_t>(own)] = slr;
                c.ssn = info.called.ssn;
                c.directionFlag = static_cast<int16_t>(dir);
                break;
            }
        }
    } else if (m == 1002 && p == 2002) {
        for (auto& c : connections) {
            if (c.reference[static_cast<size_t>(other)] == dlr) {
                c.reference[static_cast<size_t>(own)] = slr;
                break;
            }
        }
        for (auto& c : connections) {
            if (c.reference[static_cast<size_t>(own)] == slr) {
                found(c);
                break;
            }
        }
    } else if ((m == 1006 || m == 1015) && p == 2001) {
        const std::pair<int32_t, int> searches[2] = {
            dir == -1 ? std::pair{dlr, 1} : std::pair{dlr, 0},
            dir == -1 ? std::pair{slr, 0} : std::pair{dlr, 1}};
        for (const auto& [reference, cell] : searches) {
            for (auto& c : connections) {
                if (c.reference[static_cast<size_t>(cell)] == reference) {
                    found(c);
                    return;
                }
            }
        }
    }
}

namespace {

// The session start's look at the reassembly (below) is left out of the
// fuzzing build's coverage tracing: which slot or connection is not clear is
// no branch of the decoding.
template <class Slot>
QUORVAN_NO_COVERAGE_TRACE bool SlotClear(const Slot& slot) {
    static const Slot kClear{};
    return slot.inUse == 0 && slot.count == 0 &&
           std::memcmp(slot.octets.data(), kClear.octets.data(), slot.octets.size()) == 0;
}

// Whether the reassembly holds what ResetSccpReassembly leaves. Every session
// start looks at each slot and connection: a fuzzing build leaves the look
// out of its coverage tracing (how much a state holds is no branch of a
// decoder).
QUORVAN_NO_COVERAGE_TRACE bool ReassemblyClear(const SccpState& st) {
    if (st.coMoreData != 0) return false;
    for (const SccpClSegmentSlot& slot : st.clSlots) {
        if (!SlotClear(slot) || !slot.localReference.empty() || !slot.signalBlockName.empty()) {
            return false;
        }
    }
    for (const SccpCoSegmentSlot& slot : st.coSlots) {
        if (!SlotClear(slot) || !slot.dlr.empty() || slot.traceType != 0) return false;
    }
    const SccpConnection kClear{};
    for (const SccpConnection& c : st.connections) {
        if (c.reference[0] != kClear.reference[0] || c.reference[1] != kClear.reference[1] ||
            c.ssn != kClear.ssn || c.directionFlag != kClear.directionFlag) {
            return false;
        }
    }
    return true;
}

}  // namespace

void ResetSccpReassembly(DecodeContext& ctx) {
    // Every session start comes here: a state with nothing gathered is only
    // looked at, so that it is not counted as changed.
    if (ReassemblyClear(ctx.PeekModule<SccpState>())) return;
    auto& st = GetSccpState(ctx);
    st.clSlots = {};
    st.coSlots = {};
    st.connections = {};
    st.coMoreData = 0;
}

int16_t GetSccpCoMoreData(DecodeContext& ctx) {
    return GetSccpState(ctx).coMoreData;
}

void SetSccpCoMoreData(DecodeContext& ctx, int16_t on) {
    GetSccpState(ctx).coMoreData = on;
}

}  // namespace quorvan
