#include "framework/UserManual.h"

#include <filesystem>
#include <system_error>

#include "platform/TextFileWriter.h"

namespace quorvan {
namespace {

struct Chapter {
    std::string_view title;
    std::vector<std::string_view> body;
};

// Chapters 1 to 4: what the program is and how it is set up.
std::vector<Chapter> SetupChapters() {
    return {
        {"INTRODUCTION",
         {
             "QUORVAN is a decoder of signalling messages. It turns the octets found in exchange",
             "trace printouts, protocol analyzer logs, packet capture files, the clipboard or "
             "typed",
             "hex into annotated text: every message, parameter and bit field with its name, its",
             "raw bits and its meaning.",
             "",
             "QUORVAN is a decoder only. It is no replacement for a protocol analyzer: it neither",
             "captures traffic nor follows calls.",
             "",
             "The configuration of the decoder is described in the configuration document",
             "Quorvan_Decoder_Configuration.htm in the \\README\\ folder of the program.",
             "",
             "The decoding is not complete and has been tested with a limited set of traces only.",
             "Check important results against the protocol standards.",
             "",
             "After each decoded message the decoder lists the octets of the message that no",
             "decoder has read. The list is printed only when such unread octets exist.",
         }},
        {"TOOLBAR BUTTON SETTINGS",
         {
             "Open      : open a trace log and decode it.",
             "Save      : save the decoded trace.",
             "Direct    : direct output button (not in use).",
             "ANSI      : MTP and SCCP standard ANSI, 24 bit point codes.",
             "ITU       : MTP and SCCP standard ITU-T, 14 bit point codes.",
             "MPT       : MTP and SCCP standard China, 24 bit point codes.",
             "TTC       : MTP and SCCP standard Japan, 16 bit point codes.",
             "IUP       : service indicator 4 is decoded as UK IUP instead of TUP.",
             "SCCP_BSS  : SCCP connection oriented data without SSN is decoded as BSSAP.",
             "SCCP_RANAP: SCCP connection oriented data without SSN is decoded as RANAP.",
             "CDMA      : BSS messages are decoded with the CDMA tables instead of GSM.",
             "TCAPASN1  : TCAP and its users are interpreted with the ASN.1 module files.",
             "ASN1PER   : PER encoded data (RANAP, RNSAP) is interpreted with ASN.1 modules.",
             "DCODE     : interpreted ASN.1 values are decoded further by parameter type.",
             "ETH_MTP3  : capture button (not in use).",
             "ETH_SCTP  : capture button (not in use).",
             "ETH_RUN   : start the packet capture viewer with the capture file.",
             "READ      : start PELLAVUE with the current decoded result.",
             "",
             "The start-up defaults of the buttons are set in the main configuration file",
             "QUORVANAPP.ICF; a change there takes effect after the program is restarted.",
         }},
        {"MENU SETTINGS",
         {
             "A right click in the output pane opens the popup menu (copy, paste, find).",
             "A left click on the status bar selects the next decoder mode, a right click the",
             "previous one.",
             "",
             "File    : open a trace log, save the decoded result, view it in a text editor,",
             "          exit.",
             "Edit    : copy, paste (decodes the clipboard), find, find next.",
             "Decode  : the clipboard, unformatted octets, the decoder mode:",
             "          Default                   - TEST SYSTEM traces, GOMRIE, HEMBROT, FESSAT,",
             "                                      VASTREL printouts and hex octets",
             "          ss7trace.log              - link layer trace logs",
             "          Wireshark Packet Capture  - pcap, pcapng and snoop files",
             "          Protocol Analyzer Trace   - protocol analyzer trace logs",
             "          FENNICK and GPRS Trace Log- platform trace logs",
             "          PEMRIC CB Trace Log       - communication buffer printouts",
             "          Decode Input With Script  - a script reads the input lines itself",
             "          BSC Trace Log             - the trace was taken at the BSC side",
             "Tools   : ASN.1 module tools, text conversions, run a script, apply a",
             "          configuration file, start DORVANT.",
             "Options : printout format, MTP3 maintenance messages, save the result to the",
             "          temporary file, suppress the result output, settings, decoding duration.",
             "Help    : this read me file, the quick guide, about.",
             "",
             "\"Save Settings On Exit\" keeps the folder of the last file opened, the toolbar",
             "settings and the decoder mode in the user settings file UserSettings.txt.",
             "The start-up defaults are set in the main configuration file QUORVANAPP.ICF.",
         }},
        {"DECODING OPTIONS",
         {
             "Protocols and input formats (F = full decoding, P = partial, L = labelling only):",
             "",
             "MTP2, MTP3 (ANSI, ITU-T, China, Japan) and MTP3 network management   F",
             "M3UA, SCTP, IPv4, TCP and Ethernet                                    F",
             "SCCP with segmentation and reassembly                                 F",
             "TCAP (ITU-T, ANSI); MAP, CAP, INAP with TCAPASN1 on                   F",
             "IS-41                                                                 L",
             "ISUP (ITU-T, ANSI, UK and configured variants), BICC, TUP, UK IUP     F",
             "DSS1, LAPD, AAL2 signalling                                           F",
             "BSSMAP, DTAP, BSSAP+, BTAP (GSM; CDMA with the CDMA button)           F",
             "GSM SMS                                                               P",
             "RANAP and RNSAP with ASN1PER on                                       F",
             "GCP (H.248)                                                           P",
             "Charging protocol                                                     P",
             "",
             "Hex printout of a protocol analyzer: decoding starts at octet 0, or at octet 3",
             "when the first three octets are the MTP2 header; the first decoded octet is the",
             "MTP SIO. Sample:",
             "",
             "  0000  83 01 40 00 00 09 81 03 0E 19 0B 12 06 00 11 04",
             "",
             "Restart data printouts list the signals in reverse order; reverse them first with",
             "the text conversion tool of the Tools menu.",
             "",
             "Unformatted octets may start with MTP SIO, MTP2, SCCP, TCAP, BSSAP, BSSAP+, M3UA,",
             "SCTP, Ethernet, IP, RANAP, DSS1, LAPD, GCP, BICC, SUA, IUA or SGsAP.",
             "",
             "The ASN.1 interpretations of TCAP users, RANAP, RNSAP and GCP use the module files",
             "below the \\ASN1\\ folder; they are set up in the main configuration file.",
             "Further 3GPP protocols encoded in PER can be decoded with DORVANT and their modules.",
             "",
             "Testing was limited: please report wrong decodings (chapter 17).",
         }},
    };
}

// Chapters 5 to 9: the inputs the program decodes and exports.
std::vector<Chapter> DecodingChapters() {
    return {
        {"DECODING UNFORMATTED OCTETS",
         {
             "Decode > Unformatted Octets opens a dialog that decodes octets from a file, from",
             "the clipboard or typed into the dialog, in hex or decimal.",
             "",
             "The first octet may be: MTP SIO, MTP2, MTP2 Annex A, SCCP, TCAP, BSSAP, BSSAP+,",
             "M3UA, GCP, BICC, SCTP, Ethernet, RANAP, DSS1, SUA, IUA, LAPD or SGsAP.",
             "",
             "Example, a BSSMAP message (first octet BSSAP):",
             "  00 0E 57 0A 00 00 01 0A 00 00 02 15 11 03 31",
             "",
             "Example, a TTC ISUP initial address message (first octet MTP SIO, TTC on):",
             "  85 01 02 03 04 05 01 00 01 00 00 20 00 0A 03 02 05 01 11 22 00",
             "",
             "GCP, RANAP and RRC octets can also be decoded in DORVANT with their ASN.1 modules.",
             "TTC MTP serves only TTC ISUP; SCCP for TTC follows ITU-T.",
         }},
        {"DECODING UNIX Trace Log",
         {
             "Trace logs whose lines end with a line feed only (Unix text files) cannot be read.",
             "Convert them first, with a word processor or with the tool",
             "Tools > \"Convert &Unix Text File to MS-DOS Text Format\".",
         }},
        {"DECODING PROTOCOL ANALYZER TRACE LOGS",
         {
             "Select the decoder mode \"Protocol Analyzer Trace Log\" and decode the log from the",
             "clipboard or from a file. Six log types are recognised:",
             "",
             "Type 1 : TCAP messages; decoding starts at the marker \"TCAP\"; TCAP only.",
             "Type 2 : TCAP messages; decoding starts at the marker \"Transaction\"; TCAP only.",
             "Type 3 : MTP messages; decoding starts at the marker \"SIO\"; from the MTP SIO.",
             "Type 4 : MTP messages; decoding starts at the marker \"MSU\"; from the MTP SIO.",
             "Type 5 : MTP messages; decoding starts at the marker \"Frame\"; from the MTP SIO.",
             "Type 6 : MTP messages; decoding starts at the marker \"Data\"; from the MTP SIO.",
             "",
             "Sample section:",
             "",
             "  MSU  83 01 40 00 00 09 81 03 0E 19 0B 12 06 00 11 04",
         }},
        {"DECODING ZELPAR/FENNICK AND MGW TRACE LOGS",
         {
             "The platform trace-log reader decodes the logs of these trace processes:",
             "",
             "  ss7 link trace      : MTP2 and MTP3",
             "  sigtran trace       : M3UA and SCTP",
             "  gprs trace          : BSSGP and GTP carried over IP",
             "  mgw trace           : GCP (H.248)",
             "",
             "The logs are Unix text files: convert them first (chapter 6).",
             "Select the decoder mode \"FENNICK and GPRS Trace Log\".",
             "The decoded messages can be exported to a capture file (chapter 9).",
         }},
        {"EXPORTING TRACE DATA TO WIRESHARK and ETHEREAL",
         {
             "Decoded messages can be written to a packet capture file that an external packet",
             "capture viewer shows. The viewer must be installed; \":ETH_APP_PATH\" in the",
             "configuration chooses its program.",
             "",
             "\"Create Wireshark pcap File\" switches the export on; it disables the three ASN.1",
             "toolbar buttons while it is on.",
             "",
             "Link layer MTP3: MTP3 messages are kept, lower layers dropped.",
             "Link layer Ethernet: IP, SCTP and M3UA are kept, MTP3 messages are wrapped.",
             "Data without a routing label gets default point codes.",
             "M3UA data exported as MTP3 gets the point-code width of the MTP standard.",
             "The viewer's MTP3 standard follows the toolbar.",
             "",
             "The capture file is \"quorvan.cap\" in the temporary folder \\TEMP\\.",
         }},
    };
}

// Chapters 10 to 17: the companion programs, files and help.
std::vector<Chapter> ToolChapters() {
    return {
        {"DORVANT DRAVEL DECODER",
         {
             "DORVANT is a separate program in the \\Dorvant folder that decodes BER and PER",
             "encoded files against a chosen ASN.1 module. Start it from the Tools menu.",
             "",
             "It also converts between the exchange's hex printouts, hex octet files and binary",
             "files.",
         }},
        {"PELLAVUE APPLICATION",
         {
             "PELLAVUE is a separate program in the \\Pellavue folder. It shows the decoded",
             "messages as a list and draws the message flow between the signalling points.",
             "",
             "The toolbar button \"READ QUORVAN\" starts it with the current decoded result.",
         }},
        {"TEST SYSTEM Trace",
         {
             "The exchange test system writes the signal traces that the Default decoder mode",
             "reads. Trace per protocol and exchange signal:",
             "",
             "  time stamps, BSSAP, SCCP, GCP, SIGTRAN, ISUP, A-bis and RANAP signals.",
             "",
             "Communication buffer printouts: \"PRINT CB\" and \"LOG CB\" (\"LOG CB\" lists the",
             "buffer in reversed order); they are set up in the main configuration file with",
             "\":PRINT_CB_SETUP\" lines.",
             "",
             "Traces for ITU and ANSI MTP are read alike; set the MTP standard first.",
             "Further signals can be added with \":SIGNAL_SETUP\" lines in the configuration.",
             "",
             "Signals decoded by script files (folder Script\\Signals\\):",
             "",
             "  signal                script file",
             "  ------                -----------",
             "  ZURNIK RP signals     Script\\Signals\\Zurnik.sb",
             "  time stamp signals    Script\\Signals\\TimeStamp.sb",
         }},
        {"CONFIGURATION FILES",
         {
             "The configuration commands are described in the configuration document",
             "Quorvan_Decoder_Configuration.htm in the \\README\\ folder.",
             "",
             "The main configuration file \"QUORVANAPP.ICF\" in the \\QUORVAN\\ folder holds the",
             "defaults for MTP (the service indicator users), the SCCP SSN and the TCAP SSN.",
             "A user configuration file QUORVANUSER.ICF in \\QUORVAN\\USER\\ is read after it.",
             "",
             "The shipped QUORVANAPP.ICF interprets everything, in this order:",
             "  :TCAP_ASN1_ON             TCAP and its users through the ASN.1 module files;",
             "                            it also turns the value option below off",
             "  :ASN1_DECODE_ON           interpreted values printed as digits, names and times",
             "                            (the DCODE button); give it after :TCAP_ASN1_ON",
             "  :DECODE_ITU_TCAP_DUI_ON   the dialogue user information",
             "  :INTERPRET_ASN1_PER_ON    PER data (RANAP, RNSAP) through its module",
             "For the raw tree give :ASN1_DECODE_OFF or :TCAP_ASN1_OFF in a -c file.",
         }},
        {"SCRIPT FILES",
         {
             "The script language is described in the script document Quorvan_Script_Files.htm",
             "in the \\README\\ folder; the workbook QuorvanScriptEditor.xls there helps to write",
             "scripts.",
         }},
        {"COMMAND LINE",
         {
             "quorvan -i <inputFile> [-o <outputFile>] [-c <configFile>]",
             "",
             "  -i  the trace file to decode",
             "  -o  the file that receives the decoded result",
             "  -c  a configuration file read before decoding",
             "",
             "File names without a folder are taken in the current folder.",
             "With all files present and an output file given, the window stays hidden and the",
             "program ends after saving the result. A missing file discards the command line.",
             "Without an output file the result is shown in the window.",
             "Put names with blanks in double quotes.",
             "",
             "Examples:",
             "  quorvan -i trace.log",
             "  quorvan -i trace.log -o decoded.txt",
             "  quorvan -i \"my trace.log\" -o decoded.txt -c mysetup.icf",
         }},
        {"README FILE",
         {
             "This file is stored as \\README\\Quorvan_Readme_Screen.txt in the program folder.",
             "It is shown at start-up and by Help > \"Read Me\". Delete it to have the program",
             "write the current version again.",
         }},
        {"QUESTIONS/PROBLEMS",
         {
             "The current version is available from the tool's distribution folder.",
             "Please read this manual and the configuration document first.",
             "Send questions and problems to the tool's maintainer, with:",
             "",
             "  - the program's last-update date (title bar or Help > About),",
             "  - the trace log that shows the problem,",
             "  - the messages shown.",
         }},
    };
}

// Chapters 1 to 17; chapter 0 (the contents) is built from their titles.
const std::vector<Chapter>& Chapters() {
    static const std::vector<Chapter> chapters = [] {
        std::vector<Chapter> all = SetupChapters();
        for (const std::vector<Chapter>& group : {DecodingChapters(), ToolChapters()}) {
            all.insert(all.end(), group.begin(), group.end());
        }
        return all;
    }();
    return chapters;
}

std::string Heading(std::size_t number, std::string_view title) {
    return std::to_string(number) + (number < 10 ? ".  " : ". ") + std::string(title);
}

void AddChapter(std::vector<std::string>& lines, const std::string& heading,
                const std::vector<std::string>& body) {
    lines.push_back(heading);
    lines.emplace_back(heading.size(), '-');
    lines.emplace_back();
    lines.insert(lines.end(), body.begin(), body.end());
}

}  // namespace

std::vector<std::string> ReadmeScreenLines(std::string_view lastUpdateDate) {
    std::vector<std::string> lines{"QUORVAN.EXE : MTP - SCCP and TCAP decoder.", "",
                                   std::string(lastUpdateDate), ""};

    std::vector<std::string> contents{Heading(0, "CONTENTS")};
    for (std::size_t i = 0; i < Chapters().size(); ++i) {
        contents.push_back(Heading(i + 1, Chapters()[i].title));
    }
    AddChapter(lines, contents.front(), contents);

    for (std::size_t i = 0; i < Chapters().size(); ++i) {
        lines.emplace_back();
        lines.emplace_back();
        const Chapter& chapter = Chapters()[i];
        AddChapter(lines, Heading(i + 1, chapter.title),
                   std::vector<std::string>(chapter.body.begin(), chapter.body.end()));
    }
    lines.emplace_back();
    lines.emplace_back();
    lines.emplace_back("/End of file.");
    return lines;
}

bool WriteReadmeScreen(const std::filesystem::path& path, std::string_view lastUpdateDate) {
    platform::TextFileWriter writer;
    if (!writer.Open(path)) return false;
    for (const std::string& line : ReadmeScreenLines(lastUpdateDate)) writer.WriteLine(line);
    if (writer.Close()) return true;
    // A manual cut short would be kept as it is: it goes, to be written again.
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return false;
}

}  // namespace quorvan
