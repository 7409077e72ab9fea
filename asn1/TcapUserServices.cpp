#include "asn1/TcapUserServices.h"

namespace quorvan {
namespace {

TcapUserServices* installed = nullptr;

// The answers before the TCAP subsystem installs its services (and in a
// program without it): no module is chosen, no value is kept, every value
// asked for is empty and no component is interpreted.
class NoTcapUserServices final : public TcapUserServices {
  public:
    void SelectTcapUserModuleFile(Asn1Host&, std::string_view, CASN1&, std::string_view,
                                  std::string_view, std::string_view, std::string_view) override {}
    void SaveTcapValue(std::string_view, std::string_view) override {}
    std::string GetTcapValue(std::string_view, std::string_view, std::string_view) override {
        return {};
    }
    void InterpretTcapUserComponent(CTagData&, CASN1&) override {}
    std::string Get_ExtensionContainerModuleFile(std::string_view) override { return {}; }
    void SaveSsProtocolSLRDLRAsOtidDtid(std::string_view) override {}
};

}  // namespace

TcapUserServices& TcapUser() {
    static NoTcapUserServices none;
    return installed != nullptr ? *installed : none;
}

void SetTcapUserServices(TcapUserServices* services) {
    installed = services;
}

}  // namespace quorvan
