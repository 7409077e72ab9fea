// Generated binary BER files of charging-style records for the benchmarks:
// each record has 15 tags besides its end-of-contents pairs, nests to depth
// 4 and mixes definite and indefinite lengths.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace berbench {

inline void AppendRecord(std::string& out, uint32_t i) {
    const auto b = [&out](std::initializer_list<int> octets) {
        for (const int o : octets) out += static_cast<char>(o);
    };
    const auto v = [i](int shift) { return static_cast<int>((i >> shift) & 0xFF); };
    b({0xA0, 0x80});                                                  // record, indefinite
    b({0x80, 0x01, 0x13});                                            // record type
    b({0x81, 0x08, 0x62, 0x02, 0x10, 0x32, 0x54, 0x76, v(8), v(0)});  // served IMSI
    b({0x82, 0x06, 0x91, 0x64, 0x07, 0x12, v(8), v(0)});              // served MSISDN
    b({0xA3, 0x10});                                                  // addresses
    b({0x30, 0x06, 0x80, 0x04, 0x0A, 0x00, v(8), v(0)});
    b({0x30, 0x06, 0x80, 0x04, 0x0A, 0x01, v(8), v(0)});
    b({0x84, 0x04, v(24), v(16), v(8), v(0)});  // charging id
    b({0xA5, 0x80, 0x30, 0x80, 0x81, 0x01, 0x01, 0x82, 0x04, 0x00, 0x00, v(8), v(0), 0x00, 0x00,
       0x00, 0x00});                                                        // volumes, indefinite
    b({0x86, 0x09, 0x26, 0x12, 0x13, 0x19, 0x30, 0x00, 0x2B, 0x00, 0x00});  // time stamp
    b({0x87, 0x02, v(8), v(0)});                                            // duration
    b({0x00, 0x00});
}

// The AUTOMATIC TAGS module of the records: the first definition takes one
// record.
inline const char* RecordModule() {
    return "Records DEFINITIONS AUTOMATIC TAGS ::=\n"
           "BEGIN\n"
           "Records ::= CHOICE { record Record }\n"
           "Record ::= SEQUENCE { recordType INTEGER, servedIMSI OCTET STRING,\n"
           "  servedMSISDN OCTET STRING, addresses SEQUENCE OF Address,\n"
           "  chargingID INTEGER, volumes SEQUENCE OF Volume, recordOpeningTime TimeStamp,\n"
           "  duration INTEGER }\n"
           "Address ::= SEQUENCE { ipv4 OCTET STRING }\n"
           "Volume ::= SEQUENCE { qos INTEGER OPTIONAL, uplink INTEGER, downlink INTEGER }\n"
           "TimeStamp ::= OCTET STRING\n"
           "END\n";
}

// Writes `records` records to the file, a block at a time.
inline void WriteRecordFile(const std::string& path, uint32_t records) {
    std::ofstream out(path, std::ios::binary);
    std::string block;
    for (uint32_t i = 0; i < records; ++i) {
        AppendRecord(block, i);
        if (block.size() > (1 << 20)) {
            out << block;
            block.clear();
        }
    }
    out << block;
}

}  // namespace berbench
