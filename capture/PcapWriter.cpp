// Capture-file writer: one classic pcap file per decoding session, one record
// per exported message, framed by the message's data type and the link type
// (141 MTP3 or 1 Ethernet with synthetic IPv4/SCTP/M3UA, SCCP, IUA or UDP).
#include "capture/PcapWriter.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "capture/CaptureControl.h"
#include "capture/CaptureExportSeam.h"
#include "capture/CaptureSessionSeam.h"
#include "capture/FennickTimeStamp.h"
#include "capture/PcapExportState.h"
#include "capture/PcapFraming.h"
#include "framework/CaptureRoutes.h"
#include "framework/DataTypes.h"
#include "framework/DecodeContext.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "paraminterp/time/TimeStampEpoch.h"
#include "platform/ProgramFolder.h"
#include "transport/sigtran/M3ua.h"
#include "transport/sigtran/Sctp.h"

namespace quorvan {
namespace {

using capture::Octets;
using capture::RoutingLabel;

constexpr std::int16_t kLinkEthernet = 1;
constexpr std::int16_t kLinkMtp3 = 141;
constexpr std::int16_t kM3uaDataCode = 272;

// A viewer found on PATH, else nothing.
std::string FindViewerOnPath() {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return {};
    std::string_view rest(path);
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        if (!folder.empty()) {
            std::error_code ec;
            const std::filesystem::path candidate = std::filesystem::path(folder) / "wireshark";
            if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
        }
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return {};
}

void ApplyStartDefaults(PcapExportState& st) {
    st.initialised = true;
    st.run.exportOn = false;
    st.run.linkType = kLinkMtp3;
    st.run.interconvert = true;
    st.run.dummyTimestamps = false;
    st.run.viewerOption = false;
    st.run.viewerPath = FindViewerOnPath();
    st.run.capturePath = (platform::ProgramFolder() / "TEMP" / "QUORVAN.cap").string();
    st.topLevel = -1;
    st.firstOctet = 0;
    st.octetCount = 0;
    st.dataType = 0;
    st.run.silenceGroup4 = false;
}

// ---- Refusal boxes ------------------------------------------------------------------

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k > 0) text += "\r\n";
        text += lines[k];
    }
    return text;
}

// Groups 1 to 3 are silenced per session, group 4 for the program run.
void Refuse(DecodeContext& ctx, int group, const std::vector<std::string>& lines) {
    PcapExportState& st = PcapState(ctx);
    bool& silenced =
        group == 4 ? st.run.silenceGroup4 : st.silenced[static_cast<std::size_t>(group - 1)];
    if (!ctx.Reports().ReportErrors() || silenced) return;
    const platform::BoxAnswer answer = ctx.Reports().ShowMessage(
        platform::MessageBox{Join(lines), "", platform::BoxButtons::YesNo, platform::BoxIcon::Error,
                             platform::BoxAnswer::No});
    if (answer == platform::BoxAnswer::No) silenced = true;
}

std::string LineNumber(DecodeContext& ctx) {
    return "Input Line Number : " + std::to_string(ctx.Reports().InputLineNumber());
}

constexpr std::string_view kDisabled = "Inter-conversion of Ethernet and MTP3 link layer disabled.";

// The tail shared by boxes E to H: from box E's first empty line on.
std::vector<std::string> TailE(DecodeContext& ctx, std::vector<std::string> head) {
    head.insert(head.end(), {"", LineNumber(ctx), "", "This message will be discarded.", "",
                             "Report each error ?"});
    return head;
}

void BoxA(DecodeContext& ctx, int si) {
    Refuse(
        ctx, 1,
        {"SS7 MTP3 Message conversion to SCTP failed", "Service Indicator = " + std::to_string(si),
         "", LineNumber(ctx), "", "Report each error ?"});
}
void BoxB(DecodeContext& ctx) {
    Refuse(ctx, 3,
           {std::string(kDisabled), "Can not save MTP3 as M3UA message.", "", LineNumber(ctx), "",
            "This message will be discarded.", "", "Report each error ?"});
}
void BoxC(DecodeContext& ctx) {
    Refuse(ctx, 1,
           {"Can not save M3UA message " + GetM3uaMessageClassName(ctx) + " as MTP3 message.",
            "This message will be discarded.", "", LineNumber(ctx), "", "Report each error ?"});
}
void BoxD(DecodeContext& ctx) {
    Refuse(ctx, 3,
           {std::string(kDisabled),
            "Can not save M3UA message " + GetM3uaMessageClassName(ctx) + " as MTP3 message.", "",
            LineNumber(ctx), "", "This message will be discarded.", "", "Report each error ?"});
}
void BoxE(DecodeContext& ctx) {
    Refuse(ctx, 1,
           TailE(ctx, {"Can not save SCTP message '" + GetSctpChunkTypeName(ctx) +
                       "' as MTP3 message."}));
}
void BoxF(DecodeContext& ctx) {
    Refuse(
        ctx, 3,
        TailE(ctx, {std::string(kDisabled), "Can not save SCTP message " +
                                                GetSctpChunkTypeName(ctx) + " as MTP3 message."}));
}
// The refusal line is the export record's.
void BoxG(DecodeContext& ctx, std::string_view line) {
    Refuse(ctx, 3, TailE(ctx, {std::string(kDisabled), std::string(line)}));
}
void BoxH(DecodeContext& ctx, std::string_view line) {
    Refuse(ctx, 4, TailE(ctx, {std::string(line)}));
}

// ---- Labels -------------------------------------------------------------------------

// What an MTP standard without a registered format gets: network indicator
// 2, point codes 1234 and 5678 where the export makes a label up, and no
// point-code check (its label is the SIO alone).
constexpr Mtp3StandardExport kUnregisteredStandard{.syntheticOpc = 1234, .syntheticDpc = 5678};

const Mtp3StandardExport& StandardOf(DecodeContext& ctx) {
    const Mtp3StandardExport* format = FindMtp3StandardExport(ctx.Message().GetMtp3Standard());
    return format != nullptr ? *format : kUnregisteredStandard;
}

RoutingLabel SyntheticLabel(DecodeContext& ctx, int si) {
    const Mtp3StandardExport& row = StandardOf(ctx);
    RoutingLabel label{si, row.syntheticNi, 0, 0, row.syntheticOpc, row.syntheticDpc};
    if (ctx.Message().Get_MessageDirOutgoing() == -1) std::swap(label.opc, label.dpc);
    return label;
}

RoutingLabel DecodedMtp3Label(DecodeContext& ctx) {
    int si = 0, ni = 0, mp = 0, sls = 0, opc = 0, dpc = 0;
    ctx.Message().GetMTPL3Paramaters(si, ni, mp, sls, opc, dpc);
    return {si, ni, mp, sls, opc, dpc};
}

RoutingLabel M3uaLabel(DecodeContext& ctx) {
    std::int16_t si = 0, ni = 0, mp = 0, sls = 0;
    std::int32_t opc = 0, dpc = 0;
    GetM3uaProtocolData(ctx, si, ni, mp, sls, opc, dpc);
    return {si, ni, mp, sls, opc, dpc};
}

// SIO and routing label for link type 141, with the point-code width check.
void PutMtp3Header(DecodeContext& ctx, Octets& out, const RoutingLabel& label) {
    const int standard = ctx.Message().GetMtp3Standard();
    const Mtp3StandardExport& format = StandardOf(ctx);
    const std::int64_t limit = format.pointCodeLimit;
    if (limit >= 0 && (label.opc > limit || label.dpc > limit)) {
        Refuse(ctx, 2,
               {std::string(format.limitLine),
                "OPC = " + std::to_string(label.opc) + ", DPC = " + std::to_string(label.dpc), "",
                "Select the correct MTP type from Toolbar", "", "Report each error ?"});
    }
    capture::PutSioAndRoutingLabel(out, label, standard);
}

// ---- Record assembly ----------------------------------------------------------------

enum class Timing { Counted, Fennick };

struct Assembled {
    Octets packet;
    int step = 1;
    Timing timing = Timing::Counted;
};

// Refusals add 10 to the counted time of dummy time stamps.
struct Refused {
    bool addTen = false;
};

class RecordBuilder {
  public:
    RecordBuilder(DecodeContext& ctx, PcapExportState& st, int index, int count, int code)
        : ctx_(ctx),
          st_(st),
          index_(index),
          count_(count),
          code_(code),
          first_(GetExportFirstOctet(ctx)),
          recorded_(GetExportOctetCount(ctx)) {}

    // The packet, or nothing when the message is discarded. The data type's
    // export record (registered by its protocol's subsystem) names the
    // framing on each link type; a data type without one is not written.
    std::optional<Assembled> Build() {
        const CaptureExportRoute* route = FindCaptureExport(DataTypeOf(code_));
        if (route == nullptr) return std::nullopt;
        return Frame(*route, st_.run.linkType == kLinkEthernet ? route->ethernet : route->mtp3);
    }

  private:
    // Octets from..from+count-1 of the message buffer, clipped to the buffer.
    Octets Slice(int from, int count) const {
        const OctetView cells = Cells();
        const int begin = std::clamp(from, 0, cells.End());
        const int end = std::clamp(from + std::max(count, 0), begin, cells.End());
        Octets out;
        out.reserve(static_cast<std::size_t>(end - begin));
        for (int i = begin; i < end; ++i) out.push_back(cells.Peek(i).value_or(0));
        return out;
    }

    // Every cell of the message array, looked at without marking: the
    // export writes the octets as they are.
    OctetView Cells() const { return OctetView(ctx_.Buffer(), 0, kOctetBufferCells); }

    // The service indicator of the SIO at the first exported octet.
    int ServiceIndicator() const {
        return Cells().Peek(std::clamp(first_, 0, kOctetBufferLastIndex)).value_or(0) & 0x0F;
    }

    bool Sent() const { return ctx_.Message().Get_MsgDir() == 2; }

    // The check at start-up makes sure every SCTP framing finds its endpoint.
    Octets FrameSctp(DataType protocol, const Octets& payload) const {
        const SctpEndpoint* endpoint = FindSctpEndpoint(protocol);
        return capture::EthernetIpv4(
            capture::SctpData(payload, endpoint != nullptr ? *endpoint : SctpEndpoint{}), 132,
            Sent());
    }
    Octets FrameM3uaData(const RoutingLabel& label, const Octets& userData) const {
        return FrameSctp(DataType::M3ua, capture::M3uaData(label, userData));
    }

    // Where the export record says the message's octets start.
    int Start(const CaptureExportRoute& route) const {
        return route.fromCallIndex ? index_ : first_;
    }

    // The service indicator of an MTP3 user without MTP3 header.
    int UserSi() const { return code_ - ToInt(DataType::Mtp3UserBase); }

    // User data of the records the export saves as SCCP user data (the
    // exchange-layout BSSAP, BSSAP and RANAP).
    Octets SccpUserData(const CaptureExportRoute& route) const {
        Octets data;
        if (route.sccp == SccpWrap::kDataForm1) {
            capture::PutSccpDt1Header(data, NextLocalReference());
            const Octets message = Slice(first_, recorded_ + 1);
            data.insert(data.end(), message.begin(), message.end());
        } else {
            // Point codes of 24 bits give the SCCP addresses their 3-octet form.
            capture::PutSccpLudt(data, Slice(first_, recorded_), route.sccpSsn,
                                 StandardOf(ctx_).label == LabelLayout::kPointCodes24);
        }
        return data;
    }

    std::uint32_t NextLocalReference() const {
        st_.localReference = st_.localReference >= 16777214 ? 1 : st_.localReference + 1;
        return st_.localReference;
    }

    // M3UA DATA as an MTP3 message (exchange M3UA, SCTP and Ethernet on link type 141).
    Assembled M3uaAsMtp3(Timing timing) {
        Octets out;
        PutMtp3Header(ctx_, out, M3uaLabel(ctx_));
        const Octets data = Slice(GetM3uaProtocolDataStart(ctx_), GetM3uaProtocolDataLength(ctx_));
        out.insert(out.end(), data.begin(), data.end());
        return {std::move(out), 2, timing};
    }

    Assembled SyntheticMtp3(int si, const Octets& data, int step) {
        Octets out;
        PutMtp3Header(ctx_, out, SyntheticLabel(ctx_, si));
        out.insert(out.end(), data.begin(), data.end());
        return {std::move(out), step, Timing::Counted};
    }

    std::optional<Assembled> Discard(bool addTen) {
        if (addTen) st_.dummySeconds += 10;
        return std::nullopt;
    }

    // ---- The framings, one function each (kFramings lists them) ----

    bool M3uaData() const { return GetM3uaDataMessageCode(ctx_) == kM3uaDataCode; }

    std::optional<Assembled> NotWritten(const CaptureExportRoute&) { return std::nullopt; }

    std::optional<Assembled> AsIs(const CaptureExportRoute&) {
        return Assembled{Slice(first_, count_), 1};
    }

    std::optional<Assembled> Mtp3Message(const CaptureExportRoute&) {
        const int si = ServiceIndicator();
        if (si < 0 || si > 15) return std::nullopt;
        return Assembled{Slice(first_, count_ + 1), 1};
    }

    std::optional<Assembled> Mtp3InM3ua(const CaptureExportRoute&) {
        if (!st_.run.interconvert) {
            BoxB(ctx_);
            return Discard(true);
        }
        const int si = ctx_.Message().GetSI();
        if (si < 3 || si > 15) {
            BoxA(ctx_, si);
            return Discard(true);
        }
        const int from = ctx_.Message().GetDataOctetIndex();
        return Assembled{
            FrameM3uaData(DecodedMtp3Label(ctx_), Slice(from, first_ + count_ - from + 1)), 2};
    }

    std::optional<Assembled> M3uaInSctp(const CaptureExportRoute&) {
        return Assembled{FrameSctp(DataType::M3ua, Slice(first_, count_)), 1};
    }

    std::optional<Assembled> SccpInM3ua(const CaptureExportRoute& route) {
        return Assembled{FrameM3uaData(SyntheticLabel(ctx_, 3), SccpUserData(route)), 4};
    }

    std::optional<Assembled> InIpv4(const CaptureExportRoute&) {
        return Assembled{capture::EthernetIpv4(Slice(first_, count_), 132, Sent()), 1};
    }

    std::optional<Assembled> InSctp(const CaptureExportRoute& route) {
        return Assembled{FrameSctp(route.sctpProtocol, Slice(Start(route), recorded_)), 4};
    }

    std::optional<Assembled> IuaDataRequest(const CaptureExportRoute& route) {
        return Assembled{
            FrameSctp(route.sctpProtocol, capture::IuaDataRequest(Slice(Start(route), recorded_))),
            4};
    }

    std::optional<Assembled> InUdp(const CaptureExportRoute& route) {
        return Assembled{
            capture::EthernetIpv4(capture::Udp(Slice(Start(route), recorded_)), 17, Sent()), 4};
    }

    std::optional<Assembled> UserInM3ua(const CaptureExportRoute&) {
        return Assembled{FrameM3uaData(SyntheticLabel(ctx_, UserSi()), Slice(first_, recorded_)),
                         3};
    }

    std::optional<Assembled> M3uaAsMtp3Frame(const CaptureExportRoute&) {
        if (!st_.run.interconvert) {
            BoxD(ctx_);
            return Discard(true);
        }
        if (!M3uaData()) {
            BoxC(ctx_);
            return Discard(true);
        }
        return M3uaAsMtp3(Timing::Counted);
    }

    std::optional<Assembled> SccpAsMtp3(const CaptureExportRoute& route) {
        return SyntheticMtp3(3, SccpUserData(route), 4);
    }

    std::optional<Assembled> SctpAsMtp3(const CaptureExportRoute& route) {
        if (!st_.run.interconvert) {
            BoxF(ctx_);
            return Discard(true);
        }
        if (M3uaData()) return M3uaAsMtp3(Timing::Fennick);
        // An MTP3 user carried straight in SCTP (its endpoint's protocol is
        // an MTP3 user without header).
        const SctpEndpoint* user = route.sctpUsersAsMtp3
                                       ? FindSctpEndpointByPpid(static_cast<std::uint32_t>(
                                             GetSctpPayloadProtocolCode(ctx_)))
                                       : nullptr;
        if (user != nullptr && IsWithoutMtp3Header(user->protocol)) {
            return SyntheticMtp3(ToInt(user->protocol) - ToInt(DataType::Mtp3UserBase),
                                 Slice(first_ + 62, recorded_ - 62), 3);
        }
        BoxE(ctx_);
        return Discard(true);
    }

    std::optional<Assembled> UserAsMtp3(const CaptureExportRoute&) {
        return SyntheticMtp3(UserSi(), Slice(first_, recorded_), 3);
    }

    std::optional<Assembled> RefusedWithLink(const CaptureExportRoute& route) {
        BoxG(ctx_, route.mtp3Refusal);
        return std::nullopt;
    }

    std::optional<Assembled> RefusedOnMtp3(const CaptureExportRoute& route) {
        BoxH(ctx_, route.mtp3Refusal);
        return std::nullopt;
    }

    using Framing = std::optional<Assembled> (RecordBuilder::*)(const CaptureExportRoute&);
    struct FramingRow {
        ExportFrame frame;
        Framing build;
    };

    // Every framing's function, in the order of ExportFrame.
    static constexpr FramingRow kFramings[] = {
        {ExportFrame::kNotWritten, &RecordBuilder::NotWritten},
        {ExportFrame::kAsIs, &RecordBuilder::AsIs},
        {ExportFrame::kMtp3Message, &RecordBuilder::Mtp3Message},
        {ExportFrame::kMtp3InM3ua, &RecordBuilder::Mtp3InM3ua},
        {ExportFrame::kM3uaInSctp, &RecordBuilder::M3uaInSctp},
        {ExportFrame::kSccpInM3ua, &RecordBuilder::SccpInM3ua},
        {ExportFrame::kInIpv4, &RecordBuilder::InIpv4},
        {ExportFrame::kInSctp, &RecordBuilder::InSctp},
        {ExportFrame::kIuaDataRequest, &RecordBuilder::IuaDataRequest},
        {ExportFrame::kInUdp, &RecordBuilder::InUdp},
        {ExportFrame::kUserInM3ua, &RecordBuilder::UserInM3ua},
        {ExportFrame::kM3uaAsMtp3, &RecordBuilder::M3uaAsMtp3Frame},
        {ExportFrame::kSccpAsMtp3, &RecordBuilder::SccpAsMtp3},
        {ExportFrame::kSctpAsMtp3, &RecordBuilder::SctpAsMtp3},
        {ExportFrame::kUserAsMtp3, &RecordBuilder::UserAsMtp3},
        {ExportFrame::kRefusedWithLink, &RecordBuilder::RefusedWithLink},
        {ExportFrame::kRefused, &RecordBuilder::RefusedOnMtp3},
    };

    static constexpr bool FramingsInOrder() {
        for (std::size_t k = 0; k < std::size(kFramings); ++k) {
            if (static_cast<std::size_t>(kFramings[k].frame) != k) return false;
        }
        return static_cast<std::size_t>(ExportFrame::kRefused) + 1 == std::size(kFramings);
    }

    std::optional<Assembled> Frame(const CaptureExportRoute& route, ExportFrame frame) {
        static_assert(FramingsInOrder(), "every framing has its row, in the order of ExportFrame");
        const auto k = static_cast<std::size_t>(frame);
        if (k >= std::size(kFramings)) return std::nullopt;
        return (this->*kFramings[k].build)(route);
    }

    DecodeContext& ctx_;
    PcapExportState& st_;
    int index_;
    int count_;
    int code_;
    int first_;
    int recorded_;
};

// ---- File ---------------------------------------------------------------------------

void CreateCaptureFile(DecodeContext& ctx, PcapExportState& st) {
    const std::filesystem::path path(st.run.capturePath);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (std::filesystem::exists(path, ec)) {
        if (!std::filesystem::remove(path, ec) && ec) {
            if (ec == std::errc::permission_denied) {
                ctx.Reports().ShowMessage(platform::MessageBox{
                    "Error : Can not open temporary file. Permission Denied.\r\n\r\nFile '" +
                        st.run.capturePath +
                        "' maybe open in another application like Wireshark or "
                        "Ethereal.\r\n\r\nClose the file "
                        "and press Ok.",
                    "Temporary file already open", platform::BoxButtons::Ok,
                    platform::BoxIcon::Warning, platform::BoxAnswer::Ok});
            }
            std::filesystem::remove(path, ec);
        }
    }
    st.fileOpen = st.file.Open(path);
    if (!st.fileOpen) {
        ctx.Reports().ReportFileFailure(
            "Can not create Wireshark capture file (" + st.file.Error() + ")", st.run.capturePath);
    }
    st.finished = false;
    st.record.clear();
    Octets header;
    capture::PutLittleEndian(header, 0xA1B2C3D4u, 4);
    capture::PutLittleEndian(header, 2, 2);
    capture::PutLittleEndian(header, 4, 2);
    capture::PutLittleEndian(header, 0, 4);
    capture::PutLittleEndian(header, 0, 4);
    capture::PutLittleEndian(header, 102400, 4);
    capture::PutLittleEndian(header, static_cast<std::uint16_t>(st.run.linkType), 4);
    st.record = std::move(header);
    st.headerPending = true;
    st.dummySeconds = 0;
}

struct RecordTime {
    std::uint32_t seconds = 0;
    std::uint32_t microseconds = 0;
};

// The record's seconds field holds 0 .. 4294967295: a stamp before 1970 or
// after 2106 takes the nearest end rather than wrapping to an unrelated time.
std::uint32_t RecordSeconds(std::int64_t seconds) {
    return static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<std::uint32_t>::max()));
}

RecordTime TimeOf(DecodeContext& ctx, PcapExportState& st, const Assembled& a) {
    RecordTime t;
    if (a.timing == Timing::Fennick) {
        if (st.run.dummyTimestamps) {
            st.dummySeconds += 2;
            std::int64_t seconds = 0;
            std::int32_t milliseconds = 0;
            t.seconds = TakeFennickTimeStamp(ctx, seconds, milliseconds, 0) == -1
                            ? RecordSeconds(seconds)
                            : st.dummySeconds;
        }
        return t;
    }
    if (GetTimeStampValid(ctx) == -1 || st.outerStampValid) {
        t.seconds = RecordSeconds(GetTimeStampSeconds(ctx));
        t.microseconds = static_cast<std::uint32_t>(1000 * GetTimeStampMilliseconds(ctx));
    } else if (st.run.dummyTimestamps) {
        st.dummySeconds += static_cast<std::uint32_t>(a.step);
        t.seconds = st.dummySeconds;
    }
    ctx.Printer().PrintPlain({});
    ctx.Printer().PrintPlain("Wireshark Message Sequence No. " + std::to_string(st.written + 1));
    ctx.Printer().PrintPlain({});
    ctx.Printer().PrintPlain({});
    return t;
}

}  // namespace

PcapExportState& PcapState(DecodeContext& ctx) {
    PcapExportState& st = ctx.Module<PcapExportState>();
    if (!st.initialised) ApplyStartDefaults(st);
    return st;
}

// ---- Hub side -----------------------------------------------------------------------

std::int16_t GetTopLevelMessage(DecodeContext& ctx) {
    return PcapState(ctx).topLevel;
}
void SetTopLevelMessage(DecodeContext& ctx, std::int16_t flag) {
    PcapExportState& st = PcapState(ctx);
    if (flag == 0 && st.topLevel == -1) st.outerStampValid = GetTimeStampValid(ctx) == -1;
    st.topLevel = flag;
}
void SetExportFirstOctet(DecodeContext& ctx, std::int16_t index) {
    PcapState(ctx).firstOctet = index;
}
void SetExportOctetCount(DecodeContext& ctx, std::int16_t count) {
    PcapState(ctx).octetCount = count;
}
std::int16_t GetExportFirstOctet(DecodeContext& ctx) {
    return PcapState(ctx).firstOctet;
}
std::int16_t GetExportOctetCount(DecodeContext& ctx) {
    return PcapState(ctx).octetCount;
}
void SetExportDataType(DecodeContext& ctx, std::int16_t code) {
    PcapState(ctx).dataType = code;
}
std::int16_t GetExportDataType(DecodeContext& ctx) {
    return PcapState(ctx).dataType;
}

void SaveMessageToPcap(DecodeContext& ctx, std::int16_t index, std::int16_t count,
                       std::int16_t dataType) {
    PcapExportState& st = PcapState(ctx);
    ++st.received;
    st.record.clear();
    if (st.createPending) {
        st.createPending = false;
        CreateCaptureFile(ctx, st);
    }
    if (st.fileOpen) {
        const std::size_t headerAt = st.record.size();
        st.record.resize(headerAt + 16, 0);
        RecordBuilder builder(ctx, st, index, count, dataType);
        const std::optional<Assembled> built = builder.Build();
        if (built) {
            const RecordTime t = TimeOf(ctx, st, *built);
            const auto length = static_cast<std::uint32_t>(built->packet.size());
            Octets fields;
            capture::PutLittleEndian(fields, t.seconds, 4);
            capture::PutLittleEndian(fields, t.microseconds, 4);
            capture::PutLittleEndian(fields, length, 4);
            capture::PutLittleEndian(fields, length, 4);
            std::copy(fields.begin(), fields.end(),
                      st.record.begin() + static_cast<std::ptrdiff_t>(headerAt));
            st.record.insert(st.record.end(), built->packet.begin(), built->packet.end());
            ++st.written;
        } else {
            st.record.resize(headerAt);
            ++st.discarded;
        }
        if (built || st.headerPending) {
            st.file.Write(std::string_view(reinterpret_cast<const char*>(st.record.data()),
                                           st.record.size()));
            // A file that holds only its header is flushed at once, so that
            // it is complete on disk while the session goes on.
            if (!built) st.file.Flush();
            st.headerPending = false;
        }
    }
    st.outerStampValid = false;
    ResetM3uaDataMessageCode(ctx);
    ResetSctpPayloadProtocolCode(ctx);
}

// ---- Session side -------------------------------------------------------------------

bool GetPcapExport(DecodeContext& ctx) {
    return PcapState(ctx).run.exportOn;
}

void InitPcapModule(DecodeContext& ctx) {
    ApplyStartDefaults(ctx.Module<PcapExportState>());
}

void ResetPcapSession(DecodeContext& ctx) {
    PcapExportState& st = PcapState(ctx);
    st.file.Close();
    st.createPending = true;
    st.fileOpen = false;
    st.finished = false;
    st.headerPending = false;
    st.received = st.written = st.discarded = 0;
    st.localReference = 0;
    st.silenced = {};
    st.record.clear();
}

namespace {

void CloseCaptureFile(QuorvanDecoder& qd) {
    DecodeContext& ctx = qd;
    PcapExportState& st = PcapState(ctx);
    if (!st.fileOpen) return;
    st.fileOpen = false;
    // A capture file cut short (full disk, file size limit) is not offered
    // to the viewer or Save As: it goes, and the run fails.
    if (!st.file.Close()) {
        std::error_code ec;
        std::filesystem::remove(std::filesystem::path(st.run.capturePath), ec);
        ctx.Reports().ReportFileFailure(
            "Wireshark capture file not written completely (" + st.file.Error() + "), removed",
            st.run.capturePath);
        return;
    }
    st.finished = true;
    if (st.written == 0) {
        std::error_code ec;
        std::filesystem::remove(std::filesystem::path(st.run.capturePath), ec);
        ctx.Reports().ShowMessage(platform::MessageBox{
            "No messages to output.\r\n\r\nWireshark capture file not created.", "",
            platform::BoxButtons::Ok, platform::BoxIcon::None, platform::BoxAnswer::Ok});
    } else if (qd.GetReportResult()) {
        ctx.Reports().ShowMessage(platform::MessageBox{
            "Wireshark capture file created.\r\n\r\nFile : " + st.run.capturePath +
                "\r\n\r\nNumber of received messages : " + std::to_string(st.received) +
                "\r\n\r\nNumber of discarded messages : " + std::to_string(st.discarded) +
                "\r\n\r\nNumber of messages output : " + std::to_string(st.written),
            "", platform::BoxButtons::Ok, platform::BoxIcon::None, platform::BoxAnswer::Ok});
    }
}

}  // namespace

// The menus follow at once, so that Save As and the viewer become usable
// after a session that closed a capture file.
void ClosePcapExport(QuorvanDecoder& qd) {
    DecodeContext& ctx = qd;
    CloseCaptureFile(qd);
    UpdateWiresharkMenu(ctx);
}

// ---- Settings -----------------------------------------------------------------------

std::int16_t GetPcapLinkType(DecodeContext& ctx) {
    return PcapState(ctx).run.linkType;
}
bool GetInterconvertEthernetMtp3(DecodeContext& ctx) {
    return PcapState(ctx).run.interconvert;
}
bool GetDummyTimestamp(DecodeContext& ctx) {
    return PcapState(ctx).run.dummyTimestamps;
}
bool GetExportMtp3Standard(DecodeContext& ctx) {
    return PcapState(ctx).run.viewerOption;
}
std::string GetPcapFileName(DecodeContext& ctx) {
    return PcapState(ctx).run.capturePath;
}
std::string GetWiresharkAppPath(DecodeContext& ctx) {
    return PcapState(ctx).run.viewerPath;
}
bool IsPcapFileFinished(DecodeContext& ctx) {
    return PcapState(ctx).finished;
}
PcapCounts GetPcapCounts(DecodeContext& ctx) {
    const PcapExportState& st = PcapState(ctx);
    return {st.received, st.written, st.discarded};
}

}  // namespace quorvan
