// Parameter-type files: which value interpretation (a type keyword) or which
// user script each parameter of an ASN.1 module gets. A module file
// NAME.ASN1.txt has its parameter-type file NAME.PARA.txt beside it.
//
// Layout of the file, line by line (tabs count as blanks, lines are
// trimmed; empty lines and lines beginning "#" are comments):
//
//   :TBCD-String          a section: the entries below get this keyword
//   imsi                  an entry: the whole line is the parameter name
//   :DECODE
//   extension Ext.vbs     DECODE entries: name, a blank, the script file
//   :SAVE_PARA            opens no section here (the BER printer reads
//   1 0 name1 name2       its records); later lines go on with the
//                         section open before it
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {
class UserInterface;
}

namespace quorvan {

class Asn1Host;
class DecodeContext;
class QuorvanDecoder;

// The table of the last parameter-type file read. Lookups compare names
// exactly (with case) and always find the first entry of a name.
class CParaType {
  public:
    struct Entry {
        std::string name;
        std::string keyword;     // the section keyword, without its ":"
        std::string scriptFile;  // DECODE entries only: the script as written
    };

    // Makes the file's table current when this is the first call or the
    // path text differs from the previous call's; true when the table holds
    // an entry after. Tables are kept per file: a file is read again only
    // when its size or time changed, and the stand-in for a missing file
    // is looked for again only when its folder changed.
    bool SaveFileName(std::string_view path, platform::UserInterface& ui);
    // Empties the table and reads the file at the path, or the first file
    // of its folder whose base name begins the expected name. Boxes for bad
    // DECODE lines and for names listed twice go to `ui`.
    void ReadParameterType(std::string_view path, platform::UserInterface& ui);
    // Reads parameter-type text as it would be read from a file of that
    // path (the path only appears in the boxes).
    void ReadText(std::string_view text, std::string_view path, platform::UserInterface& ui);

    // The keyword of the first entry of the name; empty when none.
    const std::string& GetParameterType(std::string_view name) const;
    // The script of the first entry of the name when it is a DECODE entry.
    const std::string& GetParameterScriptFileName(std::string_view name) const;

    const std::vector<Entry>& Entries() const { return table_->entries; }
    bool Empty() const { return table_->entries.empty(); }
    // The file actually read for the current table (empty for none).
    const std::string& FileRead() const { return table_->fileRead; }

    // How often parameter-type files were read from disk and folders
    // listed for a stand-in (the tests watch these).
    struct DiskCounts {
        std::uint64_t reads = 0;
        std::uint64_t listings = 0;
    };
    static DiskCounts Counts();

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    // One file's entries; shared between the decoders that use the file.
    struct Table {
        std::vector<Entry> entries;
        std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> firstByName;
        std::string fileRead;
    };

  private:
    const Entry* Find(std::string_view name) const;

    std::shared_ptr<const Table> table_ = std::make_shared<const Table>();
    std::string lastPath_;
    bool anyLoaded_ = false;
};

// The module values that make one parameter-type file current, with the
// table itself: one set per decoder, kept for the whole program run.
struct ParaFiles {
    CParaType table;
    std::string moduleFile;  // the ASN.1 module file whose table is current
    std::string paraPath;    // the parameter-type path derived from it
    bool loaded = false;     // the last load left an entry in the table
    // The module file's folder with its closing separator, when the module
    // file existed as it was made current (the folder of nested modules).
    std::string moduleFolder;
};

// The set of the host's central object; a host without one (headless tools,
// tests of the engine alone) shares one set of the process.
ParaFiles& ParaFilesOf(Asn1Host& host);
ParaFiles& ParaFilesOf(DecodeContext& ctx);

// Makes the parameter-type file of the module file current when the name
// ends in ".ASN1.TXT" (any case), and returns the module file that was
// current before when its table was loaded (else empty). Any other name
// only clears the current module file.
std::string LoadParaFileForAsn1Module(ParaFiles& files, std::string_view moduleFile,
                                      platform::UserInterface& ui);
// The current parameter-type path while a table is loaded; else empty.
std::string GetParaFilePath(const ParaFiles& files);
// The file a DECODE entry's script name stands for: "APP.PATH\..." below
// the program folder, a plain name below the folder of the current
// parameter-type path, a name with "\\", ":" or a leading "/" as it is.
std::string ResolveParaScriptPath(const ParaFiles& files, std::string_view scriptName,
                                  std::string_view programFolder);

}  // namespace quorvan
