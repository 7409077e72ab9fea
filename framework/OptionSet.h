// Options and protocol table-file names, each with its start value, setter and getter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/ContextPart.h"

namespace quorvan {

// Check marks of the Options menu items that show an option. The window
// draws them from here.
struct OptionMenuMarks {
    bool decodeMtp3TstAndMntMsg = false;  // "Decode MTP3 Maintenance and Networking Messages"
    bool saveResultToFile = false;        // "Save Result To Temporary File"
    bool suppressResultFileOutput = false;
    bool nativeMtpl3SpcLengthInSs7trace = false;
};

// Checks and enabled states of the SEND SIGNAL items of the Options menu.
struct SendSignalMenuMarks {
    bool createChecked = false;  // "&Create SEND SIGNAL Data Word String"
    bool octetsEnabled = false;  // "&Octets per Data Word" and its two items
    bool oneChecked = false;     // "&One Octet"
    bool twoChecked = true;      // "&Two Octets"
};

class OptionSet : public ContextPart {
  public:
    // MTP standard by its settings name: "ANSI", "ITU", "MPT-China", "TTC-Japan".
    void SetMTPTypeByName(std::string_view name);
    std::string Get_MTPTypeName() const;

    // Default protocol of SCCP connection-oriented data without a subsystem number.
    void SetSccpCoDefault(std::string_view word);  // "BSSAP", "RANAP", anything else none
    std::string GetSccpCoDefault() const;          // "BSSAP", "RANAP" or "None"
    int16_t Get_SccpCoDefaultProtocol() const;     // 1 BSSAP, 2 RANAP, 0 none
    bool Get_SccpCoRANAP() const { return sccpCoRanap_; }
    bool GetDefBSSAP() const { return defBssap_; }  // "Assume BSSAP for CO messages"

    void SetSI4IUP(bool on) { si4Iup_ = on; }
    bool GetSI4IUP() const { return si4Iup_; }

    // BSS type: 0 GSM, 1 CDMA. Changes only while the CDMA tables are present
    // (the toolbar's "CDMA" button is enabled).
    void SetCdmaBss(bool cdma);
    bool GetCdmaBss() const { return bssType_ == 1; }
    int16_t GetBSSType() const { return bssType_; }
    void SetCdmaBssEnabled(bool enabled) { cdmaBssEnabled_ = enabled; }
    bool GetCdmaBssEnabled() const { return cdmaBssEnabled_; }

    void SetInterpretTcapAsn1(bool on) { interpretTcapAsn1_ = on; }
    bool interpretTcapAsn1() const { return interpretTcapAsn1_; }

    void Set_InterpretAsn1PER(bool on) { interpretAsn1Per_ = on; }
    bool Get_InterpretAsn1PER() const { return interpretAsn1Per_; }

    // TCAP type: 255 Auto, 2 ITU-T, 1 ANSI.
    void Set_TCAPType(int16_t type) { tcapType_ = type; }
    int16_t Get_TCAPType() const { return tcapType_; }

    void Set_ITU_TCAP_DUI_Decoding(bool on) { ituTcapDuiDecoding_ = on; }
    bool Get_ITU_TCAP_DUI_Decoding() const { return ituTcapDuiDecoding_; }

    void SetDoNotAskDUIASN1(bool on) { doNotAskDuiAsn1_ = on; }
    bool GetDoNotAskDUIASN1() const { return doNotAskDuiAsn1_; }

    void SetUseSccpCgpaSsn(bool on) { useSccpCgpaSsn_ = on; }
    bool GetUseSccpCgpaSsn() const { return useSccpCgpaSsn_; }

    void SetRequestUserInput(bool on) { requestUserInput_ = on; }
    bool GetRequestUserInput() const { return requestUserInput_; }

    void SetReportAsn1BerInterpreterError(bool on) { reportAsn1BerInterpreterError_ = on; }
    bool GetReportAsn1BerInterpreterError() const { return reportAsn1BerInterpreterError_; }

    // MTP3 test and maintenance filter: true means such messages are not decoded.
    void SetFilterState(bool filter);
    bool GetFilterState() const { return filterState_; }

    void SetSaveDecodingResultToFileOnly(bool on);
    bool GetSaveDecodingResultToFileOnly() const { return saveDecodingResultToFileOnly_; }

    void SetSuppressResultFileOutput(bool on);
    bool GetSuppressResultFileOutput() const { return suppressResultFileOutput_; }

    // QMAP auto-resolve.
    void SetQmapAutoResolve(bool on) { qmapAutoResolve_ = on; }
    bool GetQmapAutoResolve() const { return qmapAutoResolve_; }
    void SetQmapAutoResolveUiOid(std::string_view oid) { qmapUiOid_ = oid; }
    const std::string& GetQmapAutoResolveUiOid() const { return qmapUiOid_; }
    void SetQmapAutoResolveAcnOid(std::string_view oid) { qmapAcnOid_ = oid; }
    const std::string& GetQmapAutoResolveAcnOid() const { return qmapAcnOid_; }
    void setQmapAutoResolveQmapAsn1ModuleName(std::string_view name) { qmapModule_ = name; }
    const std::string& GetQmapAutoResolveQmapAsn1ModuleName() const { return qmapModule_; }
    void SetQmapAutoResolveMapAsn1ModuleName(std::string_view name) { qmapMapModule_ = name; }
    const std::string& GetQmapAutoResolveMapAsn1ModuleName() const { return qmapMapModule_; }
    // Appends the numeric value of every blank-separated word.
    void SetQmapAutoResolveCgpaSsn(std::string_view words);
    // True when the calling-party SSN of the current SCCP message is listed.
    bool GetQmapAutoResolveCgpaSsn();
    bool IsQmapAutoResolveCgpaSsn(int ssn) const;
    const std::vector<int>& GetQmapAutoResolveCgpaSsnList() const { return qmapCgpaSsns_; }
    // Start-up: auto-resolve off, strings and list empty.
    void ClearQmapAutoResolve();

    // Haldo MAP v3 extension-container auto-resolve.
    void SetAutoHaldoMapV3ExtConResolve(bool on) { haldoResolve_ = on; }
    bool GetAutoHaldoMapV3ExtConResolve() const { return haldoResolve_; }
    void SetAutoHaldoMapV3ExtConResolveExtConOid(std::string_view oid) { haldoExtConOid_ = oid; }
    const std::string& GetAutoHaldoMapV3ExtConResolveExtConOid() const { return haldoExtConOid_; }
    void SetAutoHaldoMapV3ExtConResolveAtiResTypeAcnOid(std::string_view oid) {
        haldoAtiAcnOid_ = oid;
    }
    const std::string& GetAutoHaldoMapV3ExtConResolveAtiResTypeAcnOid() const {
        return haldoAtiAcnOid_;
    }
    void SetAutoHaldoMapV3ExtConResolveAtiResTypeAsn1Module(std::string_view name) {
        haldoAtiModule_ = name;
    }
    const std::string& GetAutoHaldoMapV3ExtConResolveAtiResTypeAsn1Module() const {
        return haldoAtiModule_;
    }
    void ClearAutoHaldoMapV3ExtConResolve();

    void SetPrintCbDebug(bool on) { printCbDebug_ = on; }
    bool GetPrintCbDebug() const { return printCbDebug_; }

    void SetAsn1PerDebug(bool on) { asn1PerDebug_ = on; }
    bool GetAsn1PerDebug() const { return asn1PerDebug_; }

    // Both return the previous value.
    bool SetNativeMtpl3SpcLengthInSs7traceStatus(bool on);
    bool GetNativeMtpl3SpcLengthInSs7traceStatus() const { return nativeSpcLength_; }
    bool SetSs7trace24BitRoutingLabelStatus(bool on);
    bool GetSs7trace24BitRoutingLabelStatus() const { return ss7trace24BitLabel_; }

    // MTP2 type 1 or 2; anything else is taken as 1.
    void SetMtp2Type(int16_t type);
    int16_t GetMtp2Type();

    void SetRunPellavueMax(bool on) { runPellavueMax_ = on; }
    bool GetRunPellavueMax() const { return runPellavueMax_; }
    // 0 text, 1 rich text; anything else is taken as 0.
    void SetPellavueOutputFileFormat(int16_t format);
    int16_t GetPellavueOutputFileFormat() const { return pellavueOutputFormat_; }
    void SetRunDorvantMax(bool on) { runDorvantMax_ = on; }
    bool GetRunDorvantMax() const { return runDorvantMax_; }

    // SCCP user chosen for the current message (an SCCP user code).
    void Set_tmpSccpApp(int16_t user) { tmpSccpApp_ = user; }
    int16_t Get_tmpSccpApp() const { return tmpSccpApp_; }

    // Remembered choices of the unformatted-octets dialog.
    void SetDUOInputType(std::string_view v) { duoInputType_ = v; }
    const std::string& GetDUOInputType() const { return duoInputType_; }
    void SetDUOOctetFormat(std::string_view v) { duoOctetFormat_ = v; }
    const std::string& GetDUOOctetFormat() const { return duoOctetFormat_; }
    void SetDUOFirstOctetIs(std::string_view v) { duoFirstOctetIs_ = v; }
    const std::string& GetDUOFirstOctetIs() const { return duoFirstOctetIs_; }

    // ISUP and BICC table files (resolve them with ResolvePath before opening).
    void SaveIsupConfigFileName(std::string_view path) { isupConfigFile_ = path; }
    const std::string& GetIsupConfigFileName() const { return isupConfigFile_; }
    void SaveBiccConfigFileName(std::string_view path) { biccConfigFile_ = path; }
    const std::string& GetBiccConfigFileName() const { return biccConfigFile_; }

    // User settings: Options > "Save Settings On Exit" and the file named by
    // ":USER_SETTINGS_FILE " (empty by default).
    void SetSaveSettingsOnExit(bool on) { saveSettingsOnExit_ = on; }
    bool GetSaveSettingsOnExit() const { return saveSettingsOnExit_; }
    void SetSettingsFileName(std::string_view name) { settingsFileName_ = name; }
    const std::string& GetSettingsFileName() const { return settingsFileName_; }

    const OptionMenuMarks& GetOptionMenuMarks() const { return menuMarks_; }

    // SEND SIGNAL data words: after each decoded MTP3 message of the
    // test-system layout, its octets as data words of one or two octets.
    void SetSendSignalValid(bool on) { sendSignalValid_ = on; }
    bool GetSendSignalValid() const { return sendSignalValid_; }
    void SetSendSignalOctetsPerDataWord(int16_t octets) { sendSignalOctets_ = octets; }
    int16_t GetSendSignalOctetsPerDataWord() const { return sendSignalOctets_; }
    void SetSendSignalDataWordString(std::string text) { sendSignalWords_ = std::move(text); }
    const std::string& GetSendSignalDataWordString() const { return sendSignalWords_; }
    // The menu marks from the option and the octets per word.
    void UpdateSendSignalMenu();
    const SendSignalMenuMarks& GetSendSignalMenuMarks() const { return sendSignalMarks_; }

  private:
    bool defBssap_ = false;
    bool sccpCoRanap_ = false;
    bool si4Iup_ = false;
    int16_t bssType_ = 0;
    bool cdmaBssEnabled_ = false;
    bool interpretTcapAsn1_ = false;
    bool interpretAsn1Per_ = false;
    int16_t tcapType_ = 255;
    bool ituTcapDuiDecoding_ = false;
    bool doNotAskDuiAsn1_ = false;
    bool useSccpCgpaSsn_ = false;
    bool requestUserInput_ = true;
    bool reportAsn1BerInterpreterError_ = true;
    bool filterState_ = false;
    bool saveDecodingResultToFileOnly_ = false;
    bool suppressResultFileOutput_ = false;

    bool qmapAutoResolve_ = false;
    std::string qmapUiOid_;
    std::string qmapAcnOid_;
    std::string qmapModule_;
    std::string qmapMapModule_;
    std::vector<int> qmapCgpaSsns_;

    bool haldoResolve_ = false;
    std::string haldoExtConOid_;
    std::string haldoAtiAcnOid_;
    std::string haldoAtiModule_;

    bool printCbDebug_ = false;
    bool asn1PerDebug_ = false;
    bool nativeSpcLength_ = false;
    bool ss7trace24BitLabel_ = false;
    int16_t mtp2Type_ = 1;
    bool runPellavueMax_ = false;
    int16_t pellavueOutputFormat_ = 0;
    bool runDorvantMax_ = false;
    int16_t tmpSccpApp_ = 0;

    std::string duoInputType_;
    std::string duoOctetFormat_;
    std::string duoFirstOctetIs_;

    std::string isupConfigFile_ = "\\ICF\\ISUP\\ISUP.ICF";
    std::string biccConfigFile_ = "\\ICF\\BICC\\BICC.ICF";

    bool saveSettingsOnExit_ = false;
    std::string settingsFileName_;

    OptionMenuMarks menuMarks_;

    bool sendSignalValid_ = false;
    int16_t sendSignalOctets_ = 2;
    std::string sendSignalWords_;
    SendSignalMenuMarks sendSignalMarks_;
};

}  // namespace quorvan
