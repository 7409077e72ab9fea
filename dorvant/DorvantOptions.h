// The option record of Dorvant's main window: input format, open-dialog
// filters, block length, print and interpretation switches, the user label,
// folders, the current ASN.1 module, the save-on-exit and preserve-extension
// switches and the five recently used modules. The settings file keeps it
// between runs; the toolbar shows it and changes it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvan {

// The module named when the settings name none or a missing one.
inline constexpr std::string_view kDorvantDefaultModule = "MIVO10_TRESK30_UMTS_GSM.TT.ASN1.txt";
inline constexpr int kDorvantMruMax = 5;

struct DorvantOptions {
    // 0 none, 1 Drosset hex printout, 2 binary file, 3 raw hex octets,
    // 4 Orrin Drosset hex dump.
    std::int16_t intFileFormat = 0;
    // The filter index each open dialog starts with (1 *.log, 2 *.bin,
    // 3 *.hex, 4 *.*), for formats 1 to 4.
    std::int16_t intDrossetHexFileFilter = 0;
    std::int16_t intBinaryFileFilter = 0;
    std::int16_t intHexFileFilter = 0;
    std::int16_t intOrrinDrossetHexFileFilter = 0;
    // 0 unknown, 1 blocks of 2048 octets, 2 blocks of 4096 octets.
    std::int16_t intBlockLength = 0;

    bool blnInterpretAsn1 = false;
    bool blnDecodeTagData = false;
    bool blnPrintHex = false;
    bool blnPrintRawAsn1 = false;
    // The raw-print value put aside while interpretation is off.
    bool blnKeptPrintRawAsn1 = false;

    std::string strAsn1App;      // "TT" or "XTT"
    std::string strKeptAsn1App;  // put aside while PER interpretation is on
    bool blnAsn1AppSet = false;

    std::string strInputFileName;  // a file or a wildcard path
    bool blnInputFileNameSet = false;
    bool blnClipboard = false;
    std::string strConversionOutputFile;
    bool blnConversionOutputSet = false;

    std::string strFileOpenDir;
    std::string strFileSaveDir;
    std::string strOldInitDir;

    std::string strAsn1ModuleDir;
    std::string strAsn1ModuleName;  // without folder
    std::string strAsn1ModuleFile;  // full path, handed to the decoding run
    bool blnAsn1ModuleChosen = false;
    // The hidden text box that holds the current module's full path after a
    // choice in the list, the folder dialog or the recently used list.
    std::string txtASN1ModFileName;

    bool blnSaveSettingsOnExit = false;
    bool blnPreserveInputFileNameExtension = false;
    bool blnCommandLineRun = false;
    // The window's own PER debug switch.
    bool blnDebugAsn1Per = false;

    std::string strConfigFile;     // (program folder)/DORVANT/DORVANT.ICF
    std::string strConfigTmpFile;  // (program folder)/DORVANT/DORVANT.TMP

    // Recently used module paths; element 0 is entry 1, the newest.
    std::array<std::string, kDorvantMruMax> strAsn1Mru{};
    std::array<bool, kDorvantMruMax> blnAsn1MruUsed{};
    std::int16_t intAsn1MruNext = 1;  // next free entry, 1 to 5
    std::int16_t intAsn1MruMax = kDorvantMruMax;
};

}  // namespace quorvan
