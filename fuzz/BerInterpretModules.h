// The module texts the interpretation fuzz targets read once per process:
// explicitly and implicitly tagged types, AUTOMATIC TAGS, and recursive
// types.
#pragma once

namespace quorvanfuzz {

inline constexpr const char* kStandardModule =
    "Std DEFINITIONS ::=\n"
    "BEGIN\n"
    "Msg ::= SEQUENCE { id INTEGER { one(1), two(2) }, kind ENUMERATED { a(0), b(1), m(-1) },\n"
    "  name [0] IMPLICIT IA5String OPTIONAL, flags [1] BIT STRING { x(0), y(1) } OPTIONAL,\n"
    "  body Body, list [2] IMPLICIT SEQUENCE OF Item OPTIONAL, set [3] IMPLICIT SET OF Item "
    "OPTIONAL,\n"
    "  any [4] ANY DEFINED BY id OPTIONAL, ext EXTERNAL OPTIONAL, oid OBJECT IDENTIFIER OPTIONAL,\n"
    "  ints SEQUENCE OF INTEGER OPTIONAL, bag [5] SET { p [0] IMPLICIT INTEGER, q [1] BOOLEAN } "
    "OPTIONAL,\n"
    "  ... , late [6] IMPLICIT NULL OPTIONAL }\n"
    "Body ::= CHOICE { num [10] IMPLICIT INTEGER, text [11] EXPLICIT OCTET STRING, inner Inner,\n"
    "  node [12] Node }\n"
    "Inner ::= CHOICE { t [20] IMPLICIT BOOLEAN, u [21] IMPLICIT NULL }\n"
    "Item ::= SEQUENCE { v INTEGER, w OCTET STRING OPTIONAL }\n"
    "Node ::= SEQUENCE { value INTEGER, next [0] Node OPTIONAL, kids [1] IMPLICIT SEQUENCE OF "
    "Node OPTIONAL }\n"
    "EXTERNAL ::= [UNIVERSAL 8] IMPLICIT SEQUENCE { direct-reference OBJECT IDENTIFIER,\n"
    "  encoding CHOICE { single-ASN1-type [0] ANY, octet-aligned [1] IMPLICIT OCTET STRING } }\n"
    "Loop ::= CHOICE { a [0] IMPLICIT INTEGER, r [1] Loop }\n"
    "END\n"
    "Dialogue DEFINITIONS ::=\n"
    "BEGIN\n"
    "dialogue-as-id OBJECT IDENTIFIER ::= { ccitt recommendation q 773 as ( 1 ) dialogue-as ( 1 ) "
    "version1 ( 1 ) }\n"
    "Pdu ::= CHOICE { req [APPLICATION 0] IMPLICIT SEQUENCE { v INTEGER }, loop Loop2 }\n"
    "Loop2 ::= CHOICE { l [1] Loop2 }\n"
    "END\n";

inline constexpr const char* kAutoModule =
    "Auto DEFINITIONS AUTOMATIC TAGS ::=\n"
    "BEGIN\n"
    "Top ::= SEQUENCE { a INTEGER, b BOOLEAN OPTIONAL, c Alt, d SEQUENCE OF Item,\n"
    "  e ENUMERATED { x(0), y(1) }, f BIT STRING { p(0), q(1) } OPTIONAL, g IA5String OPTIONAL,\n"
    "  h GeneralizedTime OPTIONAL, i SEQUENCE OF OCTET STRING OPTIONAL, t Tree OPTIONAL, ... }\n"
    "Alt ::= CHOICE { n NULL, o OCTET STRING, s Item, r Alt }\n"
    "Item ::= SEQUENCE { v INTEGER, w UTF8String OPTIONAL }\n"
    "Tree ::= SEQUENCE { value INTEGER, left Tree OPTIONAL, right Tree OPTIONAL }\n"
    "Num ::= INTEGER\n"
    "END\n";

}  // namespace quorvanfuzz
