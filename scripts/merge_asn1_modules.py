#!/usr/bin/env python3
"""Merge published ASN.1 module files into one module file that the ASN.1
module reader takes.

    merge_asn1_modules.py [-o OUT] [--name NAME] FILE...

Every FILE may hold one module or several. The first module of the first
FILE is the root: its definitions come first, in their order, so that its
first definition is the type that data is interpreted against. Each IMPORTS
clause is resolved by module name among the modules given: the imported
definitions, and everything they use in turn, are merged into the root
module. Modules given but imported by nobody (the dialogue modules beside a
message module, for instance) follow as modules of their own, each with what
it imports, so that an EXTERNAL value can be interpreted by them.

The module reader knows a part of ASN.1 only; the merge writes what it
knows:

  * IMPORTS and EXPORTS are dropped (their definitions are merged).
  * Tagging: the merged module keeps the root module's tag default. A tag
    of a module whose default differs gets its IMPLICIT or EXPLICIT written
    out; in an IMPLICIT TAGS result a redundant IMPLICIT is dropped.
  * Parameterised types lose their parameter lists, formal and actual.
  * Information object classes are resolved: a fixed-type value field
    (CLASS.&code) becomes its type, any other field an open type: ANY
    DEFINED BY the component its table constraint names ({@opcode}), else
    ANY.
    Information objects, object sets, value sets and value assignments
    other than INTEGER and OBJECT IDENTIFIER ones are left out, and so are
    the classes themselves when nothing else uses them.
  * Selection types (name < Type) become the selected alternative's type.
  * Constraints other than sizes and value ranges (user-defined, table,
    relational, WITH COMPONENTS, exception marks) are dropped, and a
    DEFAULT value becomes OPTIONAL (the same to a decoder).
  * A module that uses EXTERNAL gets its definition (X.690's encoding).

The result goes to OUT (default: the standard output) with CR LF line ends.
The exit status is 1, with a message on stderr, when an imported module is
not among the files or a file holds no module.
"""

import argparse
import re
import sys

# Tokens as the module reader cuts them: at blanks and at the eight
# brackets and separators, with "::=" standing alone; ranges (1..4), class
# field references (CLASS.&field) and choice values (present:-1) stay whole.
TOKEN_RE = re.compile(r'"(?:[^"]|"")*"|::=|[\[\]{}(),;]|[^\s\[\]{}(),;"]+?(?=::=|[\s\[\]{}(),;"]|$)')

UNIVERSAL_WORDS = {
    "BOOLEAN", "INTEGER", "BIT", "OCTET", "STRING", "NULL", "OBJECT", "IDENTIFIER",
    "REAL", "ENUMERATED", "SEQUENCE", "SET", "OF", "CHOICE", "EXTERNAL", "ANY",
    "DEFINED", "BY", "OPTIONAL", "DEFAULT", "IMPLICIT", "EXPLICIT", "SIZE", "MAX",
    "MIN", "TRUE", "FALSE", "APPLICATION", "UNIVERSAL", "PRIVATE", "COMPONENTS",
    "CLASS", "WITH", "SYNTAX", "UNIQUE", "ObjectDescriptor", "UTCTime",
    "GeneralizedTime", "IA5String", "NumericString", "PrintableString",
    "VisibleString", "GraphicString", "TeletexString", "T61String",
    "VideotexString", "GeneralString", "UniversalString", "BMPString",
    "UTF8String", "RELATIVE-OID", "EMBEDDED", "PDV", "CHARACTER", "ABSENT",
    "PRESENT", "INCLUDES", "EXCEPT", "ALL", "FROM", "CONSTRAINED", "PATTERN",
    "CONTAINING", "ENCODED", "INSTANCE", "TYPE-IDENTIFIER", "ABSTRACT-SYNTAX",
    "PLUS-INFINITY", "MINUS-INFINITY", "UNION", "INTERSECTION",
}


class MergeError(Exception):
    pass


def strip_comments(text):
    """Removes "--" comments (to the next "--" or the line end) and /* */."""
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    out = []
    for line in text.splitlines():
        kept = []
        i = 0
        in_comment = False
        in_string = False
        while i < len(line):
            if not in_comment and line[i] == '"':
                in_string = not in_string
            if not in_string and line.startswith("--", i):
                in_comment = not in_comment
                i += 2
                continue
            if not in_comment:
                kept.append(line[i])
            i += 1
        out.append("".join(kept))
    return "\n".join(out)


def tokenize(text):
    return TOKEN_RE.findall(text)


class Module:
    def __init__(self, name, tagging, body, source):
        self.name = name
        self.tagging = tagging  # "IMPLICIT", "EXPLICIT" or "AUTOMATIC"
        self.source = source
        self.imports = []  # (symbols, module name)
        self.assignments = []  # token lists, one per assignment
        self._split_body(body)

    def _split_body(self, toks):
        # toks: (token, line) pairs.
        i = 0
        words = [t for t, _ in toks]
        if words[i:i + 1] == ["EXPORTS"]:
            i = words.index(";", i) + 1
        if words[i:i + 1] == ["IMPORTS"]:
            end = words.index(";", i)
            self._read_imports(words[i + 1:end])
            i = end + 1
        # An assignment starts with the first token of the line that holds
        # its "::=" (or of the line before, when "::=" opens its line).
        starts = []
        depth = 0
        for k in range(i, len(toks)):
            t, line = toks[k]
            if t in "{([":
                depth += 1
            elif t in "})]":
                depth -= 1
            elif t == "::=" and depth == 0:
                if k > i and toks[k - 1][1] != line:
                    line = toks[k - 1][1]
                s = k
                while s > i and toks[s - 1][1] == line:
                    s -= 1
                starts.append(s)
        starts.append(len(toks))
        for a, b in zip(starts, starts[1:]):
            self.assignments.append(words[a:b])

    def _read_imports(self, toks):
        symbols = []
        k = 0
        while k < len(toks):
            t = toks[k]
            if t == "FROM":
                name = toks[k + 1]
                self.imports.append((symbols, name))
                symbols = []
                k += 2
                if k < len(toks) and toks[k] == "{":
                    d = 0
                    while k < len(toks):
                        if toks[k] == "{":
                            d += 1
                        elif toks[k] == "}":
                            d -= 1
                            if d == 0:
                                k += 1
                                break
                        k += 1
                elif k < len(toks) and re.match(r"[a-z]", toks[k]) and \
                        (k + 1 >= len(toks) or toks[k + 1] in (",",) or toks[k + 1] == "FROM"):
                    # An object identifier value reference after the module
                    # name would be ambiguous with the next symbol; symbols
                    # are kept.
                    pass
                continue
            if t not in (",", "{", "}"):
                symbols.append(t)
            k += 1


def read_modules(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = strip_comments(f.read())
    toks = []
    for number, line in enumerate(text.splitlines()):
        toks.extend((t, number) for t in tokenize(line))
    words = [t for t, _ in toks]
    modules = []
    i = 0
    while i < len(words):
        try:
            d = words.index("DEFINITIONS", i)
        except ValueError:
            break
        name = words[i]
        head = words[d + 1:words.index("::=", d)]
        tagging = "EXPLICIT"
        for word in ("AUTOMATIC", "IMPLICIT", "EXPLICIT"):
            if word in head:
                tagging = word
        b = words.index("BEGIN", d)
        e = b + 1
        depth = 0
        while e < len(words) and not (words[e] == "END" and depth == 0):
            if words[e] in "{([":
                depth += 1
            elif words[e] in "})]":
                depth -= 1
            e += 1
        modules.append(Module(name, tagging, toks[b + 1:e], path))
        i = e + 1
    if not modules:
        raise MergeError(f"{path}: no module (expected 'Name DEFINITIONS ::= BEGIN ... END')")
    return modules


# ---- The merged set ----

class Definition:
    def __init__(self, tokens, module):
        self.module = module
        self.name = tokens[0]
        k = 1
        self.formals = []
        if tokens[k] == "{":
            end = _match(tokens, k)
            self.formals = [t for t in tokens[k + 1:end] if re.match(r"[A-Za-z]", t)]
            k = end + 1
        self.governor = None
        if tokens[k] != "::=":
            self.governor = tokens[k:tokens.index("::=", k)]
        self.rhs = tokens[tokens.index("::=", k) + 1:]

    @property
    def is_type(self):
        return self.name[0].isupper() and self.governor is None

    def kind(self, classes):
        if self.is_type:
            return "class" if self.rhs[:1] == ["CLASS"] else "type"
        return "other"


def _simple_bound(token):
    """A token of a size or value range constraint."""
    if token in ("SIZE", "MAX", "MIN", "(", ")", ",", "...", "<"):
        return True
    bound = r"(-?[0-9]+|MAX|MIN|[a-z][A-Za-z0-9-]*)?"
    return re.fullmatch(bound + r"(<?\.\.<?" + bound + ")?", token) is not None


def _match(tokens, k):
    pairs = {"{": "}", "(": ")", "[": "]"}
    open_, close = tokens[k], pairs[tokens[k]]
    d = 0
    for j in range(k, len(tokens)):
        if tokens[j] == open_:
            d += 1
        elif tokens[j] == close:
            d -= 1
            if d == 0:
                return j
    raise MergeError("unbalanced '" + open_ + "'")


class Merger:
    def __init__(self, modules):
        self.modules = {}
        for m in modules:
            self.modules.setdefault(m.name, m)
        self.order = modules
        self.defs = {}  # (module, name) -> Definition
        for m in modules:
            for a in m.assignments:
                try:
                    d = Definition(a, m)
                except (ValueError, IndexError, MergeError):
                    continue
                self.defs[(m.name, d.name)] = d
        self.classes = {}
        for (mod, name), d in self.defs.items():
            if d.is_type and d.rhs[:1] == ["CLASS"]:
                self.classes[name] = self._class_fields(d.rhs)

    @staticmethod
    def _class_fields(rhs):
        fields = {}
        end = _match(rhs, 1)
        body = rhs[2:end]
        item = []
        for t in body + [","]:
            if t == ",":
                if item and item[0].startswith("&"):
                    fields[item[0]] = item[1:]
                item = []
            else:
                item.append(t)
        return fields

    def resolve(self, module, name, seen=None):
        """The module whose definition `name` seen from `module` is."""
        seen = seen or set()
        if (module.name, name) in self.defs:
            return module
        if module.name in seen:
            return None
        seen.add(module.name)
        for symbols, source in module.imports:
            if name in symbols or name + "{}" in symbols:
                m = self.modules.get(source)
                if m is None:
                    raise MergeError(
                        f"{module.source}: module {source} imported by {module.name} is not "
                        "among the files given")
                return self.resolve(m, name, seen)
        return None

    def check_imports(self):
        for m in self.order:
            for _, source in m.imports:
                if source not in self.modules:
                    raise MergeError(
                        f"{m.source}: module {source} imported by {m.name} is not among the "
                        "files given")

    def field_type(self, ref):
        """The type written for a class field reference CLASS.&field."""
        parts = ref.split(".")
        cls = self.classes.get(parts[0])
        if cls is None or len(parts) != 2:
            return ["ANY"]
        spec = cls.get(parts[1])
        field = parts[1][1:]
        if spec and field[:1].islower():
            typ = []
            for t in spec:
                if t in ("UNIQUE", "OPTIONAL", "DEFAULT"):
                    break
                typ.append(t)
            if typ and not (typ[0] in self.classes):
                return typ
        return ["ANY"]

    # ---- Rewriting one definition ----

    def rewrite(self, d, target_tagging):
        toks = self._resolve_selections(list(d.rhs), d.module)
        toks = self._drop_actual_parameters(toks)
        out = []
        k = 0
        while k < len(toks):
            t = toks[k]
            k += 1
            if ".&" not in t:
                out.append(t)
                continue
            typ = self.field_type(t)
            # An open type whose table constraint names the component that
            # selects it ({@opcode}) is ANY DEFINED BY that component.
            if typ == ["ANY"] and k < len(toks) and toks[k] == "(":
                end = _match(toks, k)
                at = [x for x in toks[k + 1:end] if x.startswith("@")]
                if at:
                    typ = ["ANY", "DEFINED", "BY", at[0].lstrip("@.")]
                    k = end + 1
            out.extend(typ)
        out = self._drop_constraints(out)
        out = self._defaults_as_optional(out)
        return self._retag(out, d.module.tagging, target_tagging)

    @staticmethod
    def _defaults_as_optional(toks):
        """DEFAULT value becomes OPTIONAL: the same to a decoder, and the
        reader takes no default of a BIT STRING."""
        out = []
        k = 0
        while k < len(toks):
            if toks[k] != "DEFAULT":
                out.append(toks[k])
                k += 1
                continue
            out.append("OPTIONAL")
            k += 1
            # The value: a braced group, or a word, with "name : value".
            while k < len(toks):
                if toks[k] == "{":
                    k = _match(toks, k) + 1
                elif toks[k] in (",", "}", ")"):
                    break
                else:
                    k += 1
                    if k < len(toks) and toks[k] == ":":
                        k += 1
                        continue
                if k >= len(toks) or toks[k] != ":":
                    break
                k += 1
        return out

    def _drop_actual_parameters(self, toks):
        out = []
        k = 0
        while k < len(toks):
            t = toks[k]
            out.append(t)
            if re.match(r"[A-Z]", t) and t not in UNIVERSAL_WORDS and \
                    k + 1 < len(toks) and toks[k + 1] == "{" and ".&" not in t:
                end = _match(toks, k + 1)
                inner = toks[k + 2:end]
                # A type reference with actual parameters: Type{...}. A
                # component list or named values follow keywords only.
                if inner[:1] == ["{"] or self._is_parameterised(t):
                    k = end + 1
                    continue
            k += 1
        return out

    def _is_parameterised(self, name):
        return any(d.name == name and d.formals for d in self.defs.values())

    def _resolve_selections(self, toks, module):
        out = []
        k = 0
        while k < len(toks):
            if k + 2 < len(toks) and toks[k + 1] == "<" and re.match(r"[a-z]", toks[k]):
                alt, typename = toks[k], toks[k + 2]
                where = self.resolve(module, typename)
                typ = None
                if where is not None:
                    target = self.defs[(where.name, typename)]
                    typ = self._component_type(target.rhs, alt)
                if typ is None:
                    raise MergeError(f"{module.source}: selection {alt} < {typename} not found")
                # A tagged selection replaces the alternative's own tag.
                if out and out[-1] == "]" and typ[:1] == ["["]:
                    typ = typ[_match(typ, 0) + 1:]
                out.extend(typ)
                k += 3
                if k < len(toks) and toks[k] == "{":
                    k = _match(toks, k) + 1  # the selected type's parameters
                continue
            out.append(toks[k])
            k += 1
        return out

    @staticmethod
    def _component_type(rhs, alt):
        if "{" not in rhs:
            return None
        start = rhs.index("{")
        end = _match(rhs, start)
        depth = 0
        item = []
        for t in rhs[start + 1:end] + [","]:
            if t in "{([":
                depth += 1
            elif t in "})]":
                depth -= 1
            if t == "," and depth == 0:
                if item and item[0] == alt:
                    return item[1:]
                item = []
            else:
                item.append(t)
        return None

    def _drop_constraints(self, toks):
        out = []
        k = 0
        while k < len(toks):
            t = toks[k]
            if t == "(" and out and self._constraint_position(out):
                end = _match(toks, k)
                if not all(_simple_bound(x) for x in toks[k + 1:end]):
                    k = end + 1
                    continue
            if t.startswith("!"):
                # An exception mark: to the end of its constraint or item.
                k += 1
                while k < len(toks) and toks[k] not in (",", "}", ")"):
                    k += 1
                continue
            out.append(t)
            k += 1
        return out

    @staticmethod
    def _constraint_position(out):
        prev = out[-1]
        # Named numbers and values, "name(1)", follow a lower-case name
        # inside braces.
        if re.match(r"[a-z]", prev):
            return False
        return True

    def _untaggable(self, name, seen=()):
        """True for a type whose tag is always explicit: CHOICE, ANY, or a
        reference to one."""
        if name in ("CHOICE", "ANY"):
            return True
        if name in seen:
            return False
        for d in self.defs.values():
            if d.name == name and d.is_type and d.rhs:
                return d.rhs[0] != "[" and self._untaggable(d.rhs[0], seen + (name,))
        return False

    def _retag(self, toks, source, target):
        if "AUTOMATIC" in (source, target):
            return toks
        out = []
        k = 0
        while k < len(toks):
            t = toks[k]
            if t != "[":
                out.append(t)
                k += 1
                continue
            end = _match(toks, k)
            out.extend(toks[k:end + 1])
            k = end + 1
            written = toks[k] if k < len(toks) and toks[k] in ("IMPLICIT", "EXPLICIT") else None
            if written is not None:
                k += 1
            mode = written or source
            # A CHOICE or an open type keeps its tag explicit.
            if k < len(toks) and self._untaggable(toks[k]):
                mode = "EXPLICIT"
            # The target's default goes unwritten (an IMPLICIT TAGS module
            # takes a written IMPLICIT for a fault).
            if mode != target:
                out.append(mode)
        return out

    # ---- What a root uses ----

    def closure(self, root):
        """Definitions of the root module and all they use, root first."""
        result = []
        seen = set()
        queue = [(root, a) for a in (Definition(x, root) for x in root.assignments
                                     if self._definable(x))]
        for m, d in queue:
            key = (d.module.name, d.name)
            if key in seen:
                continue
            seen.add(key)
            if not self._kept(d):
                continue
            result.append(d)
            for t in self.rewrite(d, self.order[0].tagging):
                if not re.match(r"[A-Z]", t) or t in UNIVERSAL_WORDS:
                    continue
                where = self.resolve(d.module, t)
                if where is None:
                    # A class field's type is named in the class's module.
                    where = next((m for m in self.order if (m.name, t) in self.defs), None)
                if where is None:
                    continue
                queue.append((where, self.defs[(where.name, t)]))
        return result

    @staticmethod
    def _definable(tokens):
        try:
            Definition(tokens, None)
            return True
        except (ValueError, IndexError, MergeError):
            return False

    def _kept(self, d):
        if d.is_type:
            return d.rhs[:1] != ["CLASS"] or False
        if d.name[0].islower() and d.governor in (["INTEGER"], ["OBJECT", "IDENTIFIER"]):
            return True
        return False

    def roots(self):
        imported = {source for m in self.order for _, source in m.imports}
        roots = [self.order[0]]
        roots += [m for m in self.order[1:] if m.name not in imported]
        return roots


# ---- Writing ----

def format_definition(d, rhs):
    head = [d.name] + (d.governor or []) + ["::="]
    lines = []
    line = " ".join(head)
    depth = 0
    for t in rhs:
        if t == "}" and depth == 1 and _list_open[-1:] == [True]:
            lines.append(line)
            line = "}"
            depth -= 1
            _list_open.pop()
            continue
        if t in "{(":
            depth += 1
            if t == "{":
                _list_open.append(depth == 1 and _is_list(line))
        elif t in "})":
            depth -= 1
            if t == "}" and _list_open:
                _list_open.pop()
        line = _join(line, t)
        if t == "{" and depth == 1 and _list_open[-1:] == [True]:
            lines.append(line)
            line = "    "
        elif t == "," and depth == 1 and _list_open[-1:] == [True]:
            lines.append(line)
            line = "    "
    lines.append(line)
    _list_open.clear()
    return lines


_list_open = []


def _is_list(line):
    words = line.split()
    return bool(words) and words[-2:-1] != ["OF"] and any(
        w in ("SEQUENCE", "SET", "CHOICE", "ENUMERATED") for w in words[-3:])


def _join(line, t):
    if not line or line.endswith(" ") or line.endswith("("):
        return line + t
    if t in (",", ")"):
        return line + t
    return line + " " + t


# EXTERNAL as X.690 encodes it (the reader has no built-in EXTERNAL type),
# written for an IMPLICIT TAGS module and retagged for the target's.
EXTERNAL_TYPE = tokenize(
    "[UNIVERSAL 8] IMPLICIT SEQUENCE { direct-reference OBJECT IDENTIFIER OPTIONAL, "
    "indirect-reference INTEGER OPTIONAL, data-value-descriptor ObjectDescriptor OPTIONAL, "
    "encoding CHOICE { single-ASN1-type [0] ANY, octet-aligned [1] IMPLICIT OCTET STRING, "
    "arbitrary [2] IMPLICIT BIT STRING } }")


def external_definition(merger, tagging):
    d = Definition(["EXTERNAL", "::="] + EXTERNAL_TYPE, None)
    return format_definition(d, merger._retag(list(EXTERNAL_TYPE), "IMPLICIT", tagging))


def merge(paths, name=None):
    modules = []
    for p in paths:
        modules.extend(read_modules(p))
    merger = Merger(modules)
    merger.check_imports()
    out = [
        "-- Merged from " + ", ".join(m.name for m in modules) + " by merge_asn1_modules.py.",
        "",
    ]
    roots = merger.roots()
    # The reader keeps one tag default for all the modules of a file.
    tagging = roots[0].tagging
    for i, root in enumerate(roots):
        header = (name if i == 0 and name else root.name) + " DEFINITIONS"
        if tagging != "EXPLICIT":
            header += " " + tagging + " TAGS"
        out += [header + " ::=", "BEGIN", ""]
        uses_external = False
        defines_external = False
        for d in merger.closure(root):
            rhs = merger.rewrite(d, tagging)
            uses_external = uses_external or "EXTERNAL" in rhs
            defines_external = defines_external or d.name == "EXTERNAL"
            out += format_definition(d, rhs)
            out.append("")
        if uses_external and not defines_external:
            out += external_definition(merger, tagging)
            out.append("")
        out += ["END", ""]
    return out


def main(argv):
    parser = argparse.ArgumentParser(
        description="Merge ASN.1 module files (IMPORTS resolved by module name) into one "
        "module file for the ASN.1 module reader.")
    parser.add_argument("files", nargs="+", help="module files; the first module is the root")
    parser.add_argument("-o", "--output", help="the merged file (default: standard output)")
    parser.add_argument("--name", help="name of the merged module (default: the root's)")
    args = parser.parse_args(argv)
    try:
        lines = merge(args.files, args.name)
    except (MergeError, OSError) as e:
        print("merge_asn1_modules: " + str(e), file=sys.stderr)
        return 1
    text = "\r\n".join(lines)
    if args.output:
        with open(args.output, "w", encoding="cp1252", errors="replace", newline="") as f:
            f.write(text)
    else:
        sys.stdout.write(text.replace("\r\n", "\n"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
