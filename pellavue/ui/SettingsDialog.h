// The "Options" dialog: output format of saved documents and the three
// on/off options. The controls show the settings object of the main window;
// a change acts at once, OK writes the settings file.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QToolButton>

#include "pellavue/Settings.h"

namespace pellavue::ui {

class SettingsDialog : public QDialog {
    Q_OBJECT
  public:
    SettingsDialog(ViewerSettings& settings, QWidget* parent);

    // Shows the settings as they are now.
    void Refresh();
    QCheckBox* FilterTestMessagesBox() const { return filter_; }
    QCheckBox* ExternalChartBox() const { return external_; }
    QCheckBox* AdditionalInformationBox() const { return additional_; }
    QToolButton* HtmlButton() const { return html_; }
    QToolButton* RtfButton() const { return rtf_; }
    // OK: writes the settings file and hides the dialog.
    void Confirm();

  signals:
    // The settings were read again from the file (the close box).
    void reloaded();

  protected:
    // The close box discards unconfirmed changes: the settings go back to
    // the defaults and the file's values.
    void closeEvent(QCloseEvent* event) override;

  private:
    void ChooseFormat(const char* format);

    ViewerSettings& settings_;
    QToolButton* html_;
    QToolButton* rtf_;
    QLabel* htmlLabel_;
    QLabel* rtfLabel_;
    QCheckBox* filter_;
    QCheckBox* external_;
    QCheckBox* additional_;
};

}  // namespace pellavue::ui
