#include "framework/OptionSet.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "framework/DecodeContext.h"
#include "framework/MessageContext.h"
#include "framework/SubsystemSeams.h"

namespace quorvan {

namespace {

constexpr std::array<std::string_view, 4> kMtpTypeNames = {"ANSI", "ITU", "MPT-China", "TTC-Japan"};

// Leading integer of a word, as the configuration files write numbers; 0 when
// the word does not begin with one.
int WordValue(std::string_view word) {
    int value = 0;
    const char* first = word.data();
    if (!word.empty() && word.front() == '+') ++first;
    std::from_chars(first, word.data() + word.size(), value);
    return value;
}

}  // namespace

void OptionSet::SetMTPTypeByName(std::string_view name) {
    int16_t standard = 1;
    for (std::size_t i = 0; i < kMtpTypeNames.size(); ++i) {
        if (name == kMtpTypeNames[i]) standard = static_cast<int16_t>(i + 1);
    }
    Seams().printout->SetMtp3Standard(Ctx(), standard);
}

std::string OptionSet::Get_MTPTypeName() const {
    const int standard = Ctx().Message().GetMtp3Standard();
    if (standard >= 1 && standard <= 4) return std::string(kMtpTypeNames[standard - 1]);
    return "Unknown";
}

void OptionSet::SetSccpCoDefault(std::string_view word) {
    defBssap_ = word == "BSSAP";
    sccpCoRanap_ = word == "RANAP";
}

std::string OptionSet::GetSccpCoDefault() const {
    if (defBssap_) return "BSSAP";
    if (sccpCoRanap_) return "RANAP";
    return "None";
}

int16_t OptionSet::Get_SccpCoDefaultProtocol() const {
    if (defBssap_) return 1;
    if (sccpCoRanap_) return 2;
    return 0;
}

void OptionSet::SetCdmaBss(bool cdma) {
    if (!cdmaBssEnabled_) return;
    Seams().bssap->ResetBssmapTables(Ctx());
    Seams().bssap->ResetDtapTables(Ctx());
    bssType_ = cdma ? 1 : 0;
    Seams().transport->ApplyCdmaBssapSsn(Ctx(), static_cast<int16_t>(cdma ? -1 : 0));
}

void OptionSet::SetFilterState(bool filter) {
    filterState_ = filter;
    menuMarks_.decodeMtp3TstAndMntMsg = !filter;
}

void OptionSet::SetSaveDecodingResultToFileOnly(bool on) {
    saveDecodingResultToFileOnly_ = on;
    menuMarks_.saveResultToFile = on;
}

void OptionSet::SetSuppressResultFileOutput(bool on) {
    suppressResultFileOutput_ = on;
    menuMarks_.suppressResultFileOutput = on;
}

void OptionSet::SetQmapAutoResolveCgpaSsn(std::string_view words) {
    std::size_t pos = 0;
    while (pos < words.size()) {
        const std::size_t start = words.find_first_not_of(' ', pos);
        if (start == std::string_view::npos) break;
        std::size_t end = words.find(' ', start);
        if (end == std::string_view::npos) end = words.size();
        qmapCgpaSsns_.push_back(WordValue(words.substr(start, end - start)));
        pos = end;
    }
}

bool OptionSet::GetQmapAutoResolveCgpaSsn() {
    return IsQmapAutoResolveCgpaSsn(Ctx().Message().GetSccpCgpaSsn());
}

bool OptionSet::IsQmapAutoResolveCgpaSsn(int ssn) const {
    return std::find(qmapCgpaSsns_.begin(), qmapCgpaSsns_.end(), ssn) != qmapCgpaSsns_.end();
}

void OptionSet::ClearQmapAutoResolve() {
    qmapAutoResolve_ = false;
    qmapUiOid_.clear();
    qmapAcnOid_.clear();
    qmapModule_.clear();
    qmapMapModule_.clear();
    qmapCgpaSsns_.clear();
}

void OptionSet::ClearAutoHaldoMapV3ExtConResolve() {
    haldoResolve_ = false;
    haldoExtConOid_.clear();
    haldoAtiAcnOid_.clear();
    haldoAtiModule_.clear();
}

bool OptionSet::SetNativeMtpl3SpcLengthInSs7traceStatus(bool on) {
    const bool previous = nativeSpcLength_;
    nativeSpcLength_ = on;
    menuMarks_.nativeMtpl3SpcLengthInSs7trace = on;
    return previous;
}

bool OptionSet::SetSs7trace24BitRoutingLabelStatus(bool on) {
    const bool previous = ss7trace24BitLabel_;
    ss7trace24BitLabel_ = on;
    return previous;
}

void OptionSet::SetMtp2Type(int16_t type) {
    mtp2Type_ = (type == 1 || type == 2) ? type : 1;
}

int16_t OptionSet::GetMtp2Type() {
    if (mtp2Type_ != 1 && mtp2Type_ != 2) mtp2Type_ = 1;
    return mtp2Type_;
}

void OptionSet::SetPellavueOutputFileFormat(int16_t format) {
    pellavueOutputFormat_ = format == 1 ? 1 : 0;
}

void OptionSet::UpdateSendSignalMenu() {
    sendSignalMarks_.createChecked = sendSignalValid_;
    sendSignalMarks_.octetsEnabled = sendSignalValid_;
    sendSignalMarks_.oneChecked = sendSignalOctets_ == 1;
    sendSignalMarks_.twoChecked = sendSignalOctets_ != 1;
}

}  // namespace quorvan
