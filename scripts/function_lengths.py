#!/usr/bin/env python3
"""Lists the C++ functions longer than a given number of lines.

A function's length runs from the line of its name to the line of its
closing brace, both counted. The reader understands enough C++ to be
reliable on this code:
  - braces inside comments, string literals (raw strings too) and character
    literals are not counted; digit separators (1'000) are numbers;
  - preprocessor lines are skipped;
  - namespaces, classes, structs, unions, enums and extern "C" blocks are
    scopes, not functions: member functions defined inside a class are
    listed as Class::Name;
  - a constructor's initialiser list (a_{1}, b{}) belongs to the constructor;
  - lambdas and local classes belong to the function they stand in; a lambda
    stored in a variable at namespace scope is listed under that variable;
  - brace initialisers at namespace or class scope (tables) are not
    functions.

By default the product folders are read: every top-level folder of the
repository except tests/, build folders and hidden folders.

Usage:
  scripts/function_lengths.py [-n LINES] [--all] [PATH ...]
      -n LINES   list functions longer than LINES lines (default 150)
      --all      list every function, longest first
      PATH       files or folders to read instead of the product folders
  scripts/function_lengths.py --self-test
      read a small sample and check what is found

Output: one line per function, longest first: "LINES  FILE:LINE  NAME".
The exit status is 1 when some function is longer than LINES (not with
--all), so the script can guard a build step.
"""
import argparse
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCE_SUFFIXES = {".cpp", ".cc", ".cxx", ".h", ".hpp", ".hh", ".inl"}
EXCLUDED_TOP = {"tests", "build", "build-dev"}

IDENT_RE = re.compile(r"[A-Za-z_]\w*")
NUMBER_RE = re.compile(r"\.?\d(?:[\w.']|[eEpP][+-])*")
RAW_PREFIX_RE = re.compile(r"(?:u8|u|U|L)?R\"([^ ()\\\t\n]{0,16})\(")
QUALIFIERS = {"const", "noexcept", "override", "final", "volatile", "mutable",
              "constexpr", "consteval", "&", "&&", "try"}
SCOPE_KEYWORDS = {"namespace", "class", "struct", "union", "enum"}


def tokenize(text):
    """Yields (token, line) pairs, leaving out comments, preprocessor lines
    and the contents of literals (a literal becomes the token '""')."""
    i, line, n = 0, 1, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
            at_line_start = True
            continue
        if c in " \t\r\f\v":
            i += 1
            continue
        if c == "#" and at_line_start:
            # Preprocessor line, with its continuations and comments.
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    line += 1
                    i += 2
                    continue
                if text.startswith("/*", i):
                    end = text.find("*/", i + 2)
                    end = n if end < 0 else end + 2
                    line += text.count("\n", i, end)
                    i = end
                    continue
                if text.startswith("//", i):
                    while i < n and text[i] != "\n":
                        i += 1
                    break
                i += 1
            continue
        at_line_start = False
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
            continue
        raw = RAW_PREFIX_RE.match(text, i)
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            close = ")" + raw.group(1) + '"'
            end = text.find(close, raw.end())
            end = n if end < 0 else end + len(close)
            yield '""', line
            line += text.count("\n", i, end)
            i = end
            continue
        if c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c:
                if text[j] == "\\":
                    j += 1
                elif text[j] == "\n":
                    break
                j += 1
            yield '""', line
            i = j + 1
            continue
        if c.isdigit() or (c == "." and i + 1 < n and text[i + 1].isdigit()):
            m = NUMBER_RE.match(text, i)
            yield m.group(0), line
            i = m.end()
            continue
        m = IDENT_RE.match(text, i)
        if m:
            word = m.group(0)
            # A literal prefix (u8"..", L'x') belongs to the literal.
            if i + len(word) < n and text[m.end()] in "\"'" and word in ("u8", "u", "U", "L"):
                i = m.end()
                continue
            yield word, line
            i = m.end()
            continue
        for op in ("::", "->", "&&", "||", "<<", ">>", "<=", ">=", "==", "!="):
            if text.startswith(op, i):
                yield op, line
                i += len(op)
                break
        else:
            yield c, line
            i += 1


class Function:
    def __init__(self, name, path, first_line, last_line):
        self.name = name
        self.path = path
        self.first_line = first_line
        self.last_line = last_line

    @property
    def lines(self):
        return self.last_line - self.first_line + 1


def top_level(tokens):
    """The tokens of a statement outside (), [] and {} (template angle
    brackets are not tracked)."""
    depth = 0
    for tok, line in tokens:
        if tok in "([{":
            depth += 1
        elif tok in ")]}":
            depth -= 1
        elif depth == 0:
            yield tok, line


def function_name(statement):
    """Returns (name, line) when the statement before a '{' declares a
    function body, else None."""
    toks = [t for t, _ in statement]
    if not toks:
        return None
    flat = list(top_level(statement))
    flat_toks = [t for t, _ in flat]
    if any(t in SCOPE_KEYWORDS for t in flat_toks[:1]) or \
            (flat_toks and flat_toks[0] == "template" and
             any(t in SCOPE_KEYWORDS for t in flat_toks) and "(" not in toks):
        return None
    if flat_toks[:1] == ["extern"] and len(flat_toks) == 2 and flat_toks[1] == '""':
        return None
    # A variable holding a lambda: "auto f = [..](..) {".
    if "=" in flat_toks:
        eq = flat_toks.index("=")
        if flat_toks[eq - 1:eq] == ["operator"]:
            pass
        else:
            after = statement[[i for i, (t, _) in enumerate(statement) if t == "="][0] + 1:]
            if after and after[0][0] == "[":
                name_tok = [t for t in flat[:eq] if IDENT_RE.fullmatch(t[0])]
                if name_tok:
                    return "lambda " + name_tok[-1][0], name_tok[-1][1]
            return None
    # Find the parameter list: the first '(' at depth 0 whose preceding token
    # is a name (or operator symbol).
    depth = 0
    for i, (tok, line) in enumerate(statement):
        if tok == "(" and depth == 0 and i > 0:
            prev = statement[i - 1][0]
            name_end = i - 1
            if IDENT_RE.fullmatch(prev) or prev in ("operator",) or \
                    (i >= 2 and statement[i - 2][0] == "operator") or \
                    (prev == ")" and i >= 3 and statement[i - 3][0] == "operator"):
                if prev in ("if", "while", "for", "switch", "return", "sizeof",
                            "decltype", "alignas", "alignof", "static_assert",
                            "__attribute__"):
                    return None
                # Walk back over the qualified name.
                j = name_end
                while j >= 0 and statement[j][0] not in ("::",) and \
                        not IDENT_RE.fullmatch(statement[j][0]):
                    j -= 1  # operator symbols
                k = j
                parts = [statement[k][0]]
                while k >= 2 and statement[k - 1][0] == "::" and \
                        (IDENT_RE.fullmatch(statement[k - 2][0]) or statement[k - 2][0] == ">"):
                    if statement[k - 2][0] == ">":
                        break
                    parts.insert(0, statement[k - 2][0])
                    k -= 2
                if statement[k - 1][0] == "~" if k >= 1 else False:
                    parts[-1] = "~" + parts[-1]
                name = "::".join(parts)
                if parts[-1] == "operator":
                    sym = "".join(t for t, _ in statement[name_end + 1 - (name_end - j):i])
                    name += sym
                return name, statement[k][1]
        if tok in "([{":
            depth += 1
        elif tok in ")]}":
            depth -= 1
    return None


def scan(text, path):
    """Returns the functions defined in a source text."""
    functions = []
    tokens = list(tokenize(text))
    # scope stack entries: ("scope", class name or None) for namespaces,
    # classes and extern blocks.
    scopes = []
    statement = []
    i, n = 0, len(tokens)
    while i < n:
        tok, line = tokens[i]
        if tok == ";":
            statement = []
            i += 1
            continue
        if tok == "}":
            if scopes:
                scopes.pop()
            statement = []
            i += 1
            continue
        if tok == ":" and len(statement) == 1 and statement[0][0] in (
                "public", "private", "protected", "signals", "slots", "Q_SIGNALS", "Q_SLOTS"):
            statement = []
            i += 1
            continue
        if tok == ":" and len(statement) == 2 and statement[0][0] in (
                "public", "private", "protected") and statement[1][0] in ("slots", "Q_SLOTS"):
            statement = []
            i += 1
            continue
        if tok in ("(", "["):
            # Copy the bracketed group whole, so that braces inside it (a
            # default argument, a lambda in an initialiser) do not open scopes.
            close = ")" if tok == "(" else "]"
            depth = 0
            while i < n:
                statement.append(tokens[i])
                if tokens[i][0] in ("(", "["):
                    depth += 1
                elif tokens[i][0] in (")", "]"):
                    depth -= 1
                    if depth == 0:
                        break
                i += 1
            i += 1
            continue
        if tok != "{":
            statement.append((tok, line))
            i += 1
            continue
        # A '{' at namespace or class scope.
        found = function_name(statement)
        if found and in_initialiser_list(statement) and statement[-1][0] not in (")", "}") \
                and IDENT_RE.fullmatch(statement[-1][0]) and statement[-1][0] not in QUALIFIERS:
            # a member's brace initialiser inside a constructor's list
            end = matching_brace(tokens, i)
            statement.extend(tokens[i:end + 1])
            i = end + 1
            continue
        if found and not looks_like_variable(statement):
            end = matching_brace(tokens, i)
            name, first_line = found
            cls = [s for s in scopes if s]
            if cls and "::" not in name:
                name = "::".join(cls) + "::" + name
            functions.append(Function(name, path, first_line, tokens[end][1] if end < n else line))
            statement = []
            i = end + 1
            continue
        flat = [t for t, _ in top_level(statement)]
        if flat and (flat[0] in SCOPE_KEYWORDS or flat[0] == "extern" or
                     (flat[0] == "template" and any(t in SCOPE_KEYWORDS for t in flat)) or
                     any(t in ("class", "struct", "union") for t in flat[:3])) and "=" not in flat:
            kind = next((t for t in flat if t in SCOPE_KEYWORDS), None)
            if kind == "enum" or (kind is None and flat[0] == "extern"):
                end = matching_brace(tokens, i)
                statement = []
                i = end + 1
                continue
            if kind in ("class", "struct", "union"):
                k = flat.index(kind)
                rest = [t for t in flat[k + 1:] if IDENT_RE.fullmatch(t) and
                        t not in ("final", "alignas")]
                scopes.append(rest[0] if rest else "")
            else:
                scopes.append(None)
            statement = []
            i += 1
            continue
        # A brace initialiser (a table, a default member value): skip it.
        end = matching_brace(tokens, i)
        statement.extend(tokens[i:end + 1])
        i = end + 1
    return functions


def in_initialiser_list(statement):
    """True when the statement is a constructor head with ': member(..)'."""
    depth = 0
    seen_params = False
    for tok, _ in statement:
        if tok in "([{":
            if tok == "(" and depth == 0:
                seen_params = True
            depth += 1
        elif tok in ")]}":
            depth -= 1
        elif tok == ":" and depth == 0 and seen_params:
            return True
    return False


def looks_like_variable(statement):
    """True for 'std::function<void(int)> f' style declarations: after the
    parameter list's ')' only qualifiers, '-> type', 'noexcept(..)' or an
    initialiser list may follow."""
    if in_initialiser_list(statement):
        return False
    depth = 0
    last_close = None
    for idx, (tok, _) in enumerate(statement):
        if tok in "([{":
            depth += 1
        elif tok in ")]}":
            depth -= 1
            if depth == 0 and tok == ")":
                last_close = idx
    if last_close is None:
        return True
    tail = [t for t, _ in statement[last_close + 1:]]
    if not tail:
        return False
    if "->" in tail or "requires" in tail:
        return False
    return not all(t in QUALIFIERS or t in ("requires",) for t in tail if t not in "()")


def matching_brace(tokens, i):
    depth = 0
    n = len(tokens)
    while i < n:
        tok = tokens[i][0]
        if tok == "{":
            depth += 1
        elif tok == "}":
            depth -= 1
            if depth == 0:
                return i
        i += 1
    return n - 1


def source_files(paths):
    for p in paths:
        if p.is_file():
            yield p
        elif p.is_dir():
            for f in sorted(p.rglob("*")):
                if f.suffix in SOURCE_SUFFIXES and f.is_file():
                    yield f


def product_folders():
    return [d for d in sorted(ROOT.iterdir())
            if d.is_dir() and not d.name.startswith(".") and d.name not in EXCLUDED_TOP
            and not d.name.startswith("build")]


def find_functions(paths):
    result = []
    for f in source_files(paths):
        text = f.read_text(encoding="latin-1")
        try:
            shown = f.resolve().relative_to(ROOT)
        except ValueError:
            shown = f
        result.extend(scan(text, str(shown)))
    return result


SAMPLE = r'''
namespace outer {
namespace {
const char* kText = "{ not a brace";
const char kBrace = '{';
int kTable[] = {1, 2, 3};
auto kLambda = [](int x) {
    return x + 1'000;
};
}  // namespace

/* a comment { */
class Holder : public Base {
public:
    Holder(int a) : a_{a}, b_(a) {
        Use(R"x(raw { text)x");
    }
    int Get() const override { return a_; }
private slots:
    void Slot();
    int a_{0};
    std::function<void(int)> f_{};
};

#define OPEN {
std::string Holder::Render(std::string_view s) const
{
    auto inner = [&](int v) {
        if (v) { return 1; }
        return 0;
    };
    struct Local { int x; };
    return inner(1) ? "}" : "{";
}

bool operator==(const Holder& a, const Holder& b) noexcept {
    return a.Get() == b.Get();
}

template <typename T>
T Twice(T v) requires std::integral<T> {
    const T twice = v + v;
    return twice;
}
}  // namespace outer
'''


def self_test():
    found = {f.name: (f.first_line, f.lines) for f in scan(SAMPLE, "sample.cpp")}
    expected = {
        "lambda kLambda": (7, 3),
        "Holder::Holder": (15, 3),
        "Holder::Get": (18, 1),
        "Holder::Render": (26, 9),
        "operator==": (36, 3),
        "Twice": (41, 4),
    }
    if found != expected:
        print("self-test failed:\n  found    %s\n  expected %s" % (found, expected))
        return 1
    print("self-test passed")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-n", type=int, default=150, metavar="LINES")
    parser.add_argument("--all", action="store_true")
    parser.add_argument("--self-test", action="store_true")
    parser.add_argument("paths", nargs="*", type=Path)
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    functions = find_functions(args.paths or product_folders())
    if not args.all:
        functions = [f for f in functions if f.lines > args.n]
    functions.sort(key=lambda f: (-f.lines, f.path, f.first_line))
    for f in functions:
        print("%5d  %s:%d  %s" % (f.lines, f.path, f.first_line, f.name))
    return 0 if args.all or not functions else 1


if __name__ == "__main__":
    sys.exit(main())
