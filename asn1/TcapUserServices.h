// What the BER interpretation asks of the TCAP route: saved TCAP values,
// operation and error names, the module of a TCAP user's value, a component
// parameter interpreted with the TCAP user's modules, the extension-container
// module table and the SS transaction identifiers. The TCAP subsystem installs
// its services at start-up; until then they answer nothing.
#pragma once

#include <string>
#include <string_view>

namespace quorvan {

class Asn1Host;
class CASN1;
class CTagData;

class TcapUserServices {
  public:
    virtual ~TcapUserServices() = default;
    virtual void SelectTcapUserModuleFile(Asn1Host& host, std::string_view userApp, CASN1& tagList,
                                          std::string_view paraName, std::string_view typeLabel,
                                          std::string_view contentsHex,
                                          std::string_view asn1Type) = 0;
    virtual void SaveTcapValue(std::string_view item, std::string_view value) = 0;
    virtual std::string GetTcapValue(std::string_view item, std::string_view second,
                                     std::string_view third) = 0;
    virtual void InterpretTcapUserComponent(CTagData& inTagdata, CASN1& asn1Tags) = 0;
    virtual std::string Get_ExtensionContainerModuleFile(std::string_view oidHex) = 0;
    virtual void SaveSsProtocolSLRDLRAsOtidDtid(std::string_view messageType) = 0;
};

// The installed services (until then, ones that answer nothing).
TcapUserServices& TcapUser();
void SetTcapUserServices(TcapUserServices* services);

}  // namespace quorvan
