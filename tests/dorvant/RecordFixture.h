// A Dorvant central object with the record decoders installed, two small
// modules in its program folder, and runs set up by ":DECODE_ASN1_BER"
// lines.
#pragma once

#include <string>
#include <vector>

#include "dorvant/DecodeAsn1BerCommand.h"
#include "dorvant/DravelRecords.h"
#include "tests/dorvant/DorvantFixture.h"

namespace dorvanttest {

inline std::string Octets(const std::string& hex) {
    std::string bytes;
    for (std::size_t k = 0; k + 1 < hex.size(); k += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(k, 2), nullptr, 16)));
    return bytes;
}

inline std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Two records: Rec { a 5, b "AB" } and Rec { a -1, b "" }.
inline const std::string kRecord1 = "3007800105810241 42";
inline const std::string kRecord2 = "300580 01FF8100";

inline std::string Hex(std::string text) {
    std::erase(text, ' ');
    return text;
}

class RecordDecoding : public DorvantTest {
  protected:
    RecordDecoding() {
        quorvan::RegisterDravelRecordReaders();
        Write(scratch.folder / "ASN1" / "TT" / "Rec.asn1.txt",
              "Rec DEFINITIONS ::=\nBEGIN\n"
              "Rec ::= SEQUENCE { a [0] IMPLICIT INTEGER, b [1] IMPLICIT OCTET STRING }\nEND\n");
        Write(scratch.folder / "ASN1" / "TT" / "Auto.asn1.txt",
              "Auto DEFINITIONS AUTOMATIC TAGS ::=\nBEGIN\n"
              "Records ::= CHOICE { record Rec }\n"
              "Rec ::= SEQUENCE { a INTEGER, b OCTET STRING }\nEND\n");
    }
    ~RecordDecoding() override { quorvan::SetDravelRecordDecoders(nullptr); }

    // Decodes the file with the settings' lines; the output of that run.
    std::string Decode(const std::string& name, const std::string& contents,
                       std::initializer_list<std::string> settings) {
        Write(scratch.folder / name, contents);
        Command(":DECODE_ASN1_BER RESET");
        for (const std::string& s : settings) Command(":DECODE_ASN1_BER " + s);
        Command(":DECODE_ASN1_BER INPUT_FILE " + name);
        Command(":DECODE_ASN1_BER START_DECODING");
        return ui.OutputText();
    }
    void Command(const std::string& line) {
        const std::size_t blank1 = line.find(' ');
        const std::size_t blank2 = line.find(' ', blank1 + 1);
        const std::string word = line.substr(blank1 + 1, blank2 - blank1 - 1);
        const std::string argument = blank2 == std::string::npos ? "" : line.substr(blank2 + 1);
        quorvan::ParseDecodeAsn1BerCommand(qd, line.substr(0, blank1), word, argument);
    }
};

}  // namespace dorvanttest
