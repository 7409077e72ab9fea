// User interface for batch runs and tests: every box is recorded and answered
// with its default button; in batch runs the box text also goes to stderr.
#pragma once

#include <string>
#include <vector>

#include "platform/UserInterface.h"

namespace platform {

class HeadlessUi : public UserInterface {
public:
    explicit HeadlessUi(bool echoToStderr = false) : echoToStderr_(echoToStderr) {}

    BoxAnswer ShowMessage(const MessageBox& box) override;
    void ShowOutputText(std::string_view text) override;
    void LoadOutputFile(const std::string& path) override;

    // Records the request and starts nothing.
    bool StartProgram(const ProgramStart& request) override {
        started_.push_back(request);
        return false;
    }
    const std::vector<ProgramStart>& StartedPrograms() const { return started_; }

    const std::vector<MessageBox>& Boxes() const { return boxes_; }
    void ClearBoxes() { boxes_.clear(); }
    const std::string& OutputText() const { return outputText_; }

private:
    bool echoToStderr_;
    std::vector<MessageBox> boxes_;
    std::string outputText_;
    std::vector<ProgramStart> started_;
};

}  // namespace platform
