// Print targets: the output of the run, the ASN.1 BER and PER print objects,
// and the print array.
#include <cstring>
#include <filesystem>
#include <system_error>

#include "framework/DecodeContext.h"
#include "framework/OptionSet.h"
#include "framework/OutputPrinter.h"
#include "platform/ProgramFolder.h"
#include "platform/UserInterface.h"

namespace quorvan {

void OutputPrinter::Emit(std::string_view line) {
    switch (CurrentTarget()) {
        case 0:
            WriteTarget0(line);
            break;
        case 1:
            if (berActive_ && currentBer_ != nullptr) {
                currentBer_->SaveInterpretedDecodedValue(line, 0);
            }
            break;
        case 2:
            if (printToPer_ == -1 && currentPer_ != nullptr) {
                currentPer_->SaveNewPrint(std::string(line));
            }
            break;
        default:
            break;
    }
}

void OutputPrinter::WriteTarget0(std::string_view line) {
    if (quiet_) return;
    // The output file (lines are dropped while it is not open) or the
    // installed sink's writer; a sink without one takes the line itself.
    if (lineWriter_ != nullptr) {
        // Copied into the writer's block with its line end in one step.
        if (char* const room = lineWriter_->LineRoom(line.size())) {
            if (!line.empty()) std::memcpy(room, line.data(), line.size());
            lineWriter_->EndLine(line.size());
        } else {
            lineWriter_->WriteLine(line);
        }
    } else {
        externalSink_->WriteLine(line);
    }
}

void OutputPrinter::SetOutputToFile(int on) {
    if (program_ != nullptr) {
        program_->SetOutputToFile(on);
        return;
    }
    if (on == -1) {
        if (externalSink_ != nullptr) return;
        const std::filesystem::path folder = platform::ProgramFolder() / "TEMP";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        outputFile_.Open(folder / "OUTPUT.TXT");
        if (pane_ != nullptr) pane_->ShowOutputText("\r\nProcessing ...\r\n\r\nPlease wait ...");
    } else if (on == 0) {
        if (externalSink_ != nullptr) {
            externalSink_->Flush();
            return;
        }
        const std::filesystem::path path = outputFile_.IsOpen()
                                               ? outputFile_.Path()
                                               : platform::ProgramFolder() / "TEMP" / "OUTPUT.TXT";
        outputFile_.Close();
        if (pane_ == nullptr) return;
        if (Ctx().Options().GetSaveDecodingResultToFileOnly()) {
            pane_->ShowOutputText("\r\nDecoding result saved in temporary file " + path.string());
        } else {
            pane_->LoadOutputFile(path.string());
            std::error_code ec;
            std::filesystem::remove(path, ec);
        }
        if (SuppressOutput()) pane_->ShowOutputText("\r\nDecoding result output is suppressed.");
    }
}

void OutputPrinter::PushTarget(std::int16_t target, BerPrintObject* ber) {
    ++queueIndex_;
    if (queueIndex_ >= static_cast<int>(printQueue_.size())) {
        printQueue_.resize(printQueue_.size() + 5, 0);
        berQueue_.resize(berQueue_.size() + 5, nullptr);
    }
    printQueue_[static_cast<std::size_t>(queueIndex_)] = target;
    berQueue_[static_cast<std::size_t>(queueIndex_)] = ber;
    currentTarget_ = target;
}

void OutputPrinter::PopTarget() {
    --queueIndex_;
    if (queueIndex_ < 0) {
        platform::MessageBox box;
        box.text = "Error : 'intPrintQueueArrayIndex' is less than zero";
        box.buttons = platform::BoxButtons::Ok;
        box.defaultAnswer = platform::BoxAnswer::Ok;
        Ctx().Reports().ShowMessage(box);
        queueIndex_ = 0;
    }
    currentTarget_ = printQueue_[static_cast<std::size_t>(queueIndex_)];
}

void OutputPrinter::SetPrintToAsn1(BerPrintObject* tagList, int on) {
    if (on == -1) {
        currentBer_ = tagList;
        berActive_ = true;
        PushTarget(1, tagList);
    } else if (on == 0) {
        PopTarget();
        currentBer_ = nullptr;
        berActive_ = false;
        if (CurrentTarget() == 1) {
            currentBer_ = berQueue_[static_cast<std::size_t>(queueIndex_)];
            berActive_ = true;
        }
    }
}

std::string OutputPrinter::GetAsn1TagContents(const std::string& label, std::int16_t& dir,
                                              std::int16_t& labelType) {
    BerPrintObject* const list = ActiveBerObject();
    return list != nullptr ? list->GetAsn1TagContents(label, dir, labelType) : std::string();
}
std::string OutputPrinter::GetAsn1TagValueLabel(const std::string& label, std::int16_t& dir) {
    BerPrintObject* const list = ActiveBerObject();
    return list != nullptr ? list->Get_TagValueLabel(label, dir) : std::string();
}
std::string OutputPrinter::GetAsn1EnclosingTagData(std::int16_t dataType, std::int16_t enclLevel,
                                                   std::int16_t& step, std::int16_t& dir) {
    BerPrintObject* const list = ActiveBerObject();
    return list != nullptr ? list->GetAsn1EnclosingTagData(dataType, enclLevel, step, dir)
                           : std::string();
}
std::string OutputPrinter::GetAsn1ListSearch(std::int16_t dataType, const std::string& labels) {
    BerPrintObject* const list = ActiveBerObject();
    return list != nullptr ? list->GetAsn1ListSearch(dataType, labels) : std::string();
}
std::string OutputPrinter::GetAsn1SavedParaData(std::int16_t paraNumber, std::int16_t dataType) {
    BerPrintObject* const list = ActiveBerObject();
    return list != nullptr ? list->GetAsn1SavedParaData(paraNumber, dataType) : std::string();
}
bool OutputPrinter::Asn1BerTagExists(const std::string& label, std::int16_t& dir) {
    BerPrintObject* const list = ActiveBerObject();
    return list != nullptr && list->Asn1BerTagExists(label, dir);
}

PerPrintObject* OutputPrinter::SetPrintToAsn1Per(int& state, PerPrintObject* perObject) {
    PerPrintObject* const previousObject = currentPer_;
    const std::int16_t previousFlag = printToPer_;
    const int newState = state;
    printToPer_ = static_cast<std::int16_t>(newState);
    currentPer_ = perObject;
    state = previousFlag;
    if (newState == -1) {
        PushTarget(2, nullptr);
    } else if (newState == 0) {
        PopTarget();
        if (CurrentTarget() == 2) printToPer_ = previousFlag;
    }
    return previousObject;
}

void OutputPrinter::SetAsn1PerPrintObjectState(int state, PerPrintObject* perObject) {
    if (state == -1) {
        secondPer_ = perObject;
        secondPerActive_ = -1;
    } else {
        secondPerActive_ = 0;
    }
}

PerPrintObject* OutputPrinter::GetAsn1PerPrintObjectState(int& state) const {
    state = secondPerActive_;
    return secondPer_;
}

std::string OutputPrinter::GetAsn1PerConstructorLabel() const {
    return secondPerActive_ == -1 && secondPer_ != nullptr
               ? secondPer_->GetCurrentTagContructorLabel()
               : std::string();
}
std::string OutputPrinter::GetAsn1PerTagChoiceValue(const std::string& label,
                                                    std::int16_t dir) const {
    return secondPerActive_ == -1 && secondPer_ != nullptr
               ? secondPer_->GetTagContentsForTagLabel(label, dir, -1)
               : std::string();
}
std::string OutputPrinter::GetAsn1PerTagContentsForTagLabel(const std::string& label,
                                                            std::int16_t dir) const {
    return secondPer_ != nullptr && secondPerActive_ == -1
               ? secondPer_->GetTagContentsForTagLabel(label, dir, 0)
               : std::string();
}

void OutputPrinter::SetPrintToArray(int on) {
    if (on == -1) {
        if (!printArrayActive_) {
            printArrayActive_ = true;
            printArray_.assign(50, std::string());
            printArrayCount_ = 0;
        } else if (printArrayCount_ >= static_cast<int>(printArray_.size())) {
            printArray_.resize(printArray_.size() + 10);
        }
    } else if (on == 0) {
        printArrayActive_ = false;
    }
}

std::string OutputPrinter::GetPrintArrayString(int index) const {
    if (index < 0 || index >= static_cast<int>(printArray_.size())) return {};
    return printArray_[static_cast<std::size_t>(index)];
}

std::string OutputPrinter::Get_SpaceString(int level) const {
    if (!Get_ASN1Formatting() || level <= 0) return {};
    return std::string(static_cast<std::size_t>(level) * 2, ' ');
}

}  // namespace quorvan
