// The user interface of tests: every box, dialog and program start is
// recorded for the test to look at, and every box takes its unattended
// answer when it has one, else its default answer.
// Batch runs use BatchUi, which keeps nothing.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/UserInterface.h"

namespace platform {

class HeadlessUi : public UserInterface {
  public:
    BoxAnswer ShowMessage(const MessageBox& box) override;
    void ShowOutputText(std::string_view text) override;
    void LoadOutputFile(const std::string& path) override;

    // Records the request and starts nothing.
    bool StartProgram(const ProgramStart& request) override {
        started_.push_back(request);
        return false;
    }
    const std::vector<ProgramStart>& StartedPrograms() const { return started_; }

    // File dialogs are recorded; they answer the queued names in order, then
    // nothing (as if cancelled).
    std::optional<std::string> AskOpenFileName(const FileDialogRequest& request) override {
        return NextFileAnswer(request);
    }
    std::optional<std::string> AskSaveFileName(const FileDialogRequest& request) override {
        return NextFileAnswer(request);
    }
    void QueueFileAnswer(std::string path) { fileAnswers_.push_back(std::move(path)); }
    const std::vector<FileDialogRequest>& FileDialogs() const { return fileDialogs_; }

    // Records the file or address and opens nothing.
    bool OpenWithDefaultApplication(const std::string& pathOrAddress) override {
        opened_.push_back(pathOrAddress);
        return false;
    }
    const std::vector<std::string>& OpenedDocuments() const { return opened_; }

    // List choices are recorded; they take the queued answers in order
    // (nothing: cancelled), then the preselected item.
    std::optional<std::string> AskListChoice(const ListChoiceRequest& request) override {
        listChoices_.push_back(request);
        if (listAnswers_.empty()) return UserInterface::AskListChoice(request);
        std::optional<std::string> answer = std::move(listAnswers_.front());
        listAnswers_.pop_front();
        return answer;
    }
    void QueueListAnswer(std::optional<std::string> answer) {
        listAnswers_.push_back(std::move(answer));
    }
    const std::vector<ListChoiceRequest>& ListChoices() const { return listChoices_; }

    // IS-41 module dialogs are recorded; they take the queued answers in
    // order, then Cancel.
    std::optional<std::string> AskIs41Asn1Module(const Is41ModuleRequest& request) override {
        is41Requests_.push_back(request);
        if (is41Answers_.empty()) return std::nullopt;
        std::optional<std::string> answer = std::move(is41Answers_.front());
        is41Answers_.pop_front();
        return answer;
    }
    void QueueIs41Answer(std::optional<std::string> answer) {
        is41Answers_.push_back(std::move(answer));
    }
    const std::vector<Is41ModuleRequest>& Is41Requests() const { return is41Requests_; }

    const std::vector<MessageBox>& Boxes() const { return boxes_; }
    // Drops the recorded boxes and list choices.
    void ClearBoxes() {
        boxes_.clear();
        listChoices_.clear();
    }
    const std::string& OutputText() const { return outputText_; }

  private:
    std::optional<std::string> NextFileAnswer(const FileDialogRequest& request) {
        fileDialogs_.push_back(request);
        if (fileAnswers_.empty()) return std::nullopt;
        std::string answer = std::move(fileAnswers_.front());
        fileAnswers_.pop_front();
        return answer;
    }

    std::vector<ListChoiceRequest> listChoices_;
    std::deque<std::optional<std::string>> listAnswers_;
    std::vector<Is41ModuleRequest> is41Requests_;
    std::deque<std::optional<std::string>> is41Answers_;
    std::vector<FileDialogRequest> fileDialogs_;
    std::deque<std::string> fileAnswers_;
    std::vector<std::string> opened_;
    std::vector<MessageBox> boxes_;
    std::string outputText_;
    std::vector<ProgramStart> started_;
};

}  // namespace platform
