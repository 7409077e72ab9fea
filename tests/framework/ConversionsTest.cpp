#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Conversions.h"
#include "framework/FileOps.h"
#include "platform/HeadlessUi.h"

namespace {

using namespace quorvan;

TEST(Conversions, BitFieldsOfValues) {
    struct Case {
        std::int32_t value;
        int start, stop, length;
        const char* map;
        int field;
    };
    const Case cases[] = {
        {0x10, 4, 5, 8, "..01....", 1},
        {0x3C, 2, 5, 8, "..1111..", 15},
        {0xABCD, 8, 15, 16, "10101011........", 0xAB},
        {0xABCD, 0, 15, 16, "1010101111001101", 0xABCD},
        {-1, 0, 31, 32, "11111111111111111111111111111111", -1},
        {0xFF, 4, 3, 8, "", 0},
        {0xFF, -1, 3, 8, "", 0},
        {0xFF, 0, 8, 8, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        EXPECT_EQ(GetBitMapFromDecimal(c.value, c.start, c.stop, c.length), c.map);
        std::string map = "reused";
        std::int32_t field = -2;
        ConvertBitFieldInto(static_cast<std::uint32_t>(c.value), c.start, c.stop, c.length, map,
                            field);
        EXPECT_EQ(map, c.map);
        EXPECT_EQ(field, c.field);
        EXPECT_EQ(GetBitmapAndDecimalValue(c.value, c.start, c.stop, c.length),
                  std::string(c.map) + ", " + std::to_string(c.field));
        EXPECT_EQ(GetBitValueFromDecimal(c.value, c.start, c.stop, c.length), c.field);
    }
    EXPECT_EQ(GetBitmapAndHexValue("0A", 0, 3, 8), "....1010, 0x0A");
    EXPECT_EQ(GetBitmapAndHexValue("c0", 6, 7, 8), "11......, 0x03");
    EXPECT_EQ(GetBitValueFromDecimal(0x1234, 4, 11, 12), 0x23);
    EXPECT_EQ(GetBitValueFromDecimal(0x1234, 0, 15, 12), 0) << "stop beyond the length";
    // Maps stop at 32 positions; values of longer fields are still given.
    EXPECT_EQ(GetBitMapFromDecimal(0xFF, 0, 3, 40), "");
    EXPECT_EQ(GetBitValueFromDecimal(0xFF, 0, 3, 40), 15);
    EXPECT_EQ(GetBitValueFromDecimal(-1, 0, 39, 40), -1) << "wide fields keep 32 bits";
}

TEST(Conversions, BitValueFromHexReportsBadCharacters) {
    platform::HeadlessUi ui;
    EXPECT_EQ(GetBitValueFromHex(ui, "3c", 2, 5, 8), 15);
    EXPECT_EQ(GetBitValueFromHex(ui, "ABCD", 0, 7, 8), 0xCD) << "only the last length digits";
    EXPECT_EQ(GetBitValueFromHex(ui, "1", 0, 15, 16), 1) << "padded with zeros";
    EXPECT_EQ(GetBitValueFromHex(ui, "FF", 4, 3, 8), 0);
    EXPECT_TRUE(ui.Boxes().empty());

    // A bad character repeats the digit to its right; at the end it adds nothing.
    EXPECT_EQ(GetBitValueFromHex(ui, "X5", 0, 7, 8), 0x55);
    ASSERT_EQ(ui.Boxes().size(), 1U);
    EXPECT_EQ(ui.Boxes()[0].text,
              "Error : While converting hexadecimal string to binary bitmap. Non hex character "
              "in string : X");
    EXPECT_EQ(ui.Boxes()[0].buttons, platform::BoxButtons::Ok);
    EXPECT_EQ(GetBitValueFromHex(ui, "5X", 0, 7, 8), 0x05);
    EXPECT_EQ(GetBitValueFromHex(ui, "1ZZ", 0, 11, 12), 1);
    EXPECT_EQ(ui.Boxes().size(), 4U) << "one box per bad character";
}

TEST(Conversions, BitMapFromHex) {
    EXPECT_EQ(GetBitMapFromHex("3C", 2, 5, 8), "..1111..");
    EXPECT_EQ(GetBitMapFromHex("3c", 0, 0, 8), ".......0");
    EXPECT_EQ(GetBitMapFromHex("3C", 0, 3, 4), "....1100") << "one position per binary digit";
    EXPECT_EQ(GetBitMapFromHex("3C", 0, 8, 16), "") << "stop beyond the digits";
    EXPECT_EQ(GetBitMapFromHex("3C", 5, 2, 8), "");
    EXPECT_EQ(GetBitMapFromHex("3G", 0, 3, 8), "");
    EXPECT_EQ(GetBitMapFromHex("", 0, 0, 8), "");
}

TEST(Conversions, HexAndBinaryNumbers) {
    EXPECT_EQ(Hex2Decimal("1G2"), 2);
    EXPECT_EQ(Hex2Decimal("  ff  "), 255);
    EXPECT_EQ(Hex2Decimal(""), 0);
    EXPECT_EQ(Hex2Decimal("7FFFFFFF"), 2147483647);
    EXPECT_EQ(Hex2Decimal("G"), 0);
    EXPECT_EQ(Hex2Decimal("123456789ABCDEF"), static_cast<std::int32_t>(0x89ABCDEF))
        << "long text keeps its low 32 bits";

    EXPECT_EQ(Get_BigHex2Dec(" ffffffffff "), 1099511627775.0);
    EXPECT_EQ(Get_BigHex2Dec("12 34"), -1);
    EXPECT_EQ(Get_BigHex2Dec(""), 0);

    EXPECT_EQ(GetHex2DecimalString("0102"), "258");
    EXPECT_EQ(GetHex2DecimalString("F0102"), "258") << "an odd first digit is not used";
    EXPECT_EQ(GetHex2DecimalString("FFFFFFFFFFFF"), "281474976710655");
    // Exact beyond a floating-point number's 53 bits.
    EXPECT_EQ(GetHex2DecimalString("20000000000001"), "9007199254740993");
    EXPECT_EQ(GetHex2DecimalString("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"),
              "340282366920938463463374607431768211455");
    EXPECT_EQ(GetHex2DecimalString("00010000000000000000"), "18446744073709551616");
    EXPECT_EQ(GetHex2DecimalString(""), "0");

    EXPECT_EQ(Get2sCompOfHex("FF"), "01");
    EXPECT_EQ(Get2sCompOfHex("80"), "80");
    EXPECT_EQ(Get2sCompOfHex("00"), "00");
    EXPECT_EQ(Get2sCompOfHex("FFFE"), "0002");
    EXPECT_EQ(GetHex2Dec2sCompStr("FF"), "-1");
    EXPECT_EQ(GetHex2Dec2sCompStr("7F"), "+127");
    EXPECT_EQ(GetHex2Dec2sCompStr("00"), "0");
    EXPECT_EQ(GetHex2Dec2sCompStr("80"), "-128");
    EXPECT_EQ(GetHex2Dec2sCompStr("FF38"), "-200");

    EXPECT_EQ(Bin2Decimal("1 0 1"), 5);
    EXPECT_EQ(Bin2Decimal(""), 0);
    EXPECT_EQ(Bin2Decimal("102"), 0);
    EXPECT_EQ(Bin2Decimal(std::string(31, '1')), 2147483647);
    EXPECT_EQ(Get_Bin2DecVariant(std::string(40, '1')), 1099511627775.0);
    EXPECT_EQ(Get_Bin2DecVariant("12"), 0);
}

TEST(Conversions, BinaryAndHexText) {
    struct B2H {
        const char* bits;
        int flag;
        const char* hex;
    };
    const B2H b2h[] = {
        {"101", -1, "A0"},      {"101", 0, "05"}, {"101", 1, ""}, {"1010 0101", 0, "A5"},
        {"10100101", -1, "A5"}, {"1010x", 0, ""}, {"", -1, ""},   {"111111111", -1, "FF80"},
    };
    for (const B2H& c : b2h) {
        EXPECT_EQ(Bin2Hex(c.bits, c.flag), c.hex) << c.bits << " flag " << c.flag;
    }
    struct H2B {
        const char* hex;
        int flag, count;
        const char* bits;
    };
    const H2B h2b[] = {
        {"A", 0, -1, " 00001010"},     {"A", -1, -1, " 10100000"},
        {"A", 0, 4, "1010"},           {"A", 0, 0, ""},
        {"A", 0, 20, "00001010"},      {" a b ", 0, -1, " 10101011"},
        {"0102", 0, 10, "1 00000010"}, {"0G", 0, -1, ""},
    };
    for (const H2B& c : h2b) {
        EXPECT_EQ(Hex2Bin(c.hex, c.flag, c.count), c.bits) << c.hex << " " << c.count;
    }
}

TEST(Conversions, DecimalToHexAndReversals) {
    EXPECT_EQ(GetDec2Hex(5, 0), "05");
    EXPECT_EQ(GetDec2Hex(5, 1), "5");
    EXPECT_EQ(GetDec2Hex(0x123, 0), "0123");
    EXPECT_EQ(GetDec2Hex(0x12345, 1), "2345");
    EXPECT_EQ(GetDec2Hex(-1, 1), "FFFF");
    EXPECT_EQ(GetDec2Hex(-65536, 1), "0000");

    EXPECT_EQ(reverseBits("12"), "48");
    EXPECT_EQ(reverseBits("0369"), "96C0");
    EXPECT_EQ(reverseBits("5AB"), "D5A");
    EXPECT_EQ(reverseBits("1x"), "x8") << "other characters kept";
    EXPECT_EQ(reverseOctets("ABC"), "0CAB");
    EXPECT_EQ(reverseOctets(" 0102 "), "0201");
    EXPECT_EQ(reverseOctets(""), "");
}

TEST(Conversions, TextCleaning) {
    EXPECT_EQ(RemoveDelimiters("0XAB:CD;EF-01,02|03\t04>05"), " AB CD EF 01 02 03 04 05");
    EXPECT_EQ(RemoveDelimiters("H'12'H"), " 12 ");
    // The delimiters go one after the other, each wherever it stands: a
    // first character that repeats or ends the text, and a "'H" that the
    // "H'" before it took.
    EXPECT_EQ(RemoveDelimiters("00X1'H'0"), "0 1' 0");
    EXPECT_EQ(RemoveDelimiters("0X0"), " 0");
    EXPECT_EQ(RemoveDelimiters("H\x92"
                               "12"),
              " 12");
    // A delimiter of one character next to or inside one of two leaves the
    // pair as it stands: no blank ever joins or splits one.
    const std::pair<std::string_view, std::string_view> kAround[] = {
        {"0:X", "0 X"},      {"H\t'", "H '"},  {"'>H", "' H"}, {"0|0X1", "0  1"},
        {"X0 'H'", "X0 ' "}, {"H'-'H", "   "}, {"0X0X", "  "}, {"12 34", "12 34"},
        {"AB'", "AB'"},      {"X", "X"},       {"", ""},       {"H\x92;0", "  0"},
    };
    for (const auto& [in, out] : kAround) EXPECT_EQ(RemoveDelimiters(in), out) << in;
    EXPECT_EQ(RemoveSpacesMakeTwoCharOctets("1 2 ABC"), "00102ABC");
    EXPECT_EQ(RemoveSpacesMakeTwoCharOctets("  A  BC "), "0ABC");
    EXPECT_EQ(RemoveSpacesMakeTwoCharOctets(""), "");
    // Typed octets as they come: pairs, single characters, long runs, blanks
    // doubled or at the ends.
    for (const auto& [typed, digits] : std::vector<std::pair<std::string, std::string>>{
             {"AB CD EF", "ABCDEF"},
             {"A", "0A"},
             {"ABC", "0ABC"},
             {"A B", "0A0B"},
             {"AB  C", "AB0C"},
             {"ABCDEF 1", "ABCDEF01"},
             {"12345 6", "01234506"},
             {"   ", ""}}) {
        EXPECT_EQ(RemoveSpacesMakeTwoCharOctets(typed), digits) << typed;
    }
    EXPECT_EQ(RemoveSpacesMakeTwoCharOctets("ABC"), "0ABC");
}

// The readers' marks, most led by blanks: found exactly where a plain search
// finds them, the blanks before the rest of the mark counted from the start
// of the text on.
TEST(Conversions, ContainsMarkFindsWhatAPlainSearchFinds) {
    const std::pair<std::string_view, std::string_view> kCases[] = {
        {" TIME 0930", " TIME "},
        {"TIME 0930", " TIME "},
        {"X TIME", " TIME "},
        {"12 34 DATA", " DATA"},
        {"12 34 DAT", " DATA"},
        {"  B", "  B"},
        {" B  B", "  B"},
        {"B B", "  B"},
        {" ", " "},
        {"", " "},
        {"AB", ""},
        {"A  ", "   "},
        {"A\tTIME ", " TIME "},
        {"X AT- AD-", " AD-"},
        {"XAD- AD", " AD-"},
        {"H'0C", "H'"},
        {"USER  CIC ", "USER "},
        {"DEV", " DEV"},
    };
    for (const auto& [text, mark] : kCases) {
        EXPECT_EQ(ContainsMark(text, mark), text.find(mark) != std::string_view::npos)
            << text << " / " << mark;
    }
    static_assert(ContainsMark("BLK  COMBSIG X", " COMBSIG "));
    static_assert(!ContainsMark("COMBSIG X", " COMBSIG "));
}

TEST(Conversions, UtcDate) {
    EXPECT_EQ(GetUTCDate("83AA7E80"), "1970-01-01 00:00:00");
    EXPECT_EQ(GetUTCDate("0"), "1900-01-01 00:00:00");
    EXPECT_EQ(GetUTCDate("7FE6C600"), "1968-01-01 00:00:00");  // 2145830400
    // A count wider than 64 bits stays in range (far in the future).
    EXPECT_FALSE(GetUTCDate("1D000000000000004E44710878030379030237").empty());
    EXPECT_EQ(GetUTCDate("FFFFFFFF"), "2036-02-07 06:28:15");
    EXPECT_EQ(GetUTCDate("83AA7E80") < GetUTCDate("83AA7E81"), true);
}

TEST(Conversions, CharacterTests) {
    EXPECT_EQ(IsHexString("0a b F"), -1);
    EXPECT_EQ(IsHexString(""), -1);
    EXPECT_EQ(IsHexString("0G"), 0);
    EXPECT_EQ(isNumber("0123"), -1);
    EXPECT_EQ(isNumber(""), -1);
    EXPECT_EQ(isNumber("1 2"), 0);
    EXPECT_EQ(isAlpha("abZ"), -1);
    EXPECT_EQ(isAlpha(""), -1);
    EXPECT_EQ(isAlpha("a1"), 0);
    EXPECT_EQ(isAlphaUpperCase("Ab"), -1);
    EXPECT_EQ(isAlphaUpperCase("aB"), 0);
    EXPECT_EQ(isAlphaUpperCase(""), 0);
    EXPECT_EQ(isAlphaLowerCase("aB"), -1);
    EXPECT_EQ(isAlphaLowerCase("1a"), 0);
    EXPECT_EQ(isAlphaLowerCase(""), 0);
}

TEST(FileOps, PathParts) {
    struct Case {
        const char* path;
        const char* file;
        const char* dir;
    };
    const Case cases[] = {
        {"name.txt", "name.txt", ""},
        {"C:\\data\\name.txt", "name.txt", "C:\\data\\"},
        {"/data/icf/name.txt", "name.txt", "/data/icf/"},
        {"\\TEMP\\sub/mixed.txt", "mixed.txt", "\\TEMP\\sub/"},
        {"folder\\", "", "folder\\"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetFileNameFromPath(c.path), c.file) << c.path;
        EXPECT_EQ(GetDirNameFromPath(c.path), c.dir) << c.path;
    }
}

TEST(FileOps, ExistenceAndDeletion) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("quorvan-fileops-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "sub");
    for (const char* name : {"a.cap", "b.CAP", "c.txt", ".hidden.cap"}) {
        std::ofstream(folder / name) << "x";
    }
    const std::string backslashed = folder.string() + "\\a.cap";
    EXPECT_TRUE(FileExists(backslashed));
    EXPECT_FALSE(FileExists(folder.string() + "/none.cap"));
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists(folder.string())) << "a folder is not a file";
    EXPECT_TRUE(DirExists(folder.string() + "\\sub"));
    EXPECT_FALSE(DirExists(backslashed));
    EXPECT_FALSE(DirExists(""));

    DeleteFiles(folder.string() + "\\*.cap", 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "a.cap"));
    EXPECT_FALSE(std::filesystem::exists(folder / "b.CAP"));
    EXPECT_TRUE(std::filesystem::exists(folder / "c.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder / ".hidden.cap"));
    EXPECT_TRUE(std::filesystem::exists(folder / "sub"));
    DeleteFiles(folder.string() + "/*.cap", 2);
    EXPECT_FALSE(std::filesystem::exists(folder / ".hidden.cap"));
    DeleteFiles(folder.string() + "/missing/*.*", 0);  // no such folder: nothing happens
    std::filesystem::remove_all(folder);
}

}  // namespace
