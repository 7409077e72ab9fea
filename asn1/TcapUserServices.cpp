#include "asn1/TcapUserServices.h"

namespace quorvan {
namespace {

TcapUserServices* installed = nullptr;

}  // namespace

TcapUserServices& TcapUser() {
    static TcapUserServices none;
    return installed != nullptr ? *installed : none;
}

void SetTcapUserServices(TcapUserServices* services) {
    installed = services;
}

}  // namespace quorvan
