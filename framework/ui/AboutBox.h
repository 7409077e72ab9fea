// Help > About: the program's name, last-update date and description, and a
// button that starts the system-information tool.
#pragma once

#include <QDialog>
#include <QLabel>
#include <string>

namespace quorvan {
class QuorvanDecoder;
}

namespace quorvan::ui {

// The texts that tell the two decoder programs' boxes apart.
struct AboutTexts {
    const char* title = "Quorvan";  // the caption is "About " and the title
    const char* name = "Quorvan Decoder";
    const char* description = "Decoder for MTP3, SCCP and TCAP user protocols.";
};

class AboutBox : public QDialog {
    Q_OBJECT
  public:
    // sysInfoTool: the program the "System Info..." button starts (empty:
    // none is installed).
    AboutBox(QuorvanDecoder& qd, std::string sysInfoTool, QWidget* parent = nullptr,
             const AboutTexts& texts = {});

    // Starts the tool, or tells that none is available.
    void StartSysInfo();

  private:
    QuorvanDecoder& qd_;
    std::string sysInfoTool_;
};

}  // namespace quorvan::ui
