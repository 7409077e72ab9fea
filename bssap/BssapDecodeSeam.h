// What the dispatch hub, the raw-decode reader and the protocol services of
// the central object ask of the BSSAP family until its engines land: the
// DTAP, BSSAP+ and BTAP entries, and the configurable decoder objects of
// scripts. The BSSAP entry and the BSSMAP engine are in bssap/Bssmap.h.
#pragma once

#include <cstdint>
#include <string>

namespace quorvan {

class QuorvanDecoder;

// DTAP layer-3 message.
void DecodeDtap(QuorvanDecoder& qd, std::int16_t index, std::int16_t length,
                const std::string& indent, std::int16_t flag, const std::string& callerWord);
// DTAP message after its DLCI octet at index.
void DecodeDtapFromDlci(QuorvanDecoder& qd, std::int16_t index, std::int16_t length,
                        const std::string& indent);
// BSSAP+ message whose length octet is at index.
void DecodeBssapPlus(QuorvanDecoder& qd, std::int16_t index, const std::string& indent);
// BTAP message whose length octet is at index.
void DecodeBtap(QuorvanDecoder& qd, std::int16_t index, std::int16_t length,
                const std::string& indent);
// One DTAP information element whose IEI octet is at index.
void DecodeDtapIei(QuorvanDecoder& qd, std::int16_t index, const std::string& indent,
                   const std::string& protocolWord);

// BSSMAP decoder with a table file of its own, loaded and called by scripts.
class CBssmap {
  public:
    explicit CBssmap(QuorvanDecoder& qd) : qd_(qd) {}
    // Sets the table file and reads it unless the same file is loaded;
    // returns the loaded flag.
    bool LoadConfig(const std::string& fileName);
    void Decode_BSSMAP(std::int16_t messageType, std::int16_t index, std::int16_t length,
                       const std::string& indent);

  private:
    [[maybe_unused]] QuorvanDecoder& qd_;
    std::string fileName_;
    bool loaded_ = false;
};

// DTAP decoder with a table file of its own, loaded and called by scripts.
class CDtap {
  public:
    explicit CDtap(QuorvanDecoder& qd) : qd_(qd) {}
    bool LoadConfig(const std::string& fileName);
    void Decode_DTAP(std::int16_t protocolDiscriminator, std::int16_t messageType,
                     std::int16_t index, std::int16_t length, const std::string& indent);

  private:
    [[maybe_unused]] QuorvanDecoder& qd_;
    std::string fileName_;
    bool loaded_ = false;
};

}  // namespace quorvan
