#include "platform/HeadlessUi.h"

#include <fstream>
#include <iterator>

namespace platform {

BoxAnswer HeadlessUi::ShowMessage(const MessageBox& box) {
    boxes_.push_back(box);
    return box.defaultAnswer;
}

void HeadlessUi::ShowOutputText(std::string_view text) {
    outputText_.assign(text);
}

void HeadlessUi::LoadOutputFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    outputText_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace platform
