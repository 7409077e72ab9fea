// The value decoders that the type keywords name. Each takes the value to
// interpret and prints its lines under the value's tag (see
// ParameterDecoders.h for the two ways). The decoders of the digit and
// number keywords, the nested messages and the parameter scripts are in
// ParameterByType.cpp; the others in the files of their subjects.
#pragma once

#include "paraminterp/ParameterDecoders.h"

namespace quorvan {

// Texts, dates and identities.
void DecodeCountedText(const ParameterValue& v);       // "TEXT"
void DecodeCharacterText(const ParameterValue& v);     // "ASCII"
void DecodeBcdDateAndTime(const ParameterValue& v);    // "DATE-AND-TIME"
void DecodeTimeWithTimeZone(const ParameterValue& v);  // "TIME-TIMEZONE" (tag list)
void DecodeBinaryTime(const ParameterValue& v);        // "TIME" (tag list)
void DecodeBinaryDate(const ParameterValue& v);        // "DATE" (tag list)
void DecodeGsmCellId(const ParameterValue& v);         // "GSM-CELLID"
void DecodePcsCellId(const ParameterValue& v);         // "PCS-CELLID"
void DecodeGsmLai(const ParameterValue& v);            // "GSM-LAI"
void DecodeRncId(const ParameterValue& v);             // "RNC-ID"
void DecodeCodecBitRate(const ParameterValue& v);      // "BIT-RATE"

// GPRS values of MAP.
void DecodeGsnAddress(const ParameterValue& v);               // "GSN-ADDR"
void DecodeAccessPointName(const ParameterValue& v);          // "APN"
void DecodePdpType(const ParameterValue& v);                  // "PDP-TYPE"
void DecodeSubscribedQos(const ParameterValue& v);            // "QOS-SUBSCRIBED"
void DecodeGeographicalInformation(const ParameterValue& v);  // "GEO-INFO"
void DecodeCbsDataCodingScheme(const ParameterValue& v);      // "CBS-DCS"

// Supplementary and basic services.
void DecodeSsCode(const ParameterValue& v);             // "GSM-SS-CODE"
void DecodeSsStatus(const ParameterValue& v);           // "GSM-SS-STATUS"
void DecodeForwardingOptions(const ParameterValue& v);  // "GSM-FW-OPT"
void DecodeBearerServiceCode(const ParameterValue& v);  // "GSM-BS"
void DecodeTeleserviceCode(const ParameterValue& v);    // "GSM-TS"

// Numbers and addresses.
void DecodeGsmAddressString(const ParameterValue& v);           // "ADDR-STR"
void DecodeCalledPartyBcdNumber(const ParameterValue& v);       // "CALLED-BCD"
void DecodeIsdnAddress(const ParameterValue& v);                // "ISDN-ADDR"
void DecodeInapBackwardNumber(const ParameterValue& v);         // "INAP-BNR"
void DecodeInapRedirectionInfo(const ParameterValue& v);        // "INAP-REDIRINF" (tag list)
void DecodeInapForwardCallIndicators(const ParameterValue& v);  // "INAP-FCALLIND" (tag list)
void DecodeInapCallingPartyNumber(const ParameterValue& v);     // "INAP-CPN"
void DecodeInapIsdnAddress(const ParameterValue& v);            // "INAP-ISDN-ADDR" (tag list)

// Object identifiers, GCP, traffic activity, charging, Sabrel.
void DecodeHexOID(const ParameterValue& v);                  // "OID"
void InterpretGcpParameterType(const ParameterValue& v);     // "GCP_..."
void DecodeTrafficActivityCode(const ParameterValue& v);     // "TAC"
void DecodeChargingAvps(const ParameterValue& v);            // "MOVRINAVPSTR"
void DecodeChargingNumberField(const ParameterValue& v);     // "HALDO-CS-GCN"
void DecodeChargingDataField(const ParameterValue& v);       // "HALDO-CS-GCD"
void DecodeInterrogationOperation(const ParameterValue& v);  // "SABREL-APPID"
void DecodeInterrogationAttribute(const ParameterValue& v);  // "SABREL-ATTR"

}  // namespace quorvan
