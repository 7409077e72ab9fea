#include "dorvant/DorvantReadme.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string_view>
#include <system_error>

#include "dorvant/DorvantDecoder.h"
#include "platform/ProgramFolder.h"
#include "platform/UserInterface.h"

namespace quorvan {
namespace {

namespace fs = std::filesystem;

class Manual {
  public:
    void Line(std::string_view text = {}) {
        text_ += text;
        text_ += "\r\n";
    }
    void Lines(std::initializer_list<std::string_view> lines) {
        for (std::string_view l : lines) Line(l);
    }
    // A paragraph or list and the empty line after it.
    void Paragraph(std::initializer_list<std::string_view> lines) {
        Lines(lines);
        Line();
    }
    void Heading(std::string_view heading) {
        Line(heading);
        Line(std::string(heading.size(), '-'));
        Line();
    }
    std::string Take() { return std::move(text_); }

  private:
    std::string text_;
};

}  // namespace

std::string DorvantReadmePath() {
    return (platform::ProgramFolder() / "README" / "DORVANT_Readme.txt").string();
}

std::string DorvantReadmeText() {
    Manual m;
    m.Line();
    m.Paragraph({
        "DORVANT.EXE : ASN.1 BER and PER Interpreter",
        "Version  : " + std::to_string(DorvantVersion::kMajor) + "." +
            std::to_string(DorvantVersion::kMinor),
        "Revision : " + std::to_string(DorvantVersion::kRevision),
        "Last Updated on : " + std::string(DorvantVersion::kLastUpdated),
    });
    m.Heading("0.   CONTENTS");
    m.Paragraph({"1.  Application", "2.  User Interface", "3.  Decoding Multiple Files",
                 "4.  Adding new ASN.1 Modules", "5.  Limitations", "6.  Script Files",
                 "7.  Questions/Problems"});

    m.Heading("1.  APPLICATION");
    m.Paragraph({"DORVANT decodes ASN.1 BER and PER encoded data and interprets it according",
                 "to the ASN.1 module chosen in the drop-down list:"});
    m.Paragraph({" - a BER encoded DRAVEL file,", " - any BER encoded file,",
                 " - a PER encoded file in the PER-BASIC-ALIGNED or PER-BASIC-UNALIGNED",
                 "   variant."});

    m.Heading("2.  USER INTERFACE");
    m.Paragraph({"The output window ('Result Output') has a pop-up menu (right mouse button):"});
    m.Paragraph({
        "     |-- 'Copy'        copies the selected text to the clipboard.",
        "     |",
        "     |-- 'Paste'       decodes the text held by the clipboard. When files copied",
        "     |                 in the file manager are on the clipboard their contents",
        "     |                 are decoded.",
        "     |",
        "     |-- 'Select All'  selects all text of the output window.",
        "     |",
        "     |-- 'Clear'       clears the output window.",
        "     |",
        "     |-- 'Find'        searches the output window for a text.",
        "     |",
        "     |-- 'Find Next'   searches for the next place of the same text.",
    });
    m.Paragraph({"The input format is chosen with the toolbar buttons:"});
    m.Paragraph({
        " - DROSSET HEX   : the 'DROSSET:FILE=file,HEX;' printout in a file or on the",
        "                   clipboard.",
        " - BIN           : a binary file.",
        " - HEX           : hex octets in a file or on the clipboard.",
        " - DROSSET ORRIN : Orrin Drosset hex octets in a file or on the clipboard, as",
        "                   the conversion tool of the adjunct processor writes them.",
    });
    m.Paragraph({"In the HEX format every record (toll ticket) ends with an empty line, which",
                 "marks the start of the next record. A file without these empty lines is",
                 "first converted to a binary file with 'Tools - Hex2Bin Bin2Hex Conversion'",
                 "and the binary file is decoded."});
    m.Paragraph({"For a binary input file whose block length is not known, press the toolbar",
                 "button '?' (block length unknown)."});
    m.Paragraph({"The output is chosen with four toolbar buttons:"});
    m.Paragraph({
        " - LABEL ASN1 : the data interpreted with the module chosen in the drop-down",
        "                list.",
        " - TAG DATA   : the decoded tag data of the interpreted ASN.1.",
        " - READ OCTET : the raw hex octets read from the file or the clipboard.",
        " - RAW ASN.1  : the raw decoded result.",
    });
    m.Paragraph({"The DRAVEL application is chosen with the toolbar button 'TT'. The button",
                 "ASN1 PER interprets PER encoded input (hex or binary)."});
    m.Paragraph({"When the drop-down list does not show the module, choose the module file",
                 "with 'Options - Change ASN.1 Module Directory'. The list is then filled",
                 "with all modules of that folder."});
    m.Paragraph(
        {"Decoding starts with 'File - Open' for a file or 'Edit - Paste' for the", "clipboard."});

    m.Heading("3.  DECODING MULTIPLE FILES");
    m.Paragraph({"Use 'File - Decode Multiple Files': choose one of the files in the dialog,",
                 "edit its name by adding wildcard characters (* and ?) and press OK."});
    m.Paragraph({"Alternatively, join the files into one with the copy command of the",
                 "command prompt (cat) and decode the joined file with 'File - Open'.",
                 "Examples:"});
    m.Paragraph({" - Text logs of Drosset hex printouts numbered 1 to 3:",
                 "     cat drosset1.log drosset2.log drosset3.log > drosset.log",
                 " - Binary DRAVEL files named by date and time (cat copies them",
                 "   unchanged, octet by octet):",
                 "     cat DRAVEL_20130424_0800.bin DRAVEL_20130424_0900.bin > dravel.bin"});

    m.Heading("4.  ADDING NEW ASN.1 MODULES");
    m.Paragraph({"Add a new module file to the module folder and verify it with",
                 "'Tools - Verify Single Module ASN.1 Links'."});

    m.Heading("5.  LIMITATIONS");
    m.Paragraph({
        " - DORVANT.EXE has the minimal functions to decode and interpret DRAVEL files",
        "   only.",
        " - Raw ASN.1 decoding of a data block of more than 4096 bytes is not supported.",
        " - Binary files for modules with AUTOMATIC TAGS can be decoded up to a size of",
        "   2 GB.",
        " - Decoding of tag data for binary files with AUTOMATIC TAGS modules is not",
        "   supported.",
    });
    m.Paragraph({"This manual is stored in README/DORVANT_Readme.txt in the program folder. It",
                 "is shown at start-up and with 'Help - Read Me'."});

    m.Heading("6.  Script Files");
    m.Paragraph({"DRAVEL fields can be decoded by a script file: add the parameter's name under",
                 "the ':DECODE' setting of the module's '<filename>.PARA.txt' file in the ASN1",
                 "folder together with the name of the script file that decodes the field."});

    m.Heading("7.  QUESTIONS/PROBLEMS");
    m.Paragraph({"If you have questions/problems:"});
    m.Paragraph({" - read this file first;",
                 " - when the problem remains, report it with the 'Last Modified Date' of the",
                 "   decoder, the trace log that shows the problem and a description of the",
                 "   error messages or of the decoding faults."});
    m.Line("/End of file.");
    return m.Take();
}

bool WriteReadmeFile() {
    const fs::path path = DorvantReadmePath();
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << DorvantReadmeText();
    out.close();
    return static_cast<bool>(out);
}

void ShowReadmeFile(platform::UserInterface& ui) {
    ui.ShowOutputText("");
    std::error_code ec;
    if (!fs::exists(DorvantReadmePath(), ec)) WriteReadmeFile();
    ui.LoadOutputFile(DorvantReadmePath());
}

bool OpenReadmeInEditor(platform::UserInterface& ui) {
    std::error_code ec;
    if (!fs::exists(DorvantReadmePath(), ec)) WriteReadmeFile();
    if (!fs::is_regular_file(DorvantReadmePath(), ec)) return false;
    return ui.OpenWithDefaultApplication(DorvantReadmePath());
}

}  // namespace quorvan
