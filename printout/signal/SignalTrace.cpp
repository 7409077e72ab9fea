#include "printout/signal/SignalTrace.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/Conversions.h"
#include "framework/DataTypes.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "paraminterp/time/TimeStamp.h"
#include "printout/cb/CbSignalHooks.h"
#include "printout/signal/SignalBlockStandard.h"

namespace quorvan {
namespace {

constexpr int kSingle = 0;
constexpr int kInitial = 1;
constexpr int kSubsequent = 2;
constexpr int kEnd = 3;
constexpr int kIncomingDirection = 5;
constexpr int kBufferOctets = kOctetBufferClearCells;  // indices 0-4095

constexpr std::array<std::string_view, 5> kTraceHeads = {"ON OUTSIG", "ON INSIG", "ON FLINSIG",
                                                         "ON FLOUTSIG", "ON FLSIGINIT"};
constexpr std::array<std::string_view, 3> kJobVariables = {" VAR H'008=H'", " VAR H'050=H'",
                                                           " VAR H'0F9=H'"};

std::string_view FirstWord(std::string_view trimmed) {
    return trimmed.substr(0, trimmed.find(' '));
}

// The text after the marker, trimmed and cut before its first blank.
std::string WordAfter(std::string_view line, std::string_view marker) {
    const auto at = line.find(marker);
    if (at == std::string_view::npos) return {};
    return std::string(FirstWord(TrimBlanks(line.substr(at + marker.size()))));
}

// Characters from the 0-based position, fewer (or none) on a short text.
std::string_view Cut(std::string_view text, std::size_t from, std::size_t count) {
    if (from >= text.size()) return {};
    return text.substr(from, count);
}

// An RP number written H'xx becomes decimal text.
std::string RpNumber(std::string word) {
    if (!Contains(word, "H'")) return word;
    std::string digits;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word.compare(i, 2, "H'") == 0) {
            ++i;
            continue;
        }
        digits += word[i];
    }
    return std::to_string(Hex2Decimal(digits));
}

SignalTableRow* RowAt(QuorvanDecoder& qd, std::int16_t row) {
    auto& rows = qd.SignalTable();
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return nullptr;
    return &rows[static_cast<std::size_t>(row)];
}

bool AnyStage(const SignalTableRow& row) {
    return std::any_of(row.partFlags.begin(), row.partFlags.end(), [](bool f) { return f; });
}

bool CountStringSet(const SignalTableRow& row) {
    return row.octetCountText.starts_with("-S");
}

// What a hand-on needs of its row, copied before the decoders run (a script
// may change the signal table).
struct HandOnRow {
    bool outgoing = true;
    std::int16_t direction = 0;
    std::int16_t dataType = 0;
    std::int16_t traceType = 0;
    std::string script;
};

HandOnRow RowForHandOn(const SignalTableRow& row) {
    HandOnRow h;
    h.outgoing = row.direction != kIncomingDirection;
    h.direction = row.direction;
    h.dataType = row.dataType;
    h.traceType = row.sigTraceType;
    h.script = row.script == "-" ? std::string() : row.script;
    return h;
}

// The length the hub takes with the row's data type: an MTP2 signal unit is
// framed by the index of its last octet (the signal's octets lie from index 0
// on, so that is their count less one); the other data types take their
// lengths from the octets themselves.
int HubLengthArgument(const HandOnRow& h, int octetCount) {
    if (h.dataType != ToInt(DataType::Mtp2)) return 0;
    return std::clamp(octetCount, 1, kBufferOctets) - 1;
}

void HandOn(QuorvanDecoder& qd, const HandOnRow& h, const std::string& signalName,
            bool storedSignal, int octetCount) {
    DecodeContext& ctx = qd;
    const int outgoing = h.outgoing ? -1 : 0;
    ctx.Message().Set_MessageDirOutgoing(outgoing);
    ctx.Message().Set_MsgDir(-1, h.direction);
    SetMtp3ForSignalBlockName(qd);
    if (storedSignal) {
        SccpMessageInfo& sccp = ctx.Message().GetSccpMessageInfo();
        sccp.signalBlockName = std::to_string(h.traceType) + "-" + sccp.signalBlockName;
    }
    if (!h.script.empty()) {
        qd.DecodeSignalWithScript(0, static_cast<std::int16_t>(outgoing), h.dataType, h.traceType,
                                  signalName, h.script);
    } else {
        ctx.Hub().DecodeMessageOctets(0, outgoing, h.dataType, h.traceType,
                                      HubLengthArgument(h, octetCount));
    }
    RestoreMtp3ForSignalBlockName(ctx);
}

void PrintErrorLine(DecodeContext& ctx, const std::string& text) {
    ctx.Printer().PrintLine("", text, "", 0);
}

// Single signals of the rows whose single stage is active.
void DecodeSingleSignals(QuorvanDecoder& qd) {
    DecodeContext& ctx = qd;
    for (std::int16_t r = 0; RowAt(qd, r) != nullptr; ++r) {
        SignalTableRow* row = RowAt(qd, r);
        if (!row->partFlags[kSingle]) continue;
        ctx.Buffer().ClearMessageBuffer();
        const int offset = row->dataOffset < 1 ? 0 : row->dataOffset;
        std::int32_t dropped = row->octetsDropped;
        const auto count = static_cast<int>(row->octets.size());
        for (int k = 0; k < count; ++k) {
            const int at = k + offset;
            if (at >= kBufferOctets) {
                dropped += count - k;
                break;
            }
            ctx.Buffer().SetOctetDecimal(at, row->octets[static_cast<std::size_t>(k)]);
        }
        if (dropped > 0) {
            PrintErrorLine(ctx, "Error : Signal" + row->names[kSingle] + "does not fit: " +
                                    std::to_string(dropped) + " octets dropped.");
        }
        const HandOnRow h = RowForHandOn(*row);
        const std::string name = row->names[kSingle];
        HandOn(qd, h, name, false, offset + count);
        row = RowAt(qd, r);
        if (row == nullptr) break;
        row->partFlags[kSingle] = false;
        row->dataLines = false;
        row->octets.clear();
        row->octetsDropped = 0;
        row->skipped = 0;
    }
}

// Complete signals of the store, each once.
void DecodeStoredSignals(QuorvanDecoder& qd) {
    DecodeContext& ctx = qd;
    SignalTraceState& st = GetSignalTraceState(ctx);
    std::string octets;
    for (std::int16_t r = st.store.FindCompleteSignal(true); r != -1;
         r = st.store.FindCompleteSignal(false)) {
        st.store.GetOctet(octets);
        std::int32_t dropped = st.store.GetDroppedOctets();
        SignalTableRow* row = RowAt(qd, r);
        if (row == nullptr) {  // the table was set up anew meanwhile
            st.store.ClearSignal();
            continue;
        }
        std::size_t count = octets.size() / 2;
        if (row->nameGiven[kInitial] && row->dataOffset > 0) {
            count += static_cast<std::size_t>(row->dataOffset);  // zero octets appended
        }
        ctx.Buffer().ClearMessageBuffer();
        const std::size_t placed = std::min<std::size_t>(count, kBufferOctets);
        for (std::size_t k = 0; k < placed && k < octets.size() / 2; ++k) {
            ctx.Buffer().SetOctetDecimal(static_cast<int>(k),
                                         Hex2Decimal(std::string_view(octets).substr(k * 2, 2)));
        }
        dropped += static_cast<std::int32_t>(count - placed);
        if (dropped > 0) {
            ShowSignalTraceBox(ctx, "Run-time Error '6' : Overflow \r\n\r\nInput line number " +
                                        std::to_string(ctx.Reports().InputLineNumber()) +
                                        " may have errors.");
            PrintErrorLine(ctx, "Error : Signal" + row->names[kInitial] +
                                    "longer than the message buffer: " + std::to_string(dropped) +
                                    " octets dropped.");
        }
        row->sigTraceType = st.store.GetSigTraceType();
        const HandOnRow h = RowForHandOn(*row);
        const std::string name = row->names[kInitial];
        HandOn(qd, h, name, true, static_cast<int>(placed));
        if (SignalTableRow* after = RowAt(qd, r)) after->octets.clear();
        st.store.ClearSignal();
    }
}

void ClearLineCaptures(SignalTraceState& st) {
    st.toBlock.clear();
    st.toBlockValid = false;
    st.rpSigBlock.clear();
    st.rpSigBlockValid = false;
    st.fromRpNum.clear();
    st.fromRpNumValid = false;
    st.rpPointer.clear();
    st.sigBlock.clear();
    st.sigBlockValid = false;
    st.withFormat = false;
}

bool CountReached(DecodeContext& ctx, const SignalTableRow& row) {
    return GetSignalTraceState(ctx).store.IsOctetCountReached(ctx, row.octetCountText) == -1;
}

void BlankLine(QuorvanDecoder& qd) {
    DecodeContext& ctx = qd;
    SignalTraceState& st = GetSignalTraceState(ctx);
    st.prevLineBlank = true;
    if (st.withFormat) {
        ApplySignalKeepLimit(qd, st.currentRow);
        const SignalTableRow* row = RowAt(qd, st.currentRow);
        if (row != nullptr && row->multiPart && CountStringSet(*row) && CountReached(ctx, *row)) {
            DecodeCompletedSignals(qd);
        }
    }
    DecodeCompletedSignals(qd);
    ClearLineCaptures(st);
}

// Step 6: the block of a COMBSIG, BUFSIG or LSN signal line.
void TakeSignalBlock(SignalTraceState& st, std::string_view line, std::string_view trimmed) {
    if (Contains(line, " COMBSIG ") || Contains(line, " BUFSIG ")) {
        st.sigBlock = std::string(FirstWord(trimmed));
        st.sigBlockValid = !st.sigBlock.empty();
    } else if (trimmed.starts_with("BUFSIG ") && Contains(trimmed, " TO ")) {
        const std::string_view after =
            TrimBlanks(trimmed.substr(trimmed.find(" TO ") + std::string_view(" TO ").size()));
        if (!after.empty() && !Contains(after, " ")) {
            st.sigBlock = std::string(after);
            st.sigBlockValid = true;
        }
    } else if (Contains(trimmed, " LSN=H'")) {
        const auto signal = trimmed.find(" SIGNAL ");
        if (signal != std::string_view::npos && signal > 0) {
            const std::string_view word = FirstWord(trimmed);
            if (!word.empty()) {
                st.sigBlock = std::string(word);
                st.sigBlockValid = true;
            }
        }
    }
}

// Step 7: RP number, RP signal block and the block after " TO ".
void TakeRpSignal(SignalTraceState& st, std::string_view line, std::string_view trimmed) {
    if (Contains(line, "RPSIG ")) {
        if (Contains(line, "FROM RP ")) {
            st.fromRpNum = RpNumber(WordAfter(line, "FROM RP "));
            st.fromRpNumValid = true;
            if (Contains(line, " TO ")) {
                st.toBlock = WordAfter(line, " TO ");
                st.toBlockValid = true;
            }
        }
        const auto blank = trimmed.find(' ');
        const auto rpsig = trimmed.find("RPSIG ");
        if (blank != std::string_view::npos && rpsig != std::string_view::npos && blank < rpsig) {
            st.rpSigBlock = std::string(FirstWord(trimmed));
            st.rpSigBlockValid = true;
        }
    } else if (Contains(line, "FROM RP ")) {
        st.fromRpNum = RpNumber(WordAfter(line, "FROM RP "));
        st.fromRpNumValid = true;
    }
}

// Step 8: time stamps inside lines.
void TakeLineTimeStamps(DecodeContext& ctx, std::string_view line) {
    if (Contains(line, "(Rx):") && line.starts_with('|')) {
        const auto dot = line.find('.');
        const auto dot2 = dot == std::string_view::npos ? dot : line.find('.', dot + 1);
        if (dot == 3 && dot2 == 6) {
            const std::string date = std::string(Cut(line, 7, 4)) + "-" +
                                     std::string(Cut(line, 4, 2)) + "-" +
                                     std::string(Cut(line, 1, 2));
            std::string time;
            const auto colon = line.find(':');
            const auto colon2 = colon == std::string_view::npos ? colon : line.find(':', colon + 1);
            if (colon == 15 && colon2 == 18) {
                time = std::string(Cut(line, 13, 12));
            } else {
                const auto rx = line.find("(Rx)");
                const auto blank = line.find(' ', rx);
                if (blank != std::string_view::npos) {
                    const std::string_view rest = TrimBlanks(line.substr(blank + 1));
                    if (rest.size() > 8 && rest[2] == ':' && rest[8] == ',') {
                        time = std::string(Cut(rest, 0, 12));
                    }
                }
            }
            if (!time.empty()) {
                std::string stamp = date + " " + time;
                std::replace(stamp.begin(), stamp.end(), ',', '.');
                SaveSignalTimeStamp(ctx, 0, stamp);
            }
        }
    }
    if (Contains(line, " JOB ")) {
        for (std::size_t i = 0; i < kJobVariables.size(); ++i) {
            const auto at = line.find(kJobVariables[i]);
            if (at == std::string_view::npos) continue;
            SaveSignalTimeStamp(ctx, 40 + static_cast<int>(i),
                                line.substr(at + kJobVariables[i].size()));
            break;
        }
    }
}

void PageHeader(DecodeContext& ctx, std::string_view line) {
    if (!(Contains(line, " TIME ") && Contains(line, " PAGE ") &&
          (Contains(line, " AT-") || Contains(line, " AD-") || Contains(line, " NVT-"))))
        return;
    const std::size_t at = line.find(" TIME ") + std::string_view(" TIME ").size();
    SaveSignalTimeStamp(ctx, 1, Cut(line, at, 6));
    SaveSignalTimeStamp(ctx, 2, Cut(line, at + 7, 4));
    GetSignalTraceState(ctx).msStamp = ".??????";
}

// The block of a segment head; false when it cannot be read.
bool SegmentBlock(DecodeContext& ctx, std::string_view line, std::string_view trimmed,
                  std::string_view stageName, std::string& block) {
    SignalTraceState& st = GetSignalTraceState(ctx);
    const std::string padded = " " + std::string(line) + " ";
    if (Contains(padded, " TO ") || Contains(padded, " FROM ")) {
        if (st.toBlockValid) {
            block = st.toBlock;
        } else if (Contains(padded, " TO ") && Contains(padded, " FROM ")) {
            block = WordAfter(padded, " FROM ");
            st.rpSigBlockValid = true;
        } else {
            ShowSignalTraceBox(ctx,
                               "Error : Signal octet reading failed.\r\n\r\n" + std::string(line));
            return false;
        }
        return true;
    }
    block = std::string(FirstWord(trimmed));
    if (trimmed.starts_with(TrimBlanks(stageName)) && st.rpSigBlockValid) block = st.rpSigBlock;
    return true;
}

void PrintPreviousSignalError(DecodeContext& ctx, const std::string& text) {
    ctx.Printer().PrintLine("", "", "", 0);
    ctx.Printer().PrintLine("", text, "", 0);
    ctx.Printer().PrintLine(
        "", "        Some octets in the message contain invalid data (all zeros).", "", 0);
    ctx.Printer().PrintLine("", "", "", 0);
}

// Step 10: the first row whose name the line holds takes it.
void HeadLine(QuorvanDecoder& qd, std::string_view line, std::string_view trimmed) {
    DecodeContext& ctx = qd;
    SignalTraceState& st = GetSignalTraceState(ctx);
    for (std::int16_t r = 0; RowAt(qd, r) != nullptr; ++r) {
        SignalTableRow* row = RowAt(qd, r);
        if (row->block != "-" && !(st.rpSigBlockValid && st.rpSigBlock == row->block)) continue;
        int stage = -1;
        if (!row->partFlags[kSingle] && Contains(line, row->names[kSingle])) {
            stage = kSingle;
        } else {
            for (const int s : {kInitial, kSubsequent, kEnd}) {
                if (Contains(line, row->names[static_cast<std::size_t>(s)])) {
                    stage = s;
                    break;
                }
            }
        }
        if (stage < 0) continue;

        CSigOctets& store = st.store;
        const std::string initialName = row->names[kInitial];
        if (stage != kSingle) {
            std::string block;
            const bool blockRead = SegmentBlock(ctx, line, trimmed,
                                                row->names[static_cast<std::size_t>(stage)], block);
            row->blockName = block;
            const bool rp = row->findByRpAndPointer;
            if (stage == kInitial) {
                if (blockRead) {
                    if (store.SaveBlockSigName(ctx, block, initialName, r, rp,
                                               st.currentTraceType) == -1) {
                        DecodeCompletedSignals(qd);
                        store.SaveBlockSigName(ctx, block, initialName, r, rp, st.currentTraceType);
                    }
                }
                row = RowAt(qd, r);
                if (row == nullptr) return;
                row->sigTraceType = st.currentTraceType;
            } else if (blockRead) {
                store.FindBlockSigName(block, initialName, rp, st.currentTraceType, stage == kEnd);
            }
            if (!blockRead) store.DropCurrent();
            // The single stage is left as it was.
            for (const int s : {kInitial, kSubsequent, kEnd})
                row->partFlags[static_cast<std::size_t>(s)] = s == stage;
        } else {
            std::string error;
            if (row->partFlags[kInitial]) {
                error = "ERROR : Previous signal " + row->names[kInitial] + " is not followed by " +
                        row->names[kSubsequent] + " or " + row->names[kEnd] + ".";
            } else if (row->partFlags[kSubsequent]) {
                error = "ERROR : Previous signal " + row->names[kSubsequent] +
                        " is not followed by " + row->names[kEnd] + ".";
            }
            if (!error.empty()) {
                PrintPreviousSignalError(ctx, error);
                DecodeCompletedSignals(qd);
                row = RowAt(qd, r);
                if (row == nullptr) return;
            }
            SetCbSignalName(ctx, std::string(TrimBlanks(row->names[kSingle])));
            row->partFlags = {};
            row->partFlags[kSingle] = true;
            row->sigTraceType = st.currentTraceType;
        }
        row->dataLines = true;
        row->dataContinues = true;
        row->firstDataLine = true;
        row->skipped = 0;
        row->stageOctets = 0;
        row->stageFirstOctet.clear();
        st.rpPendingOctets.clear();
        st.currentRow = r;
        st.rowTaken = true;
        break;
    }
}

// Step 11: a data line of the current row.
void DataLine(QuorvanDecoder& qd, std::string_view line) {
    DecodeContext& ctx = qd;
    SignalTraceState& st = GetSignalTraceState(ctx);
    const std::int16_t r = st.currentRow;
    const DataLineFacts facts = HandleSignalDataLine(qd, r, std::string(line));
    if (!facts.taken || facts.endsWithComma) return;
    const SignalTableRow* row = RowAt(qd, r);
    if (row == nullptr) return;
    if (facts.yielded) {
        if (facts.last) {
            ApplySignalKeepLimit(qd, r);
            if (row->multiPart && CountStringSet(*row) && CountReached(ctx, *row)) {
                DecodeCompletedSignals(qd);
            } else if (row->endByOctetCount && CountStringSet(*row) && CountReached(ctx, *row)) {
                DecodeCompletedSignals(qd);
            }
        } else if (Contains(line, ",")) {
            const SignalStage stage = StageOf(*row);
            if ((stage == SignalStage::Subsequent || stage == SignalStage::End) && row->multiPart &&
                CountStringSet(*row) && CountReached(ctx, *row)) {
                DecodeCompletedSignals(qd);
            } else if (row->endByOctetCount && CountStringSet(*row) && CountReached(ctx, *row)) {
                DecodeCompletedSignals(qd);
            }
        }
    }
    if (facts.final) DecodeCompletedSignals(qd);
    if (facts.last) {
        if (SignalTableRow* after = RowAt(qd, r)) after->dataContinues = false;
    }
}

}  // namespace

SignalTraceState& GetSignalTraceState(DecodeContext& ctx) {
    return ctx.Module<SignalTraceState>();
}

void ShowSignalTraceBox(DecodeContext& ctx, std::string text, std::string title) {
    platform::MessageBox box;
    box.text = std::move(text);
    box.title = std::move(title);
    ctx.Reports().ShowMessage(box);
}

void SaveSignalTimeStamp(DecodeContext& ctx, int kind, std::string_view text) {
    const SignalTraceState& st = GetSignalTraceState(ctx);
    if (st.saveTimeStamp) {
        st.saveTimeStamp(ctx, kind, text);
    } else {
        SaveTimeStampPart(ctx, kind, text);
    }
}

SignalStage StageOf(const SignalTableRow& row) {
    if (row.partFlags[kEnd]) return SignalStage::End;
    if (row.partFlags[kSubsequent]) return SignalStage::Subsequent;
    if (row.partFlags[kInitial]) return SignalStage::Initial;
    if (row.partFlags[kSingle]) return SignalStage::Single;
    return SignalStage::None;
}

void StartSignalTraceSession(DecodeContext& ctx) {
    SignalTraceState& st = GetSignalTraceState(ctx);
    st.msStamp = ".??????";
    st.msStampValid = false;
    st.traceHeadSeen = false;
    st.rowTaken = false;
}

void FinishSignalTraceInput(DecodeContext& ctx) {
    SignalTraceState& st = GetSignalTraceState(ctx);
    if (st.traceHeadSeen && !st.rowTaken) {
        ctx.Reports().ReportNothingDecoded(
            "no :SIGNAL_SETUP row matches this trace: nothing decoded");
    }
    st.traceHeadSeen = false;
    st.rowTaken = false;
}

void DecodeCompletedSignals(QuorvanDecoder& qd) {
    DecodeContext& ctx = qd;
    SignalTraceState& st = GetSignalTraceState(ctx);
    if (st.msStampValid) SaveSignalTimeStamp(ctx, 3, st.msStamp);
    DecodeSingleSignals(qd);
    for (SignalTableRow& row : qd.SignalTable()) row.dataLines = false;
    DecodeStoredSignals(qd);
    st.msStamp = "mmmmmmm";
    st.msStampValid = false;
}

void Decode_PTS_New(QuorvanDecoder& qd, const std::string& inputLine, bool endOfFile) {
    DecodeContext& ctx = qd;
    SignalTraceState& st = GetSignalTraceState(ctx);
    std::string_view line = endOfFile ? std::string_view() : std::string_view(inputLine);

    // End of input: a row without an end name completes its signal.
    if (endOfFile) {
        if (SignalTableRow* row = RowAt(qd, st.currentRow); row != nullptr && row->multiPart) {
            row->partFlags[kEnd] = true;
            if (row->findByRpAndPointer) {
                st.store.FindBlockInitSigRPandPtr(row->blockName, row->names[kInitial],
                                                  row->rpNumber, row->pointer, true);
            } else {
                st.store.FindBlockSigName(row->blockName, row->names[kInitial], false,
                                          st.currentTraceType, true);
            }
            DecodeCompletedSignals(qd);
        }
    }

    std::string_view trimmed = TrimBlanks(line);
    if (st.prevLineBlank && trimmed == "END") {
        if (const SignalTableRow* row = RowAt(qd, st.currentRow);
            row != nullptr && AnyStage(*row)) {
            st.store.MarkAllSignalsCompleted();
            DecodeCompletedSignals(qd);
        }
    }
    if (trimmed.empty()) {
        BlankLine(qd);
        return;
    }
    st.prevLineBlank = false;

    // Trace heads, with TAB characters read as blanks.
    {
        std::string tabless;
        std::string_view head = trimmed;
        if (Contains(line, "\t")) {
            tabless = std::string(line);
            std::replace(tabless.begin(), tabless.end(), '\t', ' ');
            head = TrimBlanks(tabless);
        }
        for (std::size_t i = 0; i < kTraceHeads.size(); ++i) {
            if (head == kTraceHeads[i]) {
                st.currentTraceType = static_cast<std::int16_t>(i + 1);
                st.traceHeadSeen = true;
                SetCbTraceHead(ctx, std::string(head));
            }
        }
        if (head == "ON VAR" || head == "ON IA") {
            SetCbTraceHead(ctx, std::string(head));
            SetCbTraceHead(ctx, std::string(head));
        }
    }

    // A time-stamp word at the start of the line.
    std::string afterStamp;  // the line without its time-stamp word
    if (const auto blank = trimmed.find(' '); blank != std::string_view::npos) {
        const std::string_view word(trimmed.data(), blank);
        if (std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            if (word.size() == 7) {
                st.msStamp = std::string(word);
                st.msStampValid = true;
            } else {
                st.msStamp = "mmmmmmm";
                st.msStampValid = false;
            }
            afterStamp = std::string(trimmed.substr(blank));
            line = afterStamp;
            trimmed = TrimBlanks(line);
        }
    }

    TakeSignalBlock(st, line, trimmed);
    TakeRpSignal(st, line, trimmed);
    TakeLineTimeStamps(ctx, line);

    // Classification.
    const bool hasHex = Contains(line, "H'");
    const SignalTableRow* current = RowAt(qd, st.currentRow);
    if (hasHex && !Contains(line, " TREVASK ID") && !Contains(line, "TREVASK ID:") &&
        current != nullptr && current->dataLines && current->dataContinues &&
        !Contains(line, " SIGNAL ") && !Contains(line, " LSN=") && !Contains(line, "ON THL")) {
        DataLine(qd, line);
        return;
    }
    if (Contains(line, " TIME ") || Contains(line, " PAGE ") || !hasHex) {
        PageHeader(ctx, line);
        return;
    }
    HeadLine(qd, line, trimmed);
    if (const SignalTableRow* row = RowAt(qd, st.currentRow); row == nullptr || !AnyStage(*row)) {
        st.msStampValid = false;
    }
}

}  // namespace quorvan
