// User service information: the octets of a bearer capability from its
// octet 3 on (transfer capability, mode and rate, layer 1, 2 and 3 user
// information with the rate adaption, asynchronous and modem details), and
// the ANSI user service information, which numbers the same groups from
// octet 1 and adds octets 2a and 2b, and the Wendrik user service
// information, which always holds the octets up to octet 5.
#include <string>
#include <utility>

#include "callcontrol/isup/IsupAnsiDecoders.h"
#include "callcontrol/isup/IsupItuDecoders.h"
#include "callcontrol/isup/IsupLines.h"
#include "callcontrol/isup/WendrikDecoders.h"
#include "framework/BearerCapabilityTexts.h"
#include "framework/DecodeContext.h"
#include "framework/OctetView.h"
#include "framework/OutputPrinter.h"
#include "framework/ValueText.h"

namespace quorvan {
namespace {

constexpr std::string_view kReserved = "Reserved";

using bearertexts::kCodingStandards;
using bearertexts::kDataBits;
using bearertexts::kDuplex;
using bearertexts::kIntermediateRates;
using bearertexts::kLayer2Protocols;
using bearertexts::kNegotiation;
using bearertexts::kPacketRates;
using bearertexts::kParity;
using bearertexts::kStopBits;
using bearertexts::kSynchronous;
using bearertexts::kTransferCapabilities;
using bearertexts::kTransferModes;
using bearertexts::kUserRates;

constexpr int kMultirate = 24;
constexpr ValueText kCircuitRates[] = {
    {0, "This code shall be used for packet-mode calls"},
    {16, "64 kbit/s"},
    {17, "2 * 64 kbit/s"},
    {19, "384 kbit/s"},
    {21, "1536 kbit/s"},
    {23, "1920 kbit/s"},
    {kMultirate, "Multirate (64 kbit/s base rate)"},
};

constexpr int kV120 = 8;
constexpr ValueText kLayer1Protocols[] = {
    {1, "ITU-T standardized rate adaption V.110, I.460 and X.30."},
    {2, "Recommendation G.711 mu-law"},
    {3, "Recommendation G.711 A-law"},
    {4, "Recommendation G.721 32 kbit/s ADPCM and Recommendation I.460"},
    {5, "Recommendations H.221 and H.242"},
    {6, "Recommendations H.223 And H.245"},
    {7, "Non-ITU-T standardized rate adaption."},
    {kV120, "ITU-T standardized rate adaption V.120"},
    {9, "ITU-T standardized rate adaption X.31 HDLC flag stuffing"},
};

constexpr RangeText kModemTypes[] = {
    {0, 5, "National use"},
    {17, 17, "Recommendation V.21"},
    {18, 18, "Recommendation V.22"},
    {19, 19, "Recommendation V.22 bis "},
    {20, 20, "Recommendation V.23"},
    {21, 21, "Recommendation V.26"},
    {22, 22, "Recommendation V.26 bis"},
    {23, 23, "Recommendation V.26 ter"},
    {24, 24, "Recommendation V.27"},
    {25, 25, "Recommendation V.27 bis"},
    {26, 26, "Recommendation V.27 ter"},
    {27, 27, "Recommendation V.29"},
    {28, 28, "Recommendation V.32"},
    {29, 29, "Unused (Previously used as Recommendation V.32"},
    {30, 30, "Recommendation V.34"},
    {32, 47, "National use"},
};

// Wendrik codes V.32 as 29 and has no text of its own for 28.
constexpr std::string_view kUserSpecified = "User specified";
constexpr ValueText kWendrikModemTypes[] = {{28, kUserSpecified}, {29, "Recommendation V.32"}};

// The user information layer 3 protocols of a bearer capability.
constexpr ValueText kLayer3Protocols[] = {
    {2, "Recommendation Q.931/I.451"},
    {6, "Recommendation X.25, packet layer"},
    {11, "ISO/IEC TR 9577 (Protocol identification in the network layer)"},
};

// The layer identity in bits G-F of octets 5, 6 and 7.
struct LayerIdentity {
    int value;
    std::string_view text;
    std::string_view error;
};
constexpr LayerIdentity kLayer1{1, "Layer 1 Identity", "Error : This must be = 1"};
constexpr LayerIdentity kLayer2{2, "Layer 2 Identity", "Error : This must be = 2"};
constexpr LayerIdentity kLayer3{3, "Layer 3 Identity", "Error : This must be = 3"};

// ANSI user service information, octets 2a and 2b.
constexpr ValueText kStructures[] = {
    {0, "default"},
    {1, "8 kHz integrity"},
    {4, "service data unit integrity"},
    {7, "unstructured"},
};
constexpr ValueText kConfigurations[] = {{0, "point-to-point"}};
constexpr ValueText kEstablishments[] = {{0, "demand"}};
constexpr ValueText kSymmetries[] = {{0, "bi-directional symmetric"}};
constexpr ValueText kReverseRates[] = {{16, "64 kbit/s"}};
constexpr std::string_view kReservedLower = "reserved";

// The two numberings of the same octet groups: the bearer capability's
// (octet 3 first, with 7a and 7b) and the ANSI user service information's
// (octet 1 first, with 2a and 2b; multirate only in circuit mode). The
// Wendrik form numbers as the bearer capability but decodes octets 3, 4
// and 5 whatever the length.
struct UserServiceLayout {
    std::string_view first, transfer, multiplier, layer1, layer1a, layer1b, layer1c, layer1d,
        layer2, layer3;
    bool ansi;
    bool throughLayer1 = false;                     // octets 3, 4 and 5 whatever the length
    std::span<const ValueText> ownModemTypes = {};  // before the common modem types
};
constexpr UserServiceLayout kItuLayout{"3",  "4",  "4.1", "5", "5a", "5b",
                                       "5c", "5d", "6",   "7", false};
constexpr UserServiceLayout kAnsiLayout{"1",  "2",  "2.1", "3", "3a", "3b",
                                        "3c", "3d", "4",   "5", true};
constexpr UserServiceLayout kWendrikLayout{
    "3", "4", "4.1", "5", "5a", "5b", "5c", "5d", "6", "7", false, true, kWendrikModemTypes};

class UserServiceInfo {
  public:
    UserServiceInfo(OutputPrinter& printer, const OctetView& octets, int count, std::string indent,
                    const UserServiceLayout& layout)
        : printer_(printer),
          octets_(octets),
          count_(count),
          indent_(std::move(indent)),
          layout_(layout) {}

    void Decode() {
        Octet3();
        if (count_ >= 2 || layout_.throughLayer1) Octet4();
        decoded_ = 2;
        if (rate_ == kMultirate && (!layout_.ansi || mode_ == 0) && count_ >= 3) {
            const int at = Next(layout_.multiplier);
            Field("Rate multiplier (HGFEDCBA)", at, 0, 7, "");
        }
        if (layout_.ansi && more_ && Remain()) Octet2a();
        if (layout_.ansi && more_ && Remain()) Octet2b();
        if (Remain() || layout_.throughLayer1) Octet5();
        if (more_ && Remain()) Octet5a();
        if (more_ && Remain()) Octet5b();
        if (more_ && Remain()) Octet5c();
        if (more_ && Remain()) Octet5d();
        if (Remain())
            LayerOctet(layout_.layer2, "User information layer 2 protocol (EDCBA)",
                       kLayer2Protocols, kLayer2);
        if (Remain())
            LayerOctet(layout_.layer3, "User information layer 3 protocol (EDCBA)",
                       kLayer3Protocols, kLayer3);
        if (layout_.ansi) return;
        if (more_ && Remain()) Octet7a();
        if (more_ && Remain()) Octet7b();
    }

  private:
    bool Remain() const { return decoded_ < count_; }

    // The octet line of the next octet; returns where it lies in the view.
    int Next(std::string_view name) {
        const int at = decoded_;
        ++decoded_;
        PrintIsupOctetLine(printer_, indent_, octets_, at, name);
        return at;
    }

    int Field(std::string_view label, int at, int firstBit, int lastBit,
              std::span<const ValueText> meanings, std::string_view fallback) {
        return PrintField(printer_, octets_, indent_,
                          {at, firstBit, lastBit, label, meanings, fallback}, kIsupFieldForm);
    }
    int Field(std::string_view label, int at, int firstBit, int lastBit, std::string_view text) {
        return PrintField(printer_, octets_, indent_, {at, firstBit, lastBit, label, {}, text},
                          kIsupFieldForm);
    }
    void Extension(std::string_view label, int at) {
        more_ = Field(label, at, 7, 7, kIsupExtensionTexts, "") == 0;
    }
    void Identity(int at, const LayerIdentity& identity) {
        int value = 0;
        std::string text = IsupFieldValue(octets_, at, 5, 6, &value);
        text += value == identity.value ? identity.text : identity.error;
        printer_.PrintLine(indent_, "Layer 1 Idenntity (GF)", text);
    }

    void Octet2a() {
        const int at = Next("2a");
        Extension("Ext ind (ext) (H)", at);
        Field("Structure (GFE)", at, 4, 6, kStructures, kReservedLower);
        Field("Configuration (DC)", at, 2, 3, kConfigurations, kReservedLower);
        Field("Establishment (CA)", at, 0, 1, kEstablishments, kReservedLower);
    }

    // Octet 2b has no octet line of its own.
    void Octet2b() {
        const int at = decoded_;
        ++decoded_;
        Extension("Ext ind (ext) (H)", at);
        Field("Symmetry (GF)", at, 5, 6, kSymmetries, kReservedLower);
        Field("Information transfer rate(destination - origination) (EDCBA)", at, 0, 4,
              kReverseRates, kReservedLower);
    }

    void Octet3() {
        const int at = 0;
        PrintIsupOctetLine(printer_, indent_, octets_, at, layout_.first);
        Field("Ext ind (ext) (H)", at, 7, 7, kIsupExtensionTexts, "");
        Field("Coding standard (GF)", at, 5, 6, kCodingStandards, "");
        Field("Information transfer capability (EDCBA)", at, 0, 4, kTransferCapabilities,
              kReserved);
        decoded_ = 1;
    }

    void Octet4() {
        const int at = Next(layout_.transfer);
        Extension("Ext ind (ext) (H)", at);
        mode_ = Field("Transfer mode (GF)", at, 5, 6, kTransferModes, kReserved);
        rate_ = Field("Information transfer rate (EDCBA)", at, 0, 4,
                      mode_ == 0 ? std::span<const ValueText>(kCircuitRates)
                                 : std::span<const ValueText>(kPacketRates),
                      kReserved);
    }

    void Octet5() {
        const int at = Next(layout_.layer1);
        layer1_ = Field("User information layer 1 protocol (EDCBA)", at, 0, 4, kLayer1Protocols,
                        "Unknown");
        Identity(at, kLayer1);
        Extension("Ext ind (ext) (H)", at);
    }

    void Octet5a() {
        const int at = Next(layout_.layer1a);
        Extension("Ext Ind (ext) (H)", at);
        Field("Synchronous/Asynchronous (G)", at, 6, 6, kSynchronous, "");
        Field("Negotiation (F)", at, 5, 5, kNegotiation, "");
        Field("User rate (EDCBA)", at, 0, 4, kUserRates, "");
    }

    void Octet5b() {
        const int at = Next(layout_.layer1b);
        Extension("Ext Ind (ext) (H)", at);
        if (layer1_ == kV120) {
            PrintFields(printer_, OctetsAt(octets_, at, 1), indent_, bearertexts::kV120Fields,
                        kIsupFieldForm);
        } else {
            Field("Intermediate rate (GF)", at, 5, 6, kIntermediateRates, "");
            PrintFields(printer_, OctetsAt(octets_, at, 1), indent_, bearertexts::kV110Fields,
                        kIsupFieldForm);
        }
        Field("Spare (A)", at, 0, 0, "Spare");
    }

    void Octet5c() {
        const int at = Next(layout_.layer1c);
        Extension("Ext Ind (ext) (H)", at);
        Field("Number of stop bits (GF)", at, 5, 6, kStopBits, "");
        Field("Number of data bits excluding parity Bit if present (ED)", at, 3, 4, kDataBits, "");
        Field("Parity information (CBA)", at, 0, 2, kParity, kReserved);
    }

    void Octet5d() {
        const int at = Next(layout_.layer1d);
        Extension("Ext Ind (ext) (H)", at);
        Field("Mode duplex (G)", at, 6, 6, kDuplex, "");
        int modem = 0;
        std::string text = IsupFieldValue(octets_, at, 0, 5, &modem);
        const ValueText* own = FindValueText(layout_.ownModemTypes, modem);
        text += own != nullptr ? own->text : LookupText(kModemTypes, modem, kUserSpecified);
        printer_.PrintLine(indent_, "Modem type (FEDCBA)", text);
    }

    void LayerOctet(std::string_view name, std::string_view label,
                    std::span<const ValueText> protocols, const LayerIdentity& identity) {
        const int at = Next(name);
        Field(label, at, 0, 4, protocols, kReserved);
        Identity(at, identity);
        Extension("Ext ind (ext) (H)", at);
    }

    void Octet7a() {
        const int at = Next("7a");
        additional_ = Field("Additional layer 3 protocol information (MSB) (DCBA)", at, 0, 3,
                            "Most Significant Bits");
        Field("Spare (GFE)", at, 4, 6, "Spare");
        Extension("Ext ind (ext) (H)", at);
    }

    void Octet7b() {
        const int at = Next("7b");
        const int low = Field("Additional layer 3 protocol information (LSB) (DCBA)", at, 0, 3,
                              "Least Significant Bits");
        printer_.PrintLine(indent_, "( Additional layer 3 protocol information",
                           std::to_string(additional_ * 16 + low) + ")");
        Field("Spare (GFE)", at, 4, 6, "Spare");
        Field("Ext ind (ext) (H)", at, 7, 7, kIsupExtensionTexts, "");
    }

    OutputPrinter& printer_;
    const OctetView octets_;
    const int count_;
    const std::string indent_;
    const UserServiceLayout& layout_;
    int decoded_ = 0;
    int mode_ = 0;
    int rate_ = 0;
    int layer1_ = 0;
    int additional_ = 0;
    bool more_ = false;
};

}  // namespace

void DecodeItuUserServiceInfo(DecodeContext& ctx, const OctetView& octets, int count,
                              std::string_view indentText) {
    UserServiceInfo(ctx.Printer(), octets, count, std::string(indentText) + " ", kItuLayout)
        .Decode();
}

void DecodeAnsiUserServiceInfo(DecodeContext& ctx, const OctetView& octets, int count) {
    UserServiceInfo(ctx.Printer(), octets, count, "", kAnsiLayout).Decode();
}

void DecodeWendrikUserServiceInfo(DecodeContext& ctx, const OctetView& octets, int count) {
    UserServiceInfo(ctx.Printer(), octets, count, "", kWendrikLayout).Decode();
}

}  // namespace quorvan
