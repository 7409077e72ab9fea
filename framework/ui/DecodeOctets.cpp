#include "framework/ui/DecodeOctets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/QuorvanDecoder.h"
#include "framework/session/SessionText.h"

namespace quorvan::ui {
namespace {

constexpr std::array<FirstOctetOption, kFirstOctetOptions> kOptions{{
    {"MTP2, BSN", "MTP2-BSN", ":START_MTP2"},
    {"MTP3, SIO", "MTP3-SIO", ":START_MTP_SIO"},
    {"SCCP, MessageType", "SCCP-Msg-Type", ":START_SCCP"},
    {"BSSAP, Protocol Discriminator", "BSSAP-Prot-Dscr", ":START_BSSAP"},
    {"BSSAP+, Message Type", "BSSAP-Plus-Msg-Type", ":START_BSSAP_PLUS"},
    {"TCAP, First Tag", "TCAP-First-Tag", ":START_TCAP"},
    {"GCP, First Tag", "GCP-First-Tag", ":START_GCP"},
    {"M3UA, Common Message Header", "M3UA-CMH", ":START_M3UA"},
    {"SCTP, Source Port Number", "SCTP-SPN", ":START_SCTP"},
    {"BICC, CIC", "BICC-CIC", ":START_BICC"},
    {"Ethernet, Dest MAC Address", "Ethernet-Dest-MAC-Addr", ":START_ETHERNET"},
    {"IP", "", ":START_IP"},
    {"RANAP-PDU", "RANAP-PDU", ":START_RANAP"},
    {"DSS1, Protocol Discriminator", "DSS1-Prot-Dscr", ":START_DSS1"},
    {"IUA, Version", "IUA-Ver", ":START_IUA"},
    {"SUA, Revision", "SUA-Rev", ":START_SUA"},
    {"ASCII Encoded Text", "ASCII", ":START_TEXT"},
    {"LAPD, Address Field", "LAPD-Addr-Fld", ":START_LAPD"},
    {"SGsAP, Message Type", "", ":START_SGSAP"},
}};

constexpr std::string_view kAnnexAWord = "MTP2-BSN-G703-ANNEX-A";
constexpr std::string_view kAnnexAKeyword = ":START_MTP2_ANNEX_A";

}  // namespace

const std::array<FirstOctetOption, kFirstOctetOptions>& FirstOctetOptions() {
    return kOptions;
}

OctetsChoice RememberedOctetsChoice(QuorvanDecoder& qd) {
    OctetsChoice choice;
    const std::string& word = qd.GetDUOFirstOctetIs();
    if (word == kAnnexAWord) {
        choice.firstOctet = kMtp2Option;
        choice.annexA = true;
    } else {
        for (int i = 0; i < kFirstOctetOptions; ++i) {
            if (!kOptions[static_cast<std::size_t>(i)].word.empty() &&
                kOptions[static_cast<std::size_t>(i)].word == word) {
                choice.firstOctet = i;
            }
        }
    }
    const std::string& input = qd.GetDUOInputType();
    choice.input = input == "Clipboard"  ? OctetsInput::Clipboard
                   : input == "Keyboard" ? OctetsInput::Keyboard
                                         : OctetsInput::File;
    const std::string& format = qd.GetDUOOctetFormat();
    choice.format = format == "Decimal"  ? OctetsFormat::Decimal
                    : format == "Binary" ? OctetsFormat::Binary
                                         : OctetsFormat::Hex;
    return choice;
}

void RememberOctetsChoice(QuorvanDecoder& qd, const OctetsChoice& choice) {
    qd.SetDUOInputType(choice.input == OctetsInput::Clipboard  ? "Clipboard"
                       : choice.input == OctetsInput::Keyboard ? "Keyboard"
                                                               : "File");
    qd.SetDUOOctetFormat(choice.format == OctetsFormat::Decimal ? "Decimal" : "Hex");
    std::string_view word = "MTP3-SIO";
    if (choice.firstOctet >= 0 && choice.firstOctet < kFirstOctetOptions) {
        const FirstOctetOption& option = kOptions[static_cast<std::size_t>(choice.firstOctet)];
        if (!option.word.empty()) word = option.word;
        if (choice.firstOctet == kMtp2Option && choice.annexA) word = kAnnexAWord;
    }
    qd.SetDUOFirstOctetIs(word);
}

std::string_view KeyboardPrompt(OctetsFormat format) {
    return format == OctetsFormat::Decimal ? "Type Decimal octets here" : "Type Hex octets here";
}

bool OctetsOkEnabled(const OctetsChoice& choice, bool clipboardHasText) {
    switch (choice.input) {
        case OctetsInput::File:
            return !choice.fileName.empty() &&
                   session::FileExists(std::filesystem::path(choice.fileName));
        case OctetsInput::Clipboard:
            return clipboardHasText;
        case OctetsInput::Keyboard:
            return true;
    }
    return false;
}

std::vector<std::string> OctetsRawDecodeHeader(const OctetsChoice& choice) {
    std::vector<std::string> lines;
    if (choice.format == OctetsFormat::Hex) lines.emplace_back(":DATA_HEX");
    if (choice.format == OctetsFormat::Decimal) lines.emplace_back(":DATA_DEC");
    const int index =
        choice.firstOctet >= 0 && choice.firstOctet < kFirstOctetOptions ? choice.firstOctet : 1;
    if (index == kMtp2Option && choice.annexA) {
        lines.emplace_back(kAnnexAKeyword);
    } else {
        lines.emplace_back(kOptions[static_cast<std::size_t>(index)].keyword);
    }
    lines.emplace_back(":TCAP_CDPASSN 0");
    return lines;
}

namespace {

void SendHeader(QuorvanDecoder& qd, const OctetsChoice& choice) {
    qd.WriteLineToDecoder(":RAW_DECODE_ON");
    for (const std::string& line : OctetsRawDecodeHeader(choice)) qd.RawDecode(line);
}

void FeedText(QuorvanDecoder& qd, const std::string& text) {
    std::istringstream stream(text + "\r\n\r\n");
    std::string line;
    while (std::getline(stream, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        qd.CountInputLine();
        bool endOfFile = false;
        bool callDecoding = true;
        qd.WriteLineToDecoder(line, endOfFile, callDecoding);
    }
    bool endOfFile = true;
    bool callDecoding = true;
    qd.WriteLineToDecoder(std::string(), endOfFile, callDecoding);
}

}  // namespace

void DecodeUnformattedOctets(QuorvanDecoder& qd, const OctetsChoice& choice) {
    qd.SetOutputToFile(-1);
    qd.DateAndTimeStamp();
    qd.StartDecodingTimer();
    switch (choice.input) {
        case OctetsInput::File: {
            qd.Ui().ShowOutputText({});
            qd.StartNewSession();
            std::ifstream file(std::filesystem::path(choice.fileName), std::ios::binary);
            qd.PrintPlain("");
            qd.PrintPlain("Open File : " + choice.fileName);
            qd.PrintPlain("");
            qd.Set_OpenFileName(choice.fileName);
            qd.SetClipBoard(false);
            SendHeader(qd, choice);
            std::string line;
            while (std::getline(file, line)) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                qd.CountInputLine();
                qd.WriteLineToDecoder(line);
            }
            qd.WriteLineToDecoder("");
            qd.RawDecode(":RAW_DECODE_OFF");
            qd.PrintPlain("");
            qd.PrintPlain("Close File : " + choice.fileName);
            qd.PrintPlain("");
            break;
        }
        case OctetsInput::Clipboard:
            qd.StartNewSession();
            SendHeader(qd, choice);
            qd.DecodeRichTextBoxClipBoard();
            qd.WriteLineToDecoder(":RAW_DECODE_OFF");
            break;
        case OctetsInput::Keyboard:
            // Decoded as clipboard text would be, without touching the
            // user's clipboard; the output names the keyboard as its source.
            qd.StartNewSession();
            SendHeader(qd, choice);
            qd.SetClipBoard(true);
            qd.PrintPlain("");
            qd.PrintPlain("Start reading data from KEYBOARD");
            qd.PrintPlain("");
            qd.SetInputLineNumber(0);
            FeedText(qd, choice.keyboardText);
            qd.PrintPlain("");
            qd.PrintPlain("Finish reading data from KEYBOARD");
            qd.PrintPlain("");
            qd.WriteLineToDecoder(":RAW_DECODE_OFF");
            break;
    }
    qd.EndNewSession();
    qd.StopDecodingTimer();
    qd.SetOutputToFile(0);
}

}  // namespace quorvan::ui
