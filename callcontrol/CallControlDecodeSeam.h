// What the dispatch hub and the protocol services of the central object ask
// of call-control signalling: the ISUP/BICC engine, AAL2 signalling, DSS1,
// LAPD, the UK interconnect user part and the embedded parameter runs.
#pragma once

#include <cstdint>
#include <string>

namespace quorvan {

class QuorvanDecoder;

// Decodes an ISUP or BICC message with the protocol's table file. With
// circuitCodeFlag 0 the circuit code follows index; with -1 the message type
// stands at index itself. The result is not used by the callers.
std::int16_t DecodeCallControlMessage(QuorvanDecoder& qd, std::int16_t index,
                                      const std::string& tableFile, const std::string& protocolWord,
                                      std::int16_t loaderFlag, std::int16_t circuitCodeFlag);

// AAL2 signalling message from index + 1 to lastOctet.
void DecodeAal2Message(QuorvanDecoder& qd, std::int16_t index, std::int16_t lastOctet);

// DSS1 (Q.931) message of length octets from index.
void DecodeDss1Message(QuorvanDecoder& qd, std::int16_t index, std::int16_t length,
                       const std::string& name);

// LAPD frame of length octets from index; hands I and UI information fields
// back to the hub as data type 1030.
void DecodeLapd(QuorvanDecoder& qd, std::int16_t index, std::int16_t length);

// A run of ISUP-coded parameters whose length octet is at index.
void DecodeEmbeddedIsupParameters(QuorvanDecoder& qd, std::int16_t index, const std::string& indent,
                                  bool flag, bool& printNameAndLength);

// A run of Q.931 information elements whose length octet is at index.
void DecodeEmbeddedDss1Ies(QuorvanDecoder& qd, std::int16_t index, const std::string& indent,
                           bool& printFlag);

// A UK interconnect user part message of length octets from index.
void DecodeIupMessage(QuorvanDecoder& qd, std::int16_t index, std::int16_t length,
                      const std::string& indent, bool& printCircuit);

// One field line per octet: "Octet-1" ... with the octet's bit map and hex
// value, marking the octets read; nothing for a length of 0 or less.
void PrintParameterOctets(QuorvanDecoder& qd, std::int16_t index, std::int16_t length,
                          const std::string& indent);

}  // namespace quorvan
