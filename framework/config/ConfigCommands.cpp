// The keyword tables of the configuration-command interpreter.
//
// A line is first tested against the exact keywords, as one chain: the first
// that equals the line acts and the line is done. Only when none does, every
// keyword of the independent tables is tested in turn, so that one line may
// act more than once. Each keyword says how it matches: exact, prefix or
// contained on the upper-cased line, or prefix and exact on the line as
// written (case matters).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/ConfigInterpreter.h"
#include "framework/ParallelDecode.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "framework/TableFile.h"
#include "framework/config/ConfigText.h"
#include "framework/config/IfPresent.h"
#include "framework/config/SignalSetup.h"
#include "platform/ProgramFolder.h"

namespace quorvan {
namespace {

using config::NumericValue;
using config::Trim;

struct Command {
    QuorvanDecoder& qd;
    std::string& upper;        // the line upper-cased
    const std::string& line;   // the line as written
    std::string upperTrimmed;  // both trimmed
    std::string lineTrimmed;
    ConfigSource source;
};

using Handler = void (*)(Command&);

enum class Match {
    Exact,     // E: the upper-cased trimmed line equals the keyword
    Prefix,    // P: the upper-cased trimmed line begins with the keyword
    Contains,  // C: the upper-cased line holds the keyword
    SPrefix,   // S: the trimmed line as written begins with the keyword
    SExact,    // S: the trimmed line as written equals the keyword
};

struct Keyword {
    std::string_view keyword;
    Match match;
    Handler handler;
};

// Whether the text's first two characters are the keyword's: every line is
// tried against every keyword, nearly all of which it fails at its second
// character (they all begin with ':'), so that test comes first. A keyword
// of fewer than three characters (whose bare form could be shorter than
// two) is left to the full comparison.
bool StartsAlike(std::string_view text, std::string_view keyword) {
    return keyword.size() < 3 ||
           (text.size() >= 2 && text[1] == keyword[1] && text[0] == keyword[0]);
}

bool Matches(const Keyword& k, const Command& c) {
    switch (k.match) {
        case Match::Exact:
            return c.upperTrimmed == k.keyword;
        case Match::Prefix:
            // A keyword that ends in a blank also takes the bare keyword (a
            // command given without its argument).
            return StartsAlike(c.upperTrimmed, k.keyword) &&
                   (c.upperTrimmed.starts_with(k.keyword) ||
                    (k.keyword.ends_with(' ') &&
                     c.upperTrimmed == k.keyword.substr(0, k.keyword.size() - 1)));
        case Match::Contains:
            return c.upper.find(k.keyword) != std::string::npos;
        case Match::SPrefix:
            return StartsAlike(c.lineTrimmed, k.keyword) && c.lineTrimmed.starts_with(k.keyword);
        case Match::SExact:
            return c.lineTrimmed == k.keyword;
    }
    return false;
}

// Commands that name or run a program, name a script, a settings, output,
// capture or table file, or a file to read or decode, are taken only from
// trusted configuration files. True (with a warning line) when refused.
bool RefusedFromInput(Command& c, std::string_view keyword, std::string_view reason) {
    if (c.source == ConfigSource::Trusted) return false;
    c.qd.PrintPlain("WARNING : Configuration command '" + Trim(keyword) + "' " +
                    std::string(reason) +
                    " and is not accepted from decoded input; it is taken only from "
                    "configuration files.");
    return true;
}

constexpr std::string_view kRunsProgram = "runs a program";
constexpr std::string_view kNamesProgram = "names a program to run";
constexpr std::string_view kNamesScript = "names a script";
constexpr std::string_view kNamesSettings = "names a settings file";
constexpr std::string_view kNamesCapture = "names a capture file";
constexpr std::string_view kNamesFile = "names a file to read or decode";

std::int16_t Value16(std::string_view word) {
    const std::int32_t v = NumericValue(word);
    if (v > INT16_MAX) return INT16_MAX;
    if (v < INT16_MIN) return INT16_MIN;
    return static_cast<std::int16_t>(v);
}

std::string TokenOrEmpty(const std::vector<std::string>& tokens, std::size_t index) {
    return index < tokens.size() ? tokens[index] : std::string();
}

// ---- Exact chain ----------------------------------------------------------

template <std::int16_t Standard>
void SetStandard(Command& c) {
    Seams().printout->SetMtp3Standard(c.qd, Standard);
}

void CdmaBss(Command& c, bool on) {
    c.qd.SetCdmaBss(on);
}

void ClipboardCopyOn(Command& c) {
    if (c.qd.GetClipboardCopy()) return;
    c.qd.SetClipboardCopy(true);
    c.qd.CopyToClipboard(0, {});
}

void ClipboardCopyOff(Command& c) {
    if (!c.qd.GetClipboardCopy()) return;
    c.qd.SetClipboardCopy(false);
    c.qd.CopyToClipboard(2, {});
}

void PcapExport(Command& c, bool on) {
    std::string status = c.qd.GetDecoderModeStatusText();
    Seams().capture->SetPcapExport(c.qd, on, status);
}

void PrintSetupReset(Command& c) {
    Seams().printout->StorePrintSetupLine(c.qd, c.upper);
}

constexpr Keyword kExactChain[] = {
    {":PRINT_FORMAT_0", Match::Exact, [](Command& c) { c.qd.SetPrintoutFormat(0); }},
    {":PRINT_FORMAT_1", Match::Exact, [](Command& c) { c.qd.SetPrintoutFormat(1); }},
    {":MTP_ANSI", Match::Exact, SetStandard<1>},
    {":MTP_ITU", Match::Exact, SetStandard<2>},
    {":MTP_MPT", Match::Exact, SetStandard<3>},
    {":MTP_TTC", Match::Exact, SetStandard<4>},
    {":SIGNAL_SETUP_RESET", Match::Exact, [](Command& c) { c.qd.SignalSetupReset(); }},
    {":SCCP_CO_BSS_ON", Match::Exact, [](Command& c) { c.qd.SetSccpCoDefault("BSSAP"); }},
    {":SCCP_CO_BSS_OFF", Match::Exact, [](Command& c) { c.qd.SetSccpCoDefault("None"); }},
    {":SCCP_CO_RANAP_ON", Match::Exact, [](Command& c) { c.qd.SetSccpCoDefault("RANAP"); }},
    {":SCCP_CO_RANAP_OFF", Match::Exact, [](Command& c) { c.qd.SetSccpCoDefault("None"); }},
    {":SI4_IUP", Match::Exact, [](Command& c) { c.qd.SetSI4IUP(true); }},
    {":SI4_TUP", Match::Exact, [](Command& c) { c.qd.SetSI4IUP(false); }},
    {":GCPTRESK20", Match::Exact, [](Command& c) { c.qd.Update_GCP_TRESK_Type(1); }},
    {":GCPTRESK30", Match::Exact, [](Command& c) { c.qd.Update_GCP_TRESK_Type(2); }},
    {":GCPTRESK50", Match::Exact, [](Command& c) { c.qd.Update_GCP_TRESK_Type(3); }},
    {":GCPSETUP", Match::Exact, [](Command& c) { c.qd.Update_GCP_TRESK_Type(0); }},
    {":CDMA_BSS_ON", Match::Exact, [](Command& c) { CdmaBss(c, true); }},
    {":CDMA_BSS_OFF", Match::Exact, [](Command& c) { CdmaBss(c, false); }},
    {":TCAP_ASN1_ON", Match::Exact,
     [](Command& c) {
         c.qd.SetInterpretTcapAsn1(true);
         c.qd.SetPrintDecodedInterpretedValues(false);
     }},
    {":TCAP_ASN1_OFF", Match::Exact,
     [](Command& c) {
         c.qd.SetInterpretTcapAsn1(false);
         c.qd.SetPrintDecodedInterpretedValues(false);
     }},
    {":ASN1_DECODE_ON", Match::Exact,
     [](Command& c) { c.qd.SetPrintDecodedInterpretedValues(true); }},
    {":ASN1_DECODE_OFF", Match::Exact,
     [](Command& c) { c.qd.SetPrintDecodedInterpretedValues(false); }},
    {":FIND_ITUTCAP_APP_BY_ACNAME_ON", Match::Exact,
     [](Command& c) { Seams().tcap->SetFindTcapUserByAcName(c.qd, true); }},
    {":FIND_ITUTCAP_APP_BY_ACNAME_OFF", Match::Exact,
     [](Command& c) { Seams().tcap->SetFindTcapUserByAcName(c.qd, false); }},
    {":INTERPRET_ASN1_PER_ON", Match::Exact, [](Command& c) { c.qd.Set_InterpretAsn1PER(true); }},
    {":INTERPRET_ASN1_PER_OFF", Match::Exact, [](Command& c) { c.qd.Set_InterpretAsn1PER(false); }},
    {":CONFIG_OFF", Match::Exact, [](Command& c) { c.qd.SetConfigBlock(false); }},
    {":CLIPBOARD_COPY_ON", Match::Exact, ClipboardCopyOn},
    {":CLIPBOARD_COPY_OFF", Match::Exact, ClipboardCopyOff},
    {":DIR_IN", Match::Exact, [](Command& c) { c.qd.Set_MsgDir(-1, 5); }},
    {":DIR_OUT", Match::Exact, [](Command& c) { c.qd.Set_MsgDir(-1, 6); }},
    {":NODE_MSC", Match::Exact, [](Command& c) { c.qd.Set_NodeType(1); }},
    {":NODE_BSC", Match::Exact, [](Command& c) { c.qd.Set_NodeType(2); }},
    {":DECODE_ITU_TCAP_DUI_ON", Match::Exact,
     [](Command& c) { c.qd.Set_ITU_TCAP_DUI_Decoding(true); }},
    {":DECODE_ITU_TCAP_DUI_OFF", Match::Exact,
     [](Command& c) { c.qd.Set_ITU_TCAP_DUI_Decoding(false); }},
    {":TEKTRONIX_HEX_MTP_SIO_AUTO_ON", Match::Exact,
     [](Command& c) { c.qd.SetTektronixHexMtpSioAuto(true); }},
    {":TEKTRONIX_HEX_MTP_SIO_AUTO_OFF", Match::Exact,
     [](Command& c) { c.qd.SetTektronixHexMtpSioAuto(false); }},
    {":ETH_SAVE_PCAP_ON", Match::Exact, [](Command& c) { PcapExport(c, true); }},
    {":ETH_SAVE_PCAP_OFF", Match::Exact, [](Command& c) { PcapExport(c, false); }},
    {":ETH_SAVE_PCAP_MTP3", Match::Exact,
     [](Command& c) { Seams().capture->SetPcapLinkType(c.qd, 141); }},
    {":ETH_SAVE_PCAP_ETHERNET", Match::Exact,
     [](Command& c) { Seams().capture->SetPcapLinkType(c.qd, 1); }},
    {":ETH_INTERCONVERT_ETHERNET_MTP3_ON", Match::Exact,
     [](Command& c) { Seams().capture->SetInterconvertEthernetMtp3(c.qd, true); }},
    {":ETH_INTERCONVERT_ETHERNET_MTP3_OFF", Match::Exact,
     [](Command& c) { Seams().capture->SetInterconvertEthernetMtp3(c.qd, false); }},
    {":ETH_DUMMY_TIMESTAMP_ON", Match::Exact,
     [](Command& c) { Seams().capture->SetDummyTimestamp(c.qd, true); }},
    {":ETH_DUMMY_TIMESTAMP_OFF", Match::Exact,
     [](Command& c) { Seams().capture->SetDummyTimestamp(c.qd, false); }},
    {":ETH_SAVE_M3UA_HEX_ON", Match::Exact,
     [](Command& c) { Seams().capture->SetSaveM3uaHex(c.qd, true); }},
    {":ETH_SAVE_M3UA_HEX_OFF", Match::Exact,
     [](Command& c) { Seams().capture->SetSaveM3uaHex(c.qd, false); }},
    {":ETH_SAVE_MTP3_HEX_ON", Match::Exact,
     [](Command& c) { Seams().capture->SetSaveMtp3Hex(c.qd, true); }},
    {":ETH_SAVE_MTP3_HEX_OFF", Match::Exact,
     [](Command& c) { Seams().capture->SetSaveMtp3Hex(c.qd, false); }},
    {":ETH_DISPLAY_HEX_ON", Match::Exact,
     [](Command& c) { Seams().capture->SetDisplayHex(c.qd, true); }},
    {":ETH_DISPLAY_HEX_OFF", Match::Exact,
     [](Command& c) { Seams().capture->SetDisplayHex(c.qd, false); }},
    {":ETH_EXPORT_MTP3_STANDARD_ON", Match::Exact,
     [](Command& c) { Seams().capture->SetExportMtp3Standard(c.qd, true); }},
    {":ETH_EXPORT_MTP3_STANDARD_OFF", Match::Exact,
     [](Command& c) { Seams().capture->SetExportMtp3Standard(c.qd, false); }},
    {":ETH_RUN", Match::Exact,
     [](Command& c) {
         if (!RefusedFromInput(c, ":ETH_RUN", kRunsProgram)) Seams().capture->RunPcapViewer(c.qd);
     }},
    {":PELLAVUE_RUN_MAX", Match::Exact, [](Command& c) { c.qd.SetRunPellavueMax(true); }},
    {":PELLAVUE_RUN_MIN", Match::Exact, [](Command& c) { c.qd.SetRunPellavueMax(false); }},
    {":DORVANT_RUN_MAX", Match::Exact, [](Command& c) { c.qd.SetRunDorvantMax(true); }},
    {":DORVANT_RUN_MIN", Match::Exact, [](Command& c) { c.qd.SetRunDorvantMax(false); }},
    {":DECODE_MTP3_TST_AND_MNT_MSG_ON", Match::Exact,
     [](Command& c) { c.qd.SetFilterState(false); }},
    {":DECODE_MTP3_TST_AND_MNT_MSG_OFF", Match::Exact,
     [](Command& c) { c.qd.SetFilterState(true); }},
    {":DISPLAY_DECODING_DELAY_ON", Match::Exact,
     [](Command& c) { c.qd.SetDecodingDelayPrintState(true); }},
    {":DISPLAY_DECODING_DELAY_OFF", Match::Exact,
     [](Command& c) { c.qd.SetDecodingDelayPrintState(false); }},
    {":USE_SCCP_CGPA_SSN_TRUE", Match::Exact, [](Command& c) { c.qd.SetUseSccpCgpaSsn(true); }},
    {":USE_SCCP_CGPA_SSN_FALSE", Match::Exact, [](Command& c) { c.qd.SetUseSccpCgpaSsn(false); }},
    {":PRINT_CB_SETUP_RESET", Match::Exact, PrintSetupReset},
    {":PRINT_LAD_VAR_SETUP_RESET", Match::Exact, PrintSetupReset},
};

constexpr bool AllExact(const Keyword (&keywords)[std::size(kExactChain)]) {
    for (const Keyword& k : keywords)
        if (k.match != Match::Exact) return false;
    return true;
}
static_assert(AllExact(kExactChain), "the exact chain is looked up by its keywords");

// The keyword of the exact chain that the line equals (the first, were a
// keyword there twice), found by one look-up in an index built once.
const Keyword* ExactChainKeyword(const Command& c) {
    static const auto kIndex = [] {
        std::unordered_map<std::string_view, const Keyword*> index;
        for (const Keyword& k : kExactChain) index.try_emplace(k.keyword, &k);
        return index;
    }();
    const auto it = kIndex.find(c.upperTrimmed);
    return it == kIndex.end() ? nullptr : it->second;
}

// ---- Independent keywords on the upper-cased line -------------------------

// The user words of the MTP3 user table; any other value names a script.
constexpr std::array<std::string_view, 8> kMtp3UserWords = {"SNMM", "SNTMM", "SCCP", "TUP",
                                                            "ISUP", "AAL2",  "BICC", "GCP"};

std::int16_t StandardForWord(std::string_view word) {
    constexpr std::array<std::string_view, 4> kWords = {"ANSI", "ITU", "MPT", "TTC"};
    for (std::size_t i = 0; i < kWords.size(); ++i) {
        if (word == kWords[i]) return static_cast<std::int16_t>(i + 1);
    }
    return 0;
}

void SignalSetup(Command& c) {
    const auto tokens = config::StatementTokens(c.upper);
    if (tokens.size() == 26 && tokens[25] != "-" &&
        RefusedFromInput(c, ":SIGNAL_SETUP", kNamesScript))
        return;
    if (!config::ApplySignalSetup(c.qd, tokens)) {
        c.qd.Ui().ShowMessage(platform::MessageBox{
            "Error : Invalid signal definition.\r\nLine : " + c.upper, "", platform::BoxButtons::Ok,
            platform::BoxIcon::Error, platform::BoxAnswer::Ok});
    }
}

void PrintCbSetup(Command& c) {
    if (c.upper.find("SCRIPT=") != std::string::npos &&
        RefusedFromInput(c, ":PRINT_CB_SETUP", kNamesScript)) {
        return;
    }
    Seams().printout->StorePrintSetupLine(c.qd, c.upper);
}

void SignalBlockMtp3(Command& c) {
    const auto t = config::StatementTokens(c.upper);
    if (t.size() == 3) c.qd.SaveSignalMtp3BlockNames(t[0], t[1], t[2]);
}

void SccpSsn(Command& c) {
    const auto t = config::StatementTokens(c.upper);
    if (t.size() == 3 || t.size() == 4) {
        Seams().transport->ApplySccpSsnSetup(c.qd, t[0], t[1], t[2], TokenOrEmpty(t, 3));
    }
}

void ItuTcapUser(Command& c) {
    const auto t = config::StatementTokens(c.upper);
    if (t.size() == 2) Seams().tcap->ApplyTcapUserSetup(c.qd, t[0], t[1], {}, {});
}

void TcapSsn(Command& c) {
    const auto t = config::StatementTokens(c.upper);
    if (t.size() >= 2 && t.size() <= 4) {
        Seams().tcap->ApplyTcapUserSetup(c.qd, t[0], t[1], TokenOrEmpty(t, 2), TokenOrEmpty(t, 3));
    }
}

void CdmaBssapSsn(Command& c) {
    const auto t = config::StatementTokens(c.upper);
    if (t.size() == 2) Seams().transport->SetCdmaBssapSsn(c.qd, t[1]);
}

void DecoderMode(Command& c) {
    const auto t = config::StatementTokens(c.upper);
    c.qd.SetDecoderModeByWord(t.size() == 2 ? std::string_view(t[1]) : std::string_view());
}

// Decoding-driver words that name or decode a file.
bool NamesAFile(std::string_view word) {
    return word == "ASN1_MODULE" || word == "INPUT_FILE" || word == "START_DECODING" ||
           word == "RAW_BINARY_ASN1" || word.find("FILE") != std::string_view::npos;
}

// The command reaches the decoding driver once: keyword and subcommand
// upper-cased, the argument (a path or a user word) as written.
void DecodeAsn1Ber(Command& c) {
    std::vector<std::string> t = config::StatementTokens(c.line);
    if (t.size() != 2 && t.size() != 3) return;
    t[0] = config::Upper(t[0]);
    t[1] = config::Upper(t[1]);
    if (NamesAFile(t[1]) && c.source != ConfigSource::Trusted) {
        RefusedFromInput(c, ":DECODE_ASN1_BER " + t[1], kNamesFile);
        return;
    }
    std::string third = TokenOrEmpty(t, 2);
    Seams().dorvant->ParseDecodeAsn1BerCommand(c.qd, t[0], t[1], third);
}

void TektronixSioOctet(Command& c) {
    const auto t = config::StatementTokens(c.upper);
    if (t.size() == 2) c.qd.SetTektronixHexMtpSioOctet(Value16(t[1]));
}

// The program path and the capture file name keep the case they are written
// in: file names on this system are case-sensitive.
void EthAppPath(Command& c) {
    if (!RefusedFromInput(c, ":ETH_APP_PATH", kNamesProgram))
        Seams().capture->SetWiresharkAppPath(c.qd, c.lineTrimmed);
}

void EthPcapFile(Command& c) {
    if (!RefusedFromInput(c, ":ETH_PCAP_FILE", kNamesCapture))
        Seams().capture->SetPcapFileName(c.qd, c.lineTrimmed);
}

struct TableFileTarget {
    std::string_view keyword;
    void (*apply)(QuorvanDecoder&, const std::string&);
};

const TableFileTarget kTableFileTargets[] = {
    {":CONFIG_FILE_SCCP",
     [](QuorvanDecoder& qd, const std::string& p) { Seams().transport->SetSccpConfigPath(qd, p); }},
    {":CONFIG_FILE_ISUP",
     [](QuorvanDecoder& qd, const std::string& p) { qd.SaveIsupConfigFileName(p); }},
    {":CONFIG_FILE_BICC",
     [](QuorvanDecoder& qd, const std::string& p) { qd.SaveBiccConfigFileName(p); }},
    {":CONFIG_FILE_ITU_TCAP_USER_OID",
     [](QuorvanDecoder& qd, const std::string& p) {
         Seams().tcap->SetTcapUserOidConfigFile(qd, p);
     }},
    {":CONFIG_FILE_GSM_BSSMAP",
     [](QuorvanDecoder& qd, const std::string& p) {
         Seams().bssap->SetBssmapConfigPath(qd, 1, p);
     }},
    {":CONFIG_FILE_CDMA2000_BSSMAP",
     [](QuorvanDecoder& qd, const std::string& p) {
         Seams().bssap->SetBssmapConfigPath(qd, 2, p);
     }},
    {":CONFIG_FILE_GSM_DTAP",
     [](QuorvanDecoder& qd, const std::string& p) { Seams().bssap->SetDtapConfigPath(qd, 1, p); }},
    {":CONFIG_FILE_CDMA2000_DTAP",
     [](QuorvanDecoder& qd, const std::string& p) { Seams().bssap->SetDtapConfigPath(qd, 2, p); }},
    {":CONFIG_FILE_GSM_BSSAPPLUS",
     [](QuorvanDecoder& qd, const std::string& p) {
         Seams().bssap->SetBssapPlusConfigPath(qd, 1, p);
     }},
    {":CONFIG_FILE_CDMA2000_BSSAPPLUS",
     [](QuorvanDecoder& qd, const std::string& p) {
         Seams().bssap->SetBssapPlusConfigPath(qd, 2, p);
     }},
    {":CONFIG_FILE_PEMRIC",
     [](QuorvanDecoder& qd, const std::string& p) {
         Seams().printout->SavePemricConfigFileName(qd, p);
     }},
};

void ConfigFile(Command& c) {
    const auto t = config::StatementTokens(c.upper);
    if (t.size() < 2) return;
    for (const auto& target : kTableFileTargets) {
        if (t[0] != target.keyword) continue;
        if (RefusedFromInput(c, target.keyword, kNamesFile)) return;
        // The name as written: a path is found in any letter case through
        // the path resolver, and a failure names the file as the user gave
        // it. A value without a folder keeps its meaning for the table (its
        // default file).
        std::string path = ReplaceAppPath(config::RestAfterFirstBlank(c.lineTrimmed));
        if (path.find_first_of("\\/") != std::string::npos && path.find(':') == std::string::npos)
            path = ResolvePathString(path);
        NoteConfiguredTableFile(c.qd, path);
        target.apply(c.qd, path);
        return;
    }
}

void VastrelSetup(Command& c) {
    const auto t = config::ScriptTokens(c.upper);
    if (t.size() == 2 && t[1] == "RESET") {
        Seams().printout->VastrelSetupReset(c.qd);
    } else if (t.size() == 7) {
        Seams().printout->VastrelSetupSave(c.qd, Value16(t[1]), Value16(t[2]), Value16(t[3]), t[4],
                                           t[5], t[6]);
    }
}

// A number of 1 or more; any other value changes nothing.
void TcapOpenTransactionsMax(Command& c) {
    const auto t = config::Words(c.upperTrimmed);
    if (t.size() != 2 || !config::IsNumeric(t[1])) return;
    const std::int32_t limit = NumericValue(t[1]);
    if (limit >= 1) Seams().tcap->SetOpenTransactionLimit(c.qd, limit);
}

// 0 (the cores available) to the most workers; any other value changes
// nothing.
void DecodeWorkers(Command& c) {
    const auto t = config::Words(c.upperTrimmed);
    if (t.size() != 2 || !config::IsNumeric(t[1])) return;
    const std::int32_t workers = NumericValue(t[1]);
    if (workers >= 0 && workers <= kMaxDecodeWorkers) c.qd.SetDecodeWorkers(workers);
}

void PellavueOutputFileFormat(Command& c) {
    c.qd.SetPellavueOutputFileFormat(config::RestAfterFirstBlank(c.upperTrimmed) == "RTF" ? 1 : 0);
}

void Mtp3User(Command& c) {
    const auto words = config::Words(c.upperTrimmed);
    if (words.size() < 3) return;
    const std::int16_t standard = StandardForWord(words[1]);
    if (standard == 0) return;
    if (words.size() == 3) {
        if (words[2] != "RESET") return;
        for (int si = 0; si <= 15; ++si) c.qd.SetMtp3SiUser(standard, si, {});
        return;
    }
    const std::int32_t si = NumericValue(words[2]);
    if (si < 0 || si > 15) return;
    // The rest of the line after the service indicator.
    std::size_t pos = 0;
    for (int w = 0; w < 3; ++w) {
        pos = c.upperTrimmed.find_first_not_of(" \t", pos);
        pos = c.upperTrimmed.find_first_of(" \t", pos);
    }
    const std::string user = Trim(std::string_view(c.upperTrimmed).substr(pos));
    bool knownUser = false;
    for (const auto word : kMtp3UserWords) knownUser = knownUser || user == word;
    if (!knownUser && RefusedFromInput(c, ":MTP3_USER", kNamesScript)) return;
    c.qd.SetMtp3SiUser(standard, si, user);
}

void EnsureAnalyzerReader(QuorvanDecoder& qd) {
    if (!Seams().capture->AnalyzerTraceReaderExists(qd))
        Seams().capture->CreateAnalyzerTraceReader(qd);
}

void AnalyzerSetup(Command& c) {
    EnsureAnalyzerReader(c.qd);
    Seams().capture->AnalyzerTraceSaveSetupString(c.qd, c.line);
}

void AnalyzerDebug(Command& c, bool on) {
    EnsureAnalyzerReader(c.qd);
    Seams().capture->AnalyzerTraceSetDebugPrint(c.qd, on);
}

void DecodeInputWithScript(Command& c) {
    if (RefusedFromInput(c, ":DECODE_INPUT_WITH_SCRIPT", kNamesScript)) return;
    constexpr std::string_view kKeyword = ":DECODE_INPUT_WITH_SCRIPT";
    std::string file = Trim(std::string_view(c.lineTrimmed).substr(kKeyword.size()));
    if (config::Upper(file).starts_with("APP.PATH\\")) {
        file = platform::ProgramFolder().string() + file.substr(8);
    }
    c.qd.SetRunScriptForDecoding(true, file);
}

const Keyword kUpperKeywords[] = {
    {":SIGNAL_SETUP", Match::Contains, SignalSetup},
    {":PRINT_CB_SETUP ", Match::Contains, PrintCbSetup},
    {":SIGNAL_BLOCK_MTP3 ", Match::Contains, SignalBlockMtp3},
    {":SCCP_CO_SSN", Match::Contains, SccpSsn},
    {":SCCP_CL_SSN", Match::Contains, SccpSsn},
    {":ITU-TCAP_USER", Match::Contains, ItuTcapUser},
    {":TCAP_SSN", Match::Contains, TcapSsn},
    {":CDMA_BSSAP_SSN", Match::Contains, CdmaBssapSsn},
    {":DECODER_MODE ", Match::Prefix, DecoderMode},
    {":DECODE_ASN1_BER ", Match::Prefix, DecodeAsn1Ber},
    {":DECODE_ASN1_PER_DEBUG_ON", Match::Exact, [](Command& c) { c.qd.SetAsn1PerDebug(true); }},
    {":DECODE_ASN1_PER_DEBUG_OFF", Match::Exact, [](Command& c) { c.qd.SetAsn1PerDebug(false); }},
    {":REPORT_ERROR_ON", Match::Exact, [](Command& c) { c.qd.SetReportError(true); }},
    {":REPORT_ERROR_OFF", Match::Exact, [](Command& c) { c.qd.SetReportError(false); }},
    {":REQUEST_USER_INPUT_ON", Match::Exact, [](Command& c) { c.qd.SetRequestUserInput(true); }},
    {":REQUEST_USER_INPUT_OFF", Match::Exact, [](Command& c) { c.qd.SetRequestUserInput(false); }},
    {":TEKTRONIX_HEX_MTP_SIO_OCTET ", Match::Prefix, TektronixSioOctet},
    {":ETH_APP_PATH ", Match::Prefix, EthAppPath},
    {":ETH_PCAP_FILE ", Match::Prefix, EthPcapFile},
    {":CONFIG_FILE_", Match::Prefix, ConfigFile},
    {":VASTREL_SETUP ", Match::Prefix, VastrelSetup},
    {":PELLAVUE_OUTPUT_FILE_FORMAT ", Match::Prefix, PellavueOutputFileFormat},
    {":MTP3_USER ", Match::Prefix, Mtp3User},
    {":PROTOCOL_ALAYZER_TRACE_SETUP ", Match::Prefix, AnalyzerSetup},
    {":PROTOCOL_ALAYZER_TRACE_DEBUG_ON", Match::Exact, [](Command& c) { AnalyzerDebug(c, true); }},
    {":PROTOCOL_ALAYZER_TRACE_DEBUG_OFF", Match::Exact,
     [](Command& c) { AnalyzerDebug(c, false); }},
    {":SS7TRACE_SETUP ", Match::Prefix,
     [](Command& c) { Seams().capture->ApplySs7TraceSetup(c.qd, c.line); }},
    {":PRINT_MESSAGE_DIR_AND_TIMESTAMP_ON", Match::Prefix,
     [](Command& c) { c.qd.SetPrintMsgDirAndTimestamp(-1); }},
    {":PRINT_MESSAGE_DIR_AND_TIMESTAMP_OFF", Match::Prefix,
     [](Command& c) { c.qd.SetPrintMsgDirAndTimestamp(0); }},
    {":TCAP_ACN_SETUP ", Match::Prefix,
     [](Command& c) {
         if (!RefusedFromInput(c, ":TCAP_ACN_SETUP", kNamesFile))
             Seams().tcap->ApplyTcapAcnSetup(c.qd, c.line);
     }},
    {":DECODE_INPUT_WITH_SCRIPT ", Match::Prefix, DecodeInputWithScript},
    {":TCAP_OPEN_TRANSACTIONS_MAX ", Match::Prefix, TcapOpenTransactionsMax},
    {":DECODE_WORKERS ", Match::Prefix, DecodeWorkers},
};

// ---- Independent keywords on the line as written --------------------------

// "word value": the word before the first blank and the trimmed rest.
struct TargetAndValue {
    std::string target;
    std::string value;
    bool hasValue = false;
};

TargetAndValue SplitTarget(std::string_view trimmed) {
    const std::size_t blank = trimmed.find(' ');
    if (blank == std::string_view::npos) return {std::string(trimmed), {}, false};
    return {std::string(trimmed.substr(0, blank)), Trim(trimmed.substr(blank + 1)), true};
}

void UserSettingsFile(Command& c) {
    if (RefusedFromInput(c, ":USER_SETTINGS_FILE", kNamesSettings)) return;
    constexpr std::string_view kKeyword = ":USER_SETTINGS_FILE ";
    const std::string rest = c.lineTrimmed.size() > kKeyword.size()
                                 ? c.lineTrimmed.substr(kKeyword.size())
                                 : std::string();
    c.qd.SetSettingsFileName(Trim(ReplaceAppPath(rest)));
}

void AutoQmap(Command& c) {
    const TargetAndValue tv = SplitTarget(c.lineTrimmed);
    if (!tv.hasValue) {
        if (tv.target == ":AUTO_QMAP_UI_ON") c.qd.SetQmapAutoResolve(true);
        if (tv.target == ":AUTO_QMAP_UI_OFF") c.qd.SetQmapAutoResolve(false);
        return;
    }
    if (tv.target == ":AUTO_QMAP_UI_OID") {
        c.qd.SetQmapAutoResolveUiOid(tv.value);
    } else if (tv.target == ":AUTO_QMAP_UI_ACN_OID") {
        c.qd.SetQmapAutoResolveAcnOid(tv.value);
    } else if (tv.target == ":AUTO_QMAP_UI_SCCP_CGPA_SSN") {
        c.qd.SetQmapAutoResolveCgpaSsn(tv.value);
    } else if (tv.target == ":AUTO_QMAP_UI_QMAP_ASN1_MODULE") {
        if (!RefusedFromInput(c, tv.target, kNamesFile))
            c.qd.setQmapAutoResolveQmapAsn1ModuleName(tv.value);
    } else if (tv.target == ":AUTO_QMAP_UI_MAP_ASN1_MODULE") {
        if (!RefusedFromInput(c, tv.target, kNamesFile))
            c.qd.SetQmapAutoResolveMapAsn1ModuleName(tv.value);
    }
}

void AutoHaldo(Command& c) {
    const TargetAndValue tv = SplitTarget(c.lineTrimmed);
    if (!tv.hasValue) {
        if (tv.target == ":AUTO_HALDOMAPV3EXTCON_ON") c.qd.SetAutoHaldoMapV3ExtConResolve(true);
        if (tv.target == ":AUTO_HALDOMAPV3EXTCON_OFF") c.qd.SetAutoHaldoMapV3ExtConResolve(false);
        return;
    }
    if (tv.target == ":AUTO_HALDOMAPV3EXTCON_OID") {
        c.qd.SetAutoHaldoMapV3ExtConResolveExtConOid(tv.value);
    } else if (tv.target == ":AUTO_HALDOMAPV3EXTCON_ATIRESTYPE_ACN_OID") {
        c.qd.SetAutoHaldoMapV3ExtConResolveAtiResTypeAcnOid(tv.value);
    } else if (tv.target == ":AUTO_HALDOMAPV3EXTCON_ATIRESTYPE_ASN1_MODULE") {
        if (!RefusedFromInput(c, tv.target, kNamesFile)) {
            c.qd.SetAutoHaldoMapV3ExtConResolveAtiResTypeAsn1Module(tv.value);
        }
    }
}

// Token 2 of a two-token script line, completed below the program folder.
bool CompletedSecondToken(Command& c, std::string& path) {
    const auto t = config::ScriptTokens(c.lineTrimmed);
    if (t.size() != 2) return false;
    path = CompleteConfigPath(t[1]);
    return true;
}

void ScriptDialogFolder(Command& c) {
    std::string path;
    if (CompletedSecondToken(c, path)) c.qd.SetScriptDialogFolder(path);
}

void StartupScriptApp(Command& c) {
    if (RefusedFromInput(c, ":STARTUP_SCRIPT_APP", kNamesScript)) return;
    std::string path;
    if (CompletedSecondToken(c, path)) c.qd.SetStartupScriptApp(path);
}

void StartupScriptUser(Command& c) {
    if (RefusedFromInput(c, ":STARTUP_SCRIPT_USER", kNamesScript)) return;
    std::string path;
    if (CompletedSecondToken(c, path)) c.qd.SetStartupScriptUser(path);
}

void PrintLadVarSetup(Command& c) {
    if (c.upper.find("SCRIPT=") != std::string::npos &&
        RefusedFromInput(c, ":PRINT_LAD_VAR_SETUP", kNamesScript)) {
        return;
    }
    Seams().printout->StorePrintSetupLine(c.qd, c.upper);
}

const Keyword kWrittenKeywords[] = {
    {":USER_SETTINGS_FILE ", Match::SPrefix, UserSettingsFile},
    {":AUTO_QMAP_UI_", Match::SPrefix, AutoQmap},
    {":AUTO_HALDOMAPV3EXTCON_", Match::SPrefix, AutoHaldo},
    {":PRINT_CB_DEBUG_ON", Match::SPrefix, [](Command& c) { c.qd.SetPrintCbDebug(true); }},
    {":PRINT_CB_DEBUG_OFF", Match::SPrefix, [](Command& c) { c.qd.SetPrintCbDebug(false); }},
    {":DECODE_INPUT_WITH_SCRIPT_DEFAULT_DIR ", Match::SPrefix, ScriptDialogFolder},
    {":STARTUP_SCRIPT_APP ", Match::SPrefix, StartupScriptApp},
    {":STARTUP_SCRIPT_USER ", Match::SPrefix, StartupScriptUser},
    {":OUTPUT_DECODING_RESULT_TO_FILE_ON", Match::SPrefix,
     [](Command& c) { c.qd.SetSaveDecodingResultToFileOnly(true); }},
    {":OUTPUT_DECODING_RESULT_TO_FILE_OFF", Match::SPrefix,
     [](Command& c) { c.qd.SetSaveDecodingResultToFileOnly(false); }},
    {":SUPPRESS_RESULT_FILE_OUTPUT_ON", Match::SPrefix,
     [](Command& c) { c.qd.SetSuppressResultFileOutput(true); }},
    {":SUPPRESS_RESULT_FILE_OUTPUT_OFF", Match::SPrefix,
     [](Command& c) { c.qd.SetSuppressResultFileOutput(false); }},
    {":SORRAP_ON", Match::SExact, [](Command& c) { c.qd.SetSORRAP(-1); }},
    {":SORRAP_OFF", Match::SExact, [](Command& c) { c.qd.SetSORRAP(0); }},
    {":NATIVE_SPC_LENGTH_SS7TRACE_ON", Match::SExact,
     [](Command& c) { c.qd.SetNativeMtpl3SpcLengthInSs7traceStatus(true); }},
    {":NATIVE_SPC_LENGTH_SS7TRACE_OFF", Match::SExact,
     [](Command& c) { c.qd.SetNativeMtpl3SpcLengthInSs7traceStatus(false); }},
    {":REPORT_RESULT_ON", Match::SExact, [](Command& c) { c.qd.SetReportResult(true); }},
    {":REPORT_RESULT_OFF", Match::SExact, [](Command& c) { c.qd.SetReportResult(false); }},
    {":PRINT_LAD_VAR_SETUP ", Match::SPrefix, PrintLadVarSetup},
};

// The keywords of a table that a line can match, in the table's order, by
// the first two characters of the trimmed line they are compared with (as
// upper-cased for E and P, as written for S): a keyword of three characters
// or more matches only a line that begins as it does. Keywords looked for
// anywhere in the line, shorter ones and those compared with the other form
// of the line are in every list. Built once per table.
class KeywordIndex {
  public:
    KeywordIndex(std::span<const Keyword> keywords, bool asWritten) : asWritten_(asWritten) {
        const auto inEvery = [asWritten](const Keyword& k) {
            const bool written = k.match == Match::SPrefix || k.match == Match::SExact;
            return k.match == Match::Contains || k.keyword.size() < 3 || written != asWritten;
        };
        for (const Keyword& k : keywords) {
            if (!inEvery(k)) lists_.try_emplace(Key(k.keyword));
        }
        for (const Keyword& k : keywords) {
            if (inEvery(k)) {
                every_.push_back(&k);
                for (auto& [key, list] : lists_) list.push_back(&k);
            } else {
                lists_[Key(k.keyword)].push_back(&k);
            }
        }
    }

    const std::vector<const Keyword*>& For(const Command& c) const {
        const std::string& text = asWritten_ ? c.lineTrimmed : c.upperTrimmed;
        if (text.size() < 2) return every_;
        const auto it = lists_.find(Key(text));
        return it == lists_.end() ? every_ : it->second;
    }

  private:
    static std::uint16_t Key(std::string_view text) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(text[0]) << 8 |
                                          static_cast<unsigned char>(text[1]));
    }

    bool asWritten_;
    std::vector<const Keyword*> every_;
    std::unordered_map<std::uint16_t, std::vector<const Keyword*>> lists_;
};

}  // namespace

void ConfigInterpreter::ApplyConfigCommand(std::string& upperLine, const std::string& line,
                                           ConfigSource source) {
    if (upperLine.find(':') == std::string::npos) return;
    QuorvanDecoder& qd = Self();
    Command c{qd, upperLine, line, Trim(upperLine), Trim(line), source};

    if (const Keyword* exact = ExactChainKeyword(c)) {
        exact->handler(c);
    } else {
        static const KeywordIndex kUpperIndex(kUpperKeywords, false);
        static const KeywordIndex kWrittenIndex(kWrittenKeywords, true);
        for (const Keyword* k : kUpperIndex.For(c)) {
            if (Matches(*k, c)) k->handler(c);
        }
        for (const Keyword* k : kWrittenIndex.For(c)) {
            if (Matches(*k, c)) k->handler(c);
        }
    }
    QUORVAN_IF_PRESENT(qd, ToolBarUpdate());
}

}  // namespace quorvan
