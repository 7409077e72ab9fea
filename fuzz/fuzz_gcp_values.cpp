// The GCP value decoders on values and saved-parameter slots from the
// input. Octet 1 picks the decoder (the nine "GCP_" keywords, then the
// bearer capability, codec, channel coding, transmission medium and PLMN
// decoders), octet 2 the MTP standard and whether saved parameter 2 is
// empty, octets 3 to 5 the tag label type, the parameter name and the
// enclosing descriptor from short lists; octets 6 to 9 are saved parameter
// 2, octets 10 and 11 saved parameter 3, the rest (at most 300 octets) the
// value as upper-case hex. The message buffer, its read marks and lengths
// must be as they were afterwards.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/QuorvanDecoder.h"
#include "fuzz/FuzzSupport.h"
#include "paraminterp/gcp/GcpDecoders.h"
#include "paraminterp/gcp/GcpValueTexts.h"
#include "paraminterp/ParameterByType.h"
#include "script/QuorvanScriptHost.h"
#include "script/ScriptHost.h"

namespace {

constexpr std::string_view kKeywords[] = {"GCP_MTPADDR",   "GCP_PKGNAME",   "GCP_SIGPARA",
                                          "GCP_EVENTPARA", "GCP_MEDIAPROP", "GCP_PARAVALUE",
                                          "GCP_TERMID",    "GCP_CONTEXTID", "GCP_WILDCARD"};
constexpr std::string_view kLabelTypes[] = {"PkgdName",  "EventName", "SignalName", "Name",
                                            "ContextID", "ErrorCode", "",           "OCTET"};
constexpr std::string_view kNames[] = {"value", "PkgdName", "mtpAddress", "SignalName",
                                       "Name",  "id",       "contextId",  "errorCode"};
constexpr std::string_view kDescriptors[] = {
    "MediaDescriptor", "EventsDescriptor", "ObservedEventsDescriptor", "SignalsDescriptor",
    "ErrorDescriptor", "TerminationID",    "TerminationIDList",        ""};
constexpr std::size_t kHeader = 11;
// The read marks watched: where a nested decode lays a value's octets, and
// the top of the buffer, where the message of its own lies.
constexpr int kLowMarks = 320;
constexpr int kTopFirst = 4030;
constexpr int kTopLast = 4095;

struct BufferState {
    quorvan::OctetArray octets{};
    std::array<std::int16_t, kLowMarks + (kTopLast - kTopFirst + 1)> marks{};
    int total = 0;
    int last = 0;
};

void Snapshot(quorvan::QuorvanDecoder& qd, BufferState& s) {
    s.octets = qd.MessageOctets();
    std::size_t k = 0;
    for (int i = 0; i < kLowMarks; ++i) s.marks[k++] = qd.Get_arrayOctetAccounting(i);
    for (int i = kTopFirst; i <= kTopLast; ++i) s.marks[k++] = qd.Get_arrayOctetAccounting(i);
    s.total = qd.Get_TotalSIFOctets();
    s.last = qd.Get_SIFLastOctet();
}

bool Same(const BufferState& a, const BufferState& b) {
    return a.octets == b.octets && a.marks == b.marks && a.total == b.total && a.last == b.last;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHeader || size - kHeader > 300) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    d.BeginInput(quorvanfuzz::Reset::Session, quorvanfuzz::FormatsOutput(data, size));
    auto& qd = d.qd;
    thread_local std::string slot2;
    thread_local std::string slot3;
    thread_local std::string value;
    quorvanfuzz::HexText(data + 5, 4, slot2);
    quorvanfuzz::HexText(data + 9, 2, slot3);
    quorvanfuzz::HexText(data + kHeader, size - kHeader, value);

    quorvan::GcpValue v;
    v.value = value;
    v.labelType = kLabelTypes[data[2] % std::size(kLabelTypes)];
    v.name = kNames[data[3] % std::size(kNames)];
    v.descriptor = kDescriptors[data[4] % std::size(kDescriptors)];
    v.packageItem = (data[1] & 0x80) != 0 ? std::string() : slot2;
    v.parameterName = slot3;
    v.mtpStandard = data[1] % 5;

    // A message of its own in the buffer, read marks and all, that no
    // value decoder may disturb.
    for (int i = 0; i < 64; ++i) qd.SetOctetDecimal(4094 - i, (i * 37) & 0xFF);
    qd.Set_arrayOctetAccounting(4090);
    thread_local BufferState before;
    thread_local BufferState after;
    Snapshot(qd, before);

    quorvan::ScriptHost& host = quorvan::ProgramHost(qd);
    const std::size_t pick = data[0] % (std::size(kKeywords) + 5);
    if (pick < std::size(kKeywords)) {
        quorvan::DecodeGcpValueByKeyword(qd, host, kKeywords[pick], v);
    } else {
        switch (pick - std::size(kKeywords)) {
            case 0:
                quorvan::DecodeGcpBearerCapability(qd, value);
                break;
            case 1:
                quorvan::DecodeGcpCodecType(qd, value);
                break;
            case 2:
                quorvan::DecodeGsmChannelCoding(qd, value);
                break;
            case 3:
                (void)quorvan::GetTmrText(value);
                break;
            default:
                quorvan::DecodePlmnBearerCapability(qd, host, value);
                break;
        }
    }
    Snapshot(qd, after);
    if (!Same(before, after)) std::abort();
    return 0;
}
