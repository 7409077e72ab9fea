#include "capture/CaptureReader.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <system_error>
#include <vector>

#include "capture/CaptureSessionSeam.h"
#include "framework/CaptureRoutes.h"
#include "framework/Conversions.h"
#include "framework/DataTypes.h"
#include "framework/DecodeContext.h"
#include "framework/DecodeProgress.h"
#include "framework/FileOps.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "paraminterp/time/TimeStamp.h"
#include "paraminterp/time/TimeStampEpoch.h"

namespace quorvan {
namespace {

constexpr int kPacketLimit = 4093;
constexpr std::uint32_t kPcapngSection = 0x0A0D0D0A;
constexpr std::uint64_t kSkipByReading = 4096;

constexpr ByteOrder kBig = ByteOrder::kBigEndian;
constexpr ByteOrder kLittle = ByteOrder::kLittleEndian;

// "YYYY-MM-DD HH:MM:SS.mmm": the stamp length the time-stamp store reads.
constexpr std::size_t kMillisecondStampLength = 23;

// A packet's capture time, when its record carries one.
struct PacketTime {
    bool known = false;
    std::int64_t seconds = 0;
    std::uint32_t microseconds = 0;
};

// A pcapng interface: its link type and how its packets' time stamps count.
struct PcapngInterface {
    int link = 0;
    std::uint8_t resolution = 6;     // if_tsresol: 10^-6 s unless the block says otherwise
    std::int64_t offsetSeconds = 0;  // if_tsoffset
};

// An enhanced packet block's 64-bit time stamp in the units of its interface.
PacketTime PcapngPacketTime(const PcapngInterface& face, std::uint64_t stamp) {
    const std::uint8_t exponent = face.resolution & 0x7F;
    std::uint64_t perSecond = 1;
    std::uint64_t seconds = 0;
    std::uint64_t fraction = 0;
    std::uint64_t micro = 0;
    if ((face.resolution & 0x80) == 0) {
        if (exponent > 19) return {};  // more than 64 bits
        for (int k = 0; k < exponent; ++k) perSecond *= 10;
        seconds = stamp / perSecond;
        fraction = stamp % perSecond;
        if (exponent <= 6) {
            for (int k = exponent; k < 6; ++k) fraction *= 10;
            micro = fraction;
        } else {
            micro = fraction / (perSecond / 1000000);
        }
    } else {
        if (exponent > 63) return {};
        seconds = stamp >> exponent;
        fraction = stamp & ((std::uint64_t{1} << exponent) - 1);
        // fraction * 10^6 / 2^exponent without leaving 64 bits (10^6 < 2^20).
        const int cut = exponent > 43 ? exponent - 43 : 0;
        micro = ((fraction >> cut) * 1000000) >> (exponent - cut);
    }
    // Times after the year 9999 (or before 1970 with the offset) are no
    // calendar time the header line can write.
    constexpr std::int64_t kLastSecond = 253402300799;  // 9999-12-31 23:59:59
    if (seconds > static_cast<std::uint64_t>(kLastSecond) || face.offsetSeconds > kLastSecond ||
        face.offsetSeconds < -kLastSecond) {
        return {};
    }
    const std::int64_t at = static_cast<std::int64_t>(seconds) + face.offsetSeconds;
    if (at < 0 || at > kLastSecond) return {};
    return {true, at, static_cast<std::uint32_t>(micro)};
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using CaptureFile = std::unique_ptr<std::FILE, FileCloser>;

// The size of an open regular file; 0 for anything else.
std::uint64_t RegularFileSize(std::FILE* file) {
    struct stat info {};
    if (::fstat(::fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
    return static_cast<std::uint64_t>(info.st_size);
}

// An output error or warning line as the start of a failure line: without
// its "Error : " or "Warning : " and its closing full stop.
std::string FailureText(std::string text) {
    if (text.starts_with("Error : ")) text.erase(0, 8);
    if (text.starts_with("Warning : ")) text.erase(0, 10);
    while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.pop_back();
    return text;
}

class CaptureReader {
  public:
    // The file stands at its start.
    CaptureReader(QuorvanDecoder& qd, std::FILE* file, bool hex, std::string path)
        : ctx_(qd),
          progress_(qd.Progress()),
          hex_(hex),
          in_(file),
          size_(RegularFileSize(file)),
          path_(std::move(path)) {}

    void Run() {
        std::array<std::uint8_t, 24> head{};
        const std::size_t got = Read(head.data(), head.size());
        const auto is = [&](std::initializer_list<std::uint8_t> prefix) {
            return got >= prefix.size() && std::equal(prefix.begin(), prefix.end(), head.begin());
        };
        if (is({0xD4, 0xC3, 0xB2, 0xA1}) || is({0x4D, 0x3C, 0xB2, 0xA1})) {
            ReadPcap(head, got, false);
        } else if (is({0xA1, 0xB2, 0xC3, 0xD4}) || is({0xA1, 0xB2, 0x3C, 0x4D})) {
            ReadPcap(head, got, true);
        } else if (is({'s', 'n', 'o', 'o', 'p', 0, 0, 0})) {
            ReadSnoop(head, got);
        } else if (is({0x0A, 0x0D, 0x0D, 0x0A})) {
            Seek(0);
            ReadPcapng();
        } else {
            Stop(
                "Error : Can not decode Wireshark packet capture file. File format not supported "
                "yet.");
        }
        ReportWarnings();
    }

  private:
    // ---- Stream ---------------------------------------------------------------------

    std::size_t Read(std::uint8_t* to, std::size_t count) {
        if (count == 0) return 0;
        const std::size_t got = std::fread(to, 1, count, in_);
        position_ += got;
        return got;
    }
    // A seek of the stream may drop its read buffer, so a stay in place or a
    // short step forward (block padding, the rest of a block) is read over
    // instead; a seek past the end leaves the stream at its end as well.
    void Seek(std::uint64_t to) {
        std::clearerr(in_);
        if (to < position_ || to - position_ > kSkipByReading) {
            ::fseeko(in_, static_cast<off_t>(to), SEEK_SET);
        } else {
            std::array<std::uint8_t, 512> over{};
            for (std::uint64_t left = to - position_; left > 0;) {
                const auto step =
                    static_cast<std::size_t>(std::min<std::uint64_t>(left, over.size()));
                if (std::fread(over.data(), 1, step, in_) != step) break;
                left -= step;
            }
        }
        position_ = to;
    }
    void Skip(std::uint64_t count) { Seek(position_ + count); }
    std::uint64_t Remaining() const { return size_ > position_ ? size_ - position_ : 0; }
    // Also where the user has cancelled the decode.
    bool AtEnd() const { return position_ >= size_ || progress_.StopRequested(); }

    // ---- Output ---------------------------------------------------------------------

    // An empty line, the text, an empty line.
    void Lines(const std::string& text) {
        ctx_.Printer().PrintPlain({});
        ctx_.Printer().PrintPlain(text);
        ctx_.Printer().PrintPlain({});
    }

    // A warning line that may come for every block of a large file: printed
    // the first time, counted after that, and the counts printed once at the
    // end (ReportWarnings). `skipsPacket`: the warning drops a packet, so
    // the run decoded less than the file holds and fails.
    void Warn(const std::string& text, bool skipsPacket) {
        const auto seen = std::find_if(warnings_.begin(), warnings_.end(),
                                       [&text](const Warning& w) { return w.text == text; });
        if (seen != warnings_.end()) {
            ++seen->repeats;
            return;
        }
        Lines(text);
        if (warnings_.size() < kCountedWarnings) warnings_.push_back({text, 0, skipsPacket});
    }

    // The counts of the warnings that came again, and one failure line for
    // each kind of packet skipped.
    void ReportWarnings() {
        for (const Warning& w : warnings_) {
            if (w.repeats > 0) {
                Lines(w.text + " Repeated " + std::to_string(w.repeats) + " more time" +
                      (w.repeats == 1 ? "" : "s") + ".");
            }
            if (!w.skipsPacket) continue;
            const std::uint64_t times = w.repeats + 1;
            ctx_.Reports().ReportFileFailure(FailureText(w.text) + " (" + std::to_string(times) +
                                                 " packet" + (times == 1 ? "" : "s") + ")",
                                             path_);
        }
        warnings_.clear();
    }

    // The line of an error that ends the reading, and the run's failure: what
    // stopped it, at which octet of the file and after how many packets (the
    // packets before it are decoded).
    void Stop(const std::string& text) {
        Lines(text);
        ctx_.Reports().ReportFileFailure(
            FailureText(text) + "; reading stopped at octet " + std::to_string(stopAt_) +
                " after " + std::to_string(packets_) + " packet" + (packets_ == 1 ? "" : "s"),
            path_);
    }

    // ---- One packet -----------------------------------------------------------------

    // The packet's octets are in packet_[0..n-1]; frame_ is its number in
    // the file. The link type's record (registered by the protocol's
    // subsystem) says how the packet goes to the hub.
    void HandlePacket(const CaptureLinkType& link, std::size_t n, const PacketTime& time) {
        ++packets_;
        progress_.NoteRead(position_);
        if (n > static_cast<std::size_t>(kPacketLimit)) {
            Lines("Error : Can not decode message containing more than 4095 octets");
            return;
        }
        if (link.taggedItems && !hex_) {
            HandleTagged(n, time);
            return;
        }
        Store(link, n);
        if (hex_) {
            PrintHex(n);
            return;
        }
        if (n == 0) return;
        // The time goes to the time-stamp store to the millisecond (for the
        // capture export), and whole, to the microsecond, into the header
        // lines of the packet's messages with its frame number.
        std::string packetText;
        packetText.reserve(48);
        packetText = "FRAME ";
        packetText += std::to_string(frame_);
        if (time.known) {
            const std::string text = CaptureTimeText(time.seconds, time.microseconds);
            SetTimeStampString(ctx_, std::string_view(text).substr(0, kMillisecondStampLength));
            SaveTimeStampPart(ctx_, 0, text);
            packetText += ", ";
            packetText += text;
        }
        ctx_.Printer().SetCapturedPacketText(std::move(packetText));
        DecodePacket(link, n);
        ctx_.Printer().SetCapturedPacketText({});
    }

    void DecodePacket(const CaptureLinkType& link, std::size_t n) {
        const int count = static_cast<int>(n);
        const int length = link.lengthArgument == LinkLengthArgument::kPacket          ? count
                           : link.lengthArgument == LinkLengthArgument::kPacketLessOne ? count - 1
                                                                                       : 0;
        ctx_.Hub().DecodeMessageOctets(link.hubIndex, -1, ToInt(link.type), 0, length);
    }

    void Store(const CaptureLinkType& link, std::size_t n) {
        auto& cells = ctx_.Buffer().MessageOctets();
        const bool whole = link.wholePacket;
        const int length = whole ? static_cast<int>(n) : static_cast<int>(n) - 1;
        cells[0] = static_cast<std::uint8_t>(length & 0xFF);
        cells[1] = static_cast<std::uint8_t>((length >> 8) & 0xFF);
        std::copy_n(packet_.begin(), n, cells.begin() + 2);
        if (whole) {
            ctx_.Message().Set_MTPData_TotalSIFOctets(static_cast<int>(n));
            ctx_.Message().Set_MTP_SIFLastOctet(static_cast<int>(n) + 1);
        }
    }

    void PrintHex(std::size_t n) {
        ++hexCounter_;
        ctx_.Printer().PrintPlain({});
        ctx_.Printer().PrintPlain({});
        ctx_.Printer().PrintPlain("# Msg No. " + std::to_string(hexCounter_));
        ctx_.Printer().PrintPlain({});
        std::string line;
        OctetView packet(ctx_.Buffer(), 2, 2 + static_cast<int>(n));
        for (std::size_t k = 0; k < n; ++k) {
            line += ' ';
            line += TwoHexDigits(packet.U8());
            if (k % 16 == 15) {
                ctx_.Printer().PrintPlain(line);
                line.clear();
            }
        }
        if (!line.empty()) ctx_.Printer().PrintPlain(line);
    }

    // Tagged items (link type 162): tag-1 items (the protocol name), then a
    // tag-2 item header before the payload; only payloads whose protocol name
    // a link type registered are decoded, as that link type.
    void HandleTagged(std::size_t n, const PacketTime& time) {
        ByteView items(std::span<const std::uint8_t>(packet_).first(n));
        std::array<std::uint8_t, 4> name{};
        std::uint32_t tag = 0;
        for (;;) {
            if (!items.Has(4)) {
                Lines(
                    "Error : Can not decode packet, item runs past the end of the packet. Skipping "
                    "this "
                    "packet.");
                return;
            }
            tag = items.U16(kBig);
            const std::uint32_t length = items.U16(kBig);
            if (tag != 1) break;
            if (length != 4) return;
            if (!items.Has(4)) {
                Lines(
                    "Error : Can not decode packet, item runs past the end of the packet. Skipping "
                    "this "
                    "packet.");
                return;
            }
            const std::span<const std::uint8_t> value = items.Octets(4);
            std::copy(value.begin(), value.end(), name.begin());
        }
        if (tag != 2) return;
        const CaptureLinkType* inner = FindLinkTypeByPduName(
            std::string_view(reinterpret_cast<const char*>(name.data()), name.size()));
        if (inner == nullptr || inner->taggedItems) return;
        const auto payload = static_cast<std::size_t>(items.Position());
        std::copy(packet_.begin() + static_cast<std::ptrdiff_t>(payload),
                  packet_.begin() + static_cast<std::ptrdiff_t>(n), packet_.begin());
        --packets_;  // the same packet, counted once
        HandlePacket(*inner, n - payload, time);
    }

    // Reads n packet octets into the packet store; false (with an error line)
    // when the file ends first.
    bool ReadPacket(std::size_t n) {
        stopAt_ = position_;
        if (Read(packet_.data(), n) == n) return true;
        Stop("Error : Can not decode packet, the file ends inside the packet.");
        return false;
    }

    // ---- pcap -----------------------------------------------------------------------

    void ReadPcap(const std::array<std::uint8_t, 24>& head, std::size_t got, bool big) {
        const ByteOrder order = big ? kBig : kLittle;
        int code = 0;
        ByteView header(std::span<const std::uint8_t>(head).first(got));
        const std::uint32_t magic = header.U32(order);
        const std::uint32_t major = header.U16(order);
        const std::uint32_t minor = header.U16(order);
        header.Skip(12);  // time zone, accuracy, snapshot length
        const std::uint32_t linkField = header.U32(order);
        if (got < head.size()) {
            Stop(
                "Error : Can not decode packet capture file, the file ends inside the file "
                "header.");
            return;
        }
        // The magic 0xA1B23C4D gives the fraction of the time stamps in
        // nanoseconds instead of microseconds.
        nanoseconds_ = magic == 0xA1B23C4D;
        const bool versionHolds =
            !header.Failed() && (magic == 0xA1B2C3D4 || nanoseconds_) && major == 2 && minor == 4;
        if (versionHolds && (linkField & 0xFFFFFF00u) == 0) code = static_cast<int>(linkField);
        const CaptureLinkType* link = code != 0 ? FindCaptureLinkType(code) : nullptr;
        if (link == nullptr) {
            // The number the file holds, also one no link type can have; 0
            // when the header is no version 2.4 header.
            Stop(
                "Error : Can not decode Wireshark packet capture file. Decoding of Network Link "
                "Layer "
                "Protocol " +
                std::to_string(versionHolds ? linkField : 0) + " not implemented yet.");
            return;
        }
        if (hex_ && !link->name.empty()) Lines("Link Layer : " + std::string(link->name));
        std::array<std::uint8_t, 16> record{};
        while (!AtEnd()) {
            stopAt_ = position_;
            if (Read(record.data(), record.size()) != record.size()) {
                Stop("Error : Can not decode packet, the file ends inside the record header.");
                return;
            }
            ByteView fields(record);
            const std::uint32_t seconds = fields.U32(order);
            const std::uint32_t fraction = fields.U32(order);
            const std::uint32_t microseconds = nanoseconds_ ? fraction / 1000 : fraction;
            const std::uint32_t included = fields.U32(order);
            const PacketTime time{true, seconds, microseconds};
            ++frame_;
            if (included > Remaining()) {
                Stop("Error : Can not decode packet, the file ends inside the packet.");
                return;
            }
            if (included > static_cast<std::uint32_t>(kPacketLimit)) {
                Skip(included);
                HandlePacket(*link, included, time);
                continue;
            }
            if (!ReadPacket(included)) return;
            HandlePacket(*link, included, time);
        }
    }

    // ---- pcapng ---------------------------------------------------------------------

    void ReadPcapng() {
        std::vector<PcapngInterface> interfaces;
        bool sectionSeen = false;
        std::array<std::uint8_t, 8> head{};
        while (!AtEnd()) {
            const std::uint64_t blockStart = position_;
            stopAt_ = blockStart;
            if (Read(head.data(), head.size()) != head.size()) {
                Stop("Error : Can not decode pcapng file, the file ends inside a block header.");
                return;
            }
            ByteView header(head);
            const std::uint32_t type = header.U32(kLittle);
            const std::uint32_t total = header.U32(kLittle);
            if (type == kPcapngSection) {
                std::array<std::uint8_t, 4> order{};
                if (Read(order.data(), order.size()) == order.size() &&
                    ByteView(order).U32(kLittle) == 0x4D3C2B1A) {
                    Stop(
                        "Error : Can not decode pcapng section written most significant octet "
                        "first.");
                    return;
                }
                Seek(blockStart + 8);
            }
            if (total < 12 || total % 4 != 0) {
                Stop("Error : Can not decode pcapng file, invalid block length " +
                     std::to_string(total) + " of block type " + std::to_string(type) + ".");
                return;
            }
            if (total - 8 > Remaining()) {
                Stop("Error : Can not decode pcapng file, block of type " + std::to_string(type) +
                     " runs past the end of the file.");
                return;
            }
            const std::uint64_t blockEnd = blockStart + total;
            switch (type) {
                case kPcapngSection:
                    interfaces.clear();
                    sectionSeen = true;
                    break;
                case 1: {
                    if (!sectionSeen) {
                        Box("Error while decoding pcapng file. No section header block before "
                            "interface "
                            "description block");
                    }
                    std::array<std::uint8_t, 8> fields{};
                    if (total >= 12 + 2 && Read(fields.data(), 2) == 2) {
                        PcapngInterface added;
                        added.link = static_cast<int>(ByteView(fields).U16(kLittle));
                        // Link type, reserved and snapshot length, then options.
                        if (total >= 20 && Read(fields.data() + 2, 6) == 6) {
                            ReadInterfaceOptions(added, total - 20);
                        }
                        interfaces.push_back(added);
                    }
                    break;
                }
                case 2:
                case 3:
                    // Packet blocks this reader does not decode still count
                    // as frames, as other tools number them.
                    ++frame_;
                    Warn("Warning : Decoding of block type " + std::to_string(type) +
                             " not implemented. Skiping this block.",
                         true);
                    break;
                case 6:
                    if (interfaces.empty()) {
                        Box("Error while decoding pcapng file. No interface description block "
                            "before enhanced "
                            "data block");
                    }
                    EnhancedPacket(interfaces, total);
                    break;
                default:
                    Warn("Warning : Decoding of block type " + std::to_string(type) +
                             " not implemented. Skiping this block.",
                         false);
                    break;
            }
            if (!TrailingLengthHolds(blockEnd, type, total)) return;
            Seek(blockEnd);
        }
    }

    // A block repeats its total length at its end; another number there
    // means that the blocks are not where the lengths say.
    bool TrailingLengthHolds(std::uint64_t blockEnd, std::uint32_t type, std::uint32_t total) {
        if (position_ > blockEnd - 4) return true;
        Seek(blockEnd - 4);
        std::array<std::uint8_t, 4> trailing{};
        if (Read(trailing.data(), trailing.size()) != trailing.size()) return true;
        const std::uint32_t repeated = ByteView(trailing).U32(kLittle);
        if (repeated == total) return true;
        stopAt_ = blockEnd - total;
        Stop("Error : Can not decode pcapng file, block of type " + std::to_string(type) +
             " ends with the length " + std::to_string(repeated) + " instead of " +
             std::to_string(total) + ".");
        return false;
    }

    void Box(const std::string& text) {
        ctx_.Reports().ShowMessage(platform::MessageBox{
            text, "", platform::BoxButtons::Ok, platform::BoxIcon::None, platform::BoxAnswer::Ok});
    }

    // The options of an interface description block (length octets from
    // the stream position): the time-stamp resolution and offset.
    void ReadInterfaceOptions(PcapngInterface& to, std::uint64_t length) {
        std::uint64_t used = 0;
        std::array<std::uint8_t, 8> value{};
        while (used + 4 <= length) {
            if (Read(value.data(), 4) != 4) return;
            used += 4;
            ByteView header(value);
            const std::uint32_t code = header.U16(kLittle);
            const std::uint32_t size = header.U16(kLittle);
            if (code == 0) return;  // end of options
            const std::uint64_t padded = (static_cast<std::uint64_t>(size) + 3) / 4 * 4;
            if (used + padded > length) return;
            if (code == 9 && size == 1) {
                if (Read(value.data(), 1) != 1) return;
                to.resolution = value[0];
                Skip(padded - 1);
            } else if (code == 14 && size == 8) {
                if (Read(value.data(), 8) != 8) return;
                ByteView number(value);
                const std::uint64_t low = number.U32(kLittle);
                const std::uint64_t high = number.U32(kLittle);
                to.offsetSeconds = static_cast<std::int64_t>(high << 32 | low);
            } else {
                Skip(padded);
            }
            used += padded;
        }
    }

    // The stream stands after the block's type and length.
    void EnhancedPacket(const std::vector<PcapngInterface>& interfaces, std::uint32_t total) {
        std::array<std::uint8_t, 20> fields{};
        if (total < 32 || Read(fields.data(), fields.size()) != fields.size()) {
            Lines(
                "Error : Can not decode pcapng enhanced packet block, block too short. Skipping "
                "this block.");
            return;
        }
        ByteView view(fields);
        const std::uint32_t iface = view.U32(kLittle);
        const std::uint64_t stampHigh = view.U32(kLittle);
        const std::uint64_t stamp = stampHigh << 32 | view.U32(kLittle);
        const std::uint32_t captured = view.U32(kLittle);
        ++frame_;
        const std::uint64_t padded = (static_cast<std::uint64_t>(captured) + 3) / 4 * 4;
        if (32 + padded > total) {
            Lines(
                "Error : Can not decode pcapng enhanced packet block, packet runs past the end of "
                "the block. "
                "Skipping this block.");
            return;
        }
        if (iface >= interfaces.size()) {
            Warn("Warning : Can not decode packet of interface " + std::to_string(iface) +
                     ", no interface description block for it. Skipping this block.",
                 true);
            return;
        }
        const int code = interfaces[iface].link;
        const PacketTime time = PcapngPacketTime(interfaces[iface], stamp);
        const CaptureLinkType* link = FindCaptureLinkType(code);
        const bool known = link != nullptr && link->inPcapng;
        if (captured <= static_cast<std::uint32_t>(kPacketLimit)) {
            if (!ReadPacket(captured)) return;
            Skip(padded - captured);
        } else {
            Skip(padded);
        }
        const int direction = OptionDirection(total - 32 - padded);
        ctx_.Message().Set_MsgDir(-1, direction == 1 ? 5 : direction == 2 ? 6 : 0);
        if (!known) {
            Warn("Warning : Can not decode packet with link type " + std::to_string(code) +
                     ". Skipping this block.",
                 true);
            return;
        }
        if (hex_ && captured <= static_cast<std::uint32_t>(kPacketLimit) && !link->name.empty()) {
            Lines("# Link Layer : " + std::string(link->name));
        }
        HandlePacket(*link, captured, time);
    }

    // Walks the options (length octets from the stream position): 1 inbound,
    // 2 outbound, 0 none.
    int OptionDirection(std::uint64_t length) {
        std::uint64_t used = 0;
        std::array<std::uint8_t, 4> option{};
        while (used + 4 <= length) {
            if (Read(option.data(), option.size()) != option.size()) return 0;
            used += 4;
            ByteView header(option);
            const std::uint32_t code = header.U16(kLittle);
            const std::uint32_t size = header.U16(kLittle);
            if (code == 2) {
                if (size != 4 || used + 4 > length) return 0;
                std::array<std::uint8_t, 4> value{};
                if (Read(value.data(), value.size()) != value.size()) return 0;
                const int bits = value[0] & 0x03;
                return bits == 1 || bits == 2 ? bits : 0;
            }
            if (code == 0 && size == 0) return 0;
            const std::uint64_t step = (static_cast<std::uint64_t>(size) + 3) / 4 * 4;
            Skip(step);
            used += step;
        }
        return 0;
    }

    // ---- snoop ----------------------------------------------------------------------

    void ReadSnoop(const std::array<std::uint8_t, 24>& head, std::size_t got) {
        ByteView header(std::span<const std::uint8_t>(head).first(got));
        header.Skip(8);  // "snoop" and its padding
        const std::uint32_t version = header.U32(kBig);
        const std::uint32_t datalink = header.U32(kBig);
        if (got < 16) {
            Stop(
                "Error : Can not decode 'snoop' packet capture file, the file ends inside the "
                "file header.");
            return;
        }
        if (header.Failed() || version != 2) {
            Stop(
                "Error : Can not decode Sun snoop packet capture file. Decoding of version not "
                "implemented yet.");
            return;
        }
        const CaptureLinkType* link =
            datalink <= 0x7FFFFFFF ? FindSnoopLinkType(static_cast<int>(datalink)) : nullptr;
        if (link == nullptr) {
            Stop(
                "Error : Can not decode 'snoop' packet capture file. Decoding of Network Link "
                "Layer Protocol " +
                std::to_string(datalink) + " not implemented yet.");
            return;
        }
        Seek(16);
        std::array<std::uint8_t, 24> record{};
        while (!AtEnd()) {
            stopAt_ = position_;
            if (Read(record.data(), record.size()) != record.size()) {
                Stop(
                    "Error : Can not decode 'snoop' packet capture file, the file ends inside a "
                    "record header.");
                return;
            }
            ByteView fields(record);
            const std::int64_t wire = fields.U32(kBig);
            const std::int64_t included = fields.U32(kBig);
            const std::int64_t length = fields.U32(kBig);
            fields.Skip(4);  // cumulative drops
            const PacketTime time{true, fields.U32(kBig), fields.U32(kBig)};
            ++frame_;
            if (length - included - 24 < 0) {
                Stop(
                    "Error : Can not decode 'snoop' packet capture file, pad length less than "
                    "zero.");
                return;
            }
            const auto rest = static_cast<std::uint64_t>(length - 24);
            if (rest > Remaining()) {
                Stop(
                    "Error : Can not decode 'snoop' packet capture file, the file ends inside a "
                    "record.");
                return;
            }
            const std::uint64_t next = position_ + rest;
            if (wire != included) {
                Lines(
                    "Error : Can not decode 'snoop' packet capture file, included length not same "
                    "as message "
                    "length.");
                Seek(next);
                continue;
            }
            if (included <= kPacketLimit && !ReadPacket(static_cast<std::size_t>(included))) return;
            Seek(next);
            // The hex flag does not apply to snoop packets: they are always decoded.
            const bool hex = hex_;
            hex_ = false;
            HandlePacket(*link, static_cast<std::size_t>(included), time);
            hex_ = hex;
        }
    }

    DecodeContext& ctx_;
    DecodeProgress& progress_;
    bool hex_;
    std::FILE* in_;
    std::uint64_t size_;
    std::uint64_t position_ = 0;
    int hexCounter_ = 0;
    std::uint64_t frame_ = 0;  // packets met so far, counted from 1 as other tools do
    std::array<std::uint8_t, 4097> packet_{};
    std::string path_;
    std::uint64_t stopAt_ = 0;  // where the record or block being read starts
    std::uint64_t packets_ = 0;
    bool nanoseconds_ = false;
    struct Warning {
        std::string text;
        std::uint64_t repeats = 0;
        bool skipsPacket = false;
    };
    // The distinct warnings counted; later ones are printed every time.
    static constexpr std::size_t kCountedWarnings = 64;
    std::vector<Warning> warnings_;
};

}  // namespace

namespace {

// The digits of value, at least `width` of them, at text[end] on; then
// `after` unless it is 0.
void PutDigits(char* text, std::size_t& end, std::int64_t value, int width, char after) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n < width) digits[n++] = '0';
    while (n > 0) text[end++] = digits[--n];
    if (after != 0) text[end++] = after;
}

}  // namespace

std::string CaptureTimeText(std::int64_t seconds, std::uint32_t microseconds) {
    using namespace std::chrono;
    // A microsecond field of a million or more (a damaged record) carries
    // into the seconds.
    const std::int64_t total = seconds + microseconds / 1000000;
    const std::uint32_t fraction = microseconds % 1000000;
    // yyyy-mm-dd hh:mm:ss.uuuuuu (a year past 9999 takes the digits it
    // needs). The packets of one second share the text up to the fraction:
    // it is kept from the last call and made again for another second.
    thread_local bool haveSecond = false;
    thread_local std::int64_t keptSecond = 0;
    thread_local char head[40];
    thread_local std::size_t headLength = 0;
    if (!haveSecond || total != keptSecond) {
        const sys_seconds at{std::chrono::seconds{total}};
        const sys_days day = floor<days>(at);
        const year_month_day date{day};
        const std::int64_t inDay = (at - day).count();
        headLength = 0;
        PutDigits(head, headLength, static_cast<int>(date.year()), 4, '-');
        PutDigits(head, headLength, static_cast<unsigned>(date.month()), 2, '-');
        PutDigits(head, headLength, static_cast<unsigned>(date.day()), 2, ' ');
        PutDigits(head, headLength, inDay / 3600, 2, ':');
        PutDigits(head, headLength, inDay / 60 % 60, 2, ':');
        PutDigits(head, headLength, inDay % 60, 2, '.');
        keptSecond = total;
        haveSecond = true;
    }
    char text[48];
    std::copy_n(head, headLength, text);
    std::size_t end = headLength;
    PutDigits(text, end, fraction, 6, 0);
    return std::string(text, end);
}

std::string PcapRecordTimeText(std::uint32_t seconds, std::uint32_t microseconds) {
    return CaptureTimeText(seconds, microseconds).substr(0, kMillisecondStampLength);
}

namespace {

// The capture file open at its start, or why it cannot be decoded at all
// (empty, or not readable).
struct OpenedCapture {
    CaptureFile file;
    std::string problem;
};

OpenedCapture OpenCapture(const std::string& path) {
    errno = 0;
    CaptureFile file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return {nullptr, "Error : Can not read packet capture file: " +
                             std::generic_category().message(errno != 0 ? errno : EIO) + "."};
    }
    errno = 0;
    const int first = std::fgetc(file.get());
    if (first == EOF) {
        if (std::ferror(file.get()) == 0) {
            return {nullptr, "Error : Packet capture file is empty (0 octets)."};
        }
        return {nullptr, "Error : Can not read packet capture file: " +
                             std::generic_category().message(errno != 0 ? errno : EIO) + "."};
    }
    // The first octet goes back, so that the reader takes the file from its
    // start without opening it again.
    std::ungetc(first, file.get());
    return {std::move(file), {}};
}

}  // namespace

void ReadCaptureFile(QuorvanDecoder& qd, const std::string& path, std::int16_t& hexFlag) {
    DecodeContext& ctx = qd;
    qd.Set_OpenFileName(path);
    // A file that gives nothing to read is a failed run, not an empty result:
    // its line goes into the output and its box (stderr in a batch run).
    const OpenedCapture opened = OpenCapture(path);
    if (!opened.file) {
        ctx.Printer().PrintPlain({});
        ctx.Printer().PrintPlain(opened.problem);
        ctx.Printer().PrintPlain({});
        ctx.Reports().ReportFileFailure(FailureText(opened.problem), path);
        return;
    }
    CaptureReader reader(qd, opened.file.get(), hexFlag != 0, path);
    reader.Run();
}

std::int32_t GetByteArrayNumber(std::span<const std::uint8_t> array, int index, int count,
                                int flag) {
    std::uint32_t value = 0;
    for (int k = 0; k < count; ++k) {
        const int at = flag == -1 ? index + k : index + count - 1 - k;
        const std::uint8_t octet = at >= 0 && at < static_cast<int>(array.size())
                                       ? array[static_cast<std::size_t>(at)]
                                       : 0;
        value = value << 8 | octet;
    }
    return static_cast<std::int32_t>(value);
}

std::string GetByteArrayHex(std::span<const std::uint8_t> array, int index, int count, int flag) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (int k = 0; k < count; ++k) {
        const int at = flag == -1 ? index + k : index + count - 1 - k;
        const std::uint8_t octet = at >= 0 && at < static_cast<int>(array.size())
                                       ? array[static_cast<std::size_t>(at)]
                                       : 0;
        text += kDigits[octet >> 4];
        text += kDigits[octet & 0x0F];
    }
    return text;
}

void ConvertPcapFileToHex(QuorvanDecoder& qd, const std::string& path) {
    DecodeContext& ctx = qd;
    if (path.empty()) return;
    if (!FileExists(path)) {
        ctx.Reports().ShowMessage(
            platform::MessageBox{"Error : Can not find file " + path, "", platform::BoxButtons::Ok,
                                 platform::BoxIcon::None, platform::BoxAnswer::Ok});
        return;
    }
    qd.StartNewSession();
    ctx.Printer().SetOutputToFile(-1);
    ctx.Printer().DateAndTimeStamp();
    ctx.Printer().PrintPlain({});
    ctx.Printer().PrintPlain("Open File : " + path);
    ctx.Printer().PrintPlain({});
    std::int16_t hex = -1;
    ReadCaptureFile(qd, path, hex);
    ctx.Printer().PrintPlain({});
    ctx.Printer().PrintPlain("Close File : " + path);
    ctx.Printer().PrintPlain({});
    ctx.Printer().SetOutputToFile(0);
    qd.EndNewSession();
}

}  // namespace quorvan
