// Starts the dorvant program on a virtual X display and checks the pictures
// it takes of its own window: at start-up with the manual in the output
// pane, and after its settings file decoded a binary record file. The
// pictures stay in the build folder (screenshots/). Skipped when Xvfb or
// the program is not there.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/ui/MainWindow.h"
#include "tests/framework/ui/UiTestSupport.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Runs dorvant in the program folder until it has saved its picture.
QImage Shoot(const uitest::VirtualDisplay& display, const fs::path& home, const fs::path& shot) {
    QProcess dorvant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display.Display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    env.insert("DORVANT_HOME", QString::fromStdString(home.string()));
    env.insert("QUORVAN_SCREENSHOT", QString::fromStdString(shot.string()));
    dorvant.setProcessEnvironment(env);
    dorvant.start(
        QString::fromStdString((fs::path(QUORVAN_PROGRAM_DIR) / "Dorvant" / "dorvant").string()),
        {});
    EXPECT_TRUE(dorvant.waitForStarted(5000));
    if (!dorvant.waitForFinished(60000)) {
        dorvant.kill();
        dorvant.waitForFinished(2000);
        ADD_FAILURE() << "dorvant did not end after its screenshot";
        return {};
    }
    EXPECT_EQ(dorvant.exitCode(), 0) << dorvant.readAllStandardError().toStdString();
    const fs::path kept = fs::path(QUORVAN_PROGRAM_DIR).parent_path() / "screenshots";
    fs::create_directories(kept);
    std::error_code ec;
    fs::copy_file(shot, kept / shot.filename(), fs::copy_options::overwrite_existing, ec);
    return QImage(QString::fromStdString(shot.string()));
}

TEST(DorvantScreenshot, WindowWithTheManualAndAfterDecodingAFile) {
    const fs::path program = fs::path(QUORVAN_PROGRAM_DIR) / "Dorvant" / "dorvant";
    if (!fs::exists(program)) GTEST_SKIP() << "dorvant is not built";
    uitest::VirtualDisplay display;
    if (!display.Start(140)) GTEST_SKIP() << "Xvfb cannot be started";

    uitest::ProgramHome home("dorvant-screenshot");
    const QImage manual = Shoot(display, home.Path(), home.Path() / "dorvant-start.png");
    ASSERT_FALSE(manual.isNull());
    EXPECT_GE(manual.width(), quorvan::ui::Twips(10590));
    EXPECT_GE(manual.height(), quorvan::ui::Twips(7650) - 40);
    // Menu bar and toolbar at the top, the manual in the pane below.
    EXPECT_GT(uitest::DarkPixels(manual, 0, 60), 200);
    EXPECT_GT(uitest::DarkPixels(manual, 90, manual.height() - 30), 2000);
    EXPECT_TRUE(fs::exists(home.Path() / "README" / "DORVANT_Readme.txt"));

    // The settings file decodes two records of a binary file at start-up.
    Write(home.Path() / "ASN1" / "TT" / "Rec.asn1.txt",
          "Rec DEFINITIONS ::=\nBEGIN\n"
          "Rec ::= SEQUENCE { a [0] IMPLICIT INTEGER, b [1] IMPLICIT OCTET STRING }\nEND\n");
    const unsigned char records[] = {0x30, 0x07, 0x80, 0x01, 0x05, 0x81, 0x02, 0x41,
                                     0x42, 0x30, 0x05, 0x80, 0x01, 0xFF, 0x81, 0x00};
    Write(home.Path() / "records.bin",
          std::string(reinterpret_cast<const char*>(records), sizeof records));
    Write(home.Path() / "DORVANT" / "DORVANT.ICF",
          ":INPUT_FORMAT_BINARY\r\n:BLOCK_LENGTH_UNKNOWN\r\n:INTERPRET_ASN1_ON\r\n"
          ":PRINT_RAW_ASN1_ON\r\n:SAVE_SETTINGS_ON_EXIT_OFF\r\n"
          ":DECODE_ASN1_BER RESET\r\n:DECODE_ASN1_BER INPUT_BIN\r\n"
          ":DECODE_ASN1_BER BLOCK_SIZE_UNKNOWN\r\n:DECODE_ASN1_BER ASN1_MODULE Rec.asn1.txt\r\n"
          ":DECODE_ASN1_BER INTERPRET_ASN1_ON\r\n:DECODE_ASN1_BER PRINT_RAW_ASN1_ON\r\n"
          ":DECODE_ASN1_BER INPUT_FILE records.bin\r\n:DECODE_ASN1_BER START_DECODING\r\n");
    const QImage decoded = Shoot(display, home.Path(), home.Path() / "dorvant-decoded.png");
    ASSERT_FALSE(decoded.isNull());
    EXPECT_GT(uitest::DarkPixels(decoded, 90, decoded.height() - 30), 1000);
    EXPECT_NE(decoded, manual);
}

}  // namespace
