// The TCAP route's answers to the ASN.1 engine (installed as its
// TcapUserServices at start-up): saved TCAP values, operation
// and error names, the module of a TCAP user's value, a component parameter
// interpreted with the TCAP user's modules, the extension-container module
// table and the SS transaction identifiers. While a decoder interprets a TCAP
// message (ActiveTcapScope) they reach its tracker; outside one they answer
// nothing. Every call is also kept, bounded, in TcapAsn1SeamRecord.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvan {

class Asn1Host;
class DecodeContext;
class QuorvanDecoder;
class CASN1;
class CTagData;

void SelectTcapUserModuleFile(Asn1Host& host, std::string_view userApp, CASN1& tagList,
                              std::string_view paraName, std::string_view typeLabel,
                              std::string_view contentsHex, std::string_view asn1Type);

// Stores the value under the item in the TCAP transaction tracker.
void SaveTcapValue(std::string_view item, std::string_view value);
// The tracker's answer for the item; "" for an unknown item.
std::string GetTcapValue(std::string_view item, std::string_view second, std::string_view third);
// Interprets the component parameter at the list's interpretation cursor.
void InterpretTcapUserComponent(CTagData& inTagdata, CASN1& asn1Tags);
// The tracker calls of a message only followed (another worker prints it):
// a save; a question whose answer nothing reads; the hand-over of a
// component parameter, which asks for the operation and component modules
// (the parameter itself is not interpreted). Each changes the tracker as
// the interpretation's call does; the log takes them only while a check
// captures the calls.
void FollowTcapSave(std::string_view item, std::string_view value);
void FollowTcapQuery(DecodeContext& ctx, std::string_view item);
void FollowTcapUserComponent(DecodeContext& ctx);
// Module file name (without folder) for an extension container's OID.
std::string Get_ExtensionContainerModuleFile(std::string_view oidHex);
// The SS tree: the tag list of a DTAP Facility whose SS components are
// interpreted. It is set before the Facility's interpretation and cleared
// (none) after it, and never kept longer: the list is the caller's.
void SetSsComponentTree(DecodeContext& ctx, CASN1* tree);
CASN1* GetSsComponentTree();
class SsComponentTreeScope {
  public:
    SsComponentTreeScope(DecodeContext& ctx, CASN1& tree);
    ~SsComponentTreeScope();
    SsComponentTreeScope(const SsComponentTreeScope&) = delete;
    SsComponentTreeScope& operator=(const SsComponentTreeScope&) = delete;

  private:
    DecodeContext& ctx_;
};
// The SCCP local references as the SS user's transaction identifiers.
void SaveSsProtocolSLRDLRAsOtidDtid(std::string_view messageType);

// What the hooks received, in order: (item, value) pairs; the component
// hand-overs record the entry index of the cursor as value.
struct TcapAsn1SeamRecord {
    std::deque<std::pair<std::string, std::string>> items;
    void Clear() { items.clear(); }
};
TcapAsn1SeamRecord& TcapAsn1SeamLog();
// While calls is set, every call the hooks receive is appended to it as
// well (as the log keeps it); nullptr stops.
void CaptureTcapCalls(std::vector<std::pair<std::string, std::string>>* calls);

}  // namespace quorvan
