// What the dispatch hub, the raw-decode reader and the protocol services of
// the central object ask of the BSSAP family until its engines land: the
// BSSAP+ and BTAP entries, and the configurable decoder objects of scripts.
// The BSSAP entry and the BSSMAP engine are in bssap/Bssmap.h, the DTAP
// engine in bssap/Dtap.h.
#pragma once

#include <cstdint>
#include <string>

namespace quorvan {

class QuorvanDecoder;

// BSSAP+ message whose length octet is at index.
void DecodeBssapPlus(QuorvanDecoder& qd, std::int16_t index, const std::string& indent);
// BTAP message whose length octet is at index.
void DecodeBtap(QuorvanDecoder& qd, std::int16_t index, std::int16_t length,
                const std::string& indent);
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
