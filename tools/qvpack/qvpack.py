#!/usr/bin/env python3
"""qvpack: makes a program image out of COFF objects and attaches it to a copy
of the host executable.

The objects come from i686-w64-mingw32-gcc -c (or -as). The image holds:
  code     .text.qvmain first (its first byte is the entry point), the other
           .text*, .rdata*, and every .data* section that holds relocations
           (the image can only relocate slots of the code, which is writable);
  data     the remaining .data* sections, then .bss* and common symbols;
  imports  one record per relocation the loader must apply:
           kind 1  chains of calls (relative) or address slots (absolute) of
                   functions exported by the framework library;
           kind 2  data addresses; kind 3 code addresses;
           kind 4  chains of calls to functions of other libraries (--lib);
           kind 5  string constants: targets named __qvstr_*;
           kind 6  text constants: targets named __qvtext_*;
           kind 7  data addresses of targets named __qvk7_*;
  symbols  the functions of the code, ascending;
  resources and options from the manifest (JSON, see --help).

Relocations inside the code are resolved here with the linker's rule.
--self-check links the same objects with ld at fixed addresses and compares
its bytes with the packed image relocated to the same addresses.
--fault makes broken images for the loader's failure tests.
"""
import argparse
import json
import os
import struct
import subprocess
import sys
import tempfile

DIR32, REL32 = 0x06, 0x14
SCN_UNINITIALIZED = 0x00000080
SCN_LNK_COMDAT = 0x00001000
SCN_LNK_REMOVE = 0x00000800
SCN_DISCARDABLE = 0x02000000
CLASS_EXTERNAL, CLASS_STATIC = 2, 3
FUNCTION_TYPE = 0x20
PLACEHOLDER = b"PICKQVPH"

# Functions of the C runtime that compilers call on their own.
DEFAULT_LIBRARIES = {name: "msvcrt.dll" for name in (
    "memcpy", "memmove", "memset", "memcmp", "strlen", "strcmp", "puts", "printf", "putchar")}

FAULTS = ("placeholder", "unknown-kind", "missing-export", "missing-library",
          "missing-function", "unknown-option", "chain-loop")


class PackError(Exception):
    pass


def align(value, alignment):
    return (value + alignment - 1) // alignment * alignment


# ---------------------------------------------------------------- COFF input

class Section:
    def __init__(self, obj, index, name, data, size, alignment, flags, relocs):
        self.obj, self.index, self.name = obj, index, name
        self.data, self.size, self.alignment, self.flags = data, size, alignment, flags
        self.relocs = relocs          # [(offset, symbol index, type)]
        self.region = None            # "code" or "data" once placed
        self.offset = None
        self.duplicate = False        # a later copy of a COMDAT section, left out

    def dropped(self):
        return (self.flags & (SCN_LNK_REMOVE | SCN_DISCARDABLE) or self.name.startswith(".debug")
                or self.name in (".drectve", ".rdata$zzz") or self.size == 0)

    def writable_data(self):
        return self.name.startswith(".data") or self.name.startswith(".bss")


class Symbol:
    def __init__(self, name, value, section, type_, storage):
        self.name, self.value, self.section = name, value, section
        self.type, self.storage = type_, storage


class CoffObject:
    def __init__(self, path):
        self.path = path
        with open(path, "rb") as f:
            raw = f.read()
        machine, count, _, symbols_at, symbol_count, optional, _ = struct.unpack_from("<HHIIIHH", raw)
        if machine != 0x14C:
            raise PackError(f"{path}: not an i386 COFF object")
        strings_at = symbols_at + symbol_count * 18
        self.strings = raw[strings_at:]
        self.sections = [None]  # 1-based like the symbol table
        for i in range(count):
            at = 20 + optional + i * 40
            (name, _, _, raw_size, raw_at, relocs_at, _, nrelocs, _,
             flags) = struct.unpack_from("<8sIIIIIIHHI", raw, at)
            name = self.long_name(name)
            shift = (flags >> 20) & 0xF
            alignment = 1 << (shift - 1) if shift else 16
            data = bytearray(raw_size) if flags & SCN_UNINITIALIZED else bytearray(raw[raw_at:raw_at + raw_size])
            relocs = [struct.unpack_from("<IIH", raw, relocs_at + r * 10) for r in range(nrelocs)]
            self.sections.append(Section(self, i + 1, name, data, raw_size, alignment, flags, relocs))
        self.symbols = {}
        i = 0
        while i < symbol_count:
            at = symbols_at + i * 18
            name, value, section, type_, storage, aux = struct.unpack_from("<8sIhHBB", raw, at)
            self.symbols[i] = Symbol(self.short_or_long(name), value, section, type_, storage)
            i += 1 + aux

    def long_name(self, name):
        text = name.rstrip(b"\0").decode("latin-1")
        return self.string_at(int(text[1:])) if text.startswith("/") else text

    def short_or_long(self, name):
        if name[:4] == b"\0\0\0\0":
            return self.string_at(struct.unpack_from("<I", name, 4)[0])
        return name.rstrip(b"\0").decode("latin-1")

    def string_at(self, offset):
        end = self.strings.index(b"\0", offset)
        return self.strings[offset:end].decode("latin-1")


def import_name(symbol):
    """The export name of an undefined symbol: no cdecl underscore, no @n."""
    name = symbol[len("__imp_"):] if symbol.startswith("__imp_") else symbol
    if name.startswith("_"):
        name = name[1:]
    if "@" in name:
        name = name[:name.index("@")]
    return name


# ---------------------------------------------------------------- the image

class Image:
    def __init__(self, objects, libraries, with_symbols=True):
        self.objects = objects
        self.libraries = libraries
        self.code = bytearray()
        self.data = bytearray()
        self.records = bytearray()
        self.chains = {}          # (kind, name, relative, library) -> [fixup offsets]
        self.slots = {}           # import symbol -> code offset of its pointer slot
        self.thunks = {}          # library function -> code offset of its jump thunk
        self.order = []           # placed sections in layout order
        self.globals = {}
        self.pending_slot_refs = []  # (fixup, import symbol) that point at a slot
        self.place_sections()
        self.collect_globals()
        for section in self.order:
            self.relocate(section)
        self.make_stubs()
        self.emit_chains()
        self.symbols = self.symbol_section() if with_symbols else b""

    def place_sections(self):
        kept = [s for o in self.objects for s in o.sections[1:] if not s.dropped()]
        # Of sections that every object may carry (inline functions, templates),
        # the first copy serves all, as the linker does it.
        seen = set()
        for s in list(kept):
            if s.flags & SCN_LNK_COMDAT:
                if s.name in seen:
                    kept.remove(s)
                    s.duplicate = True
                seen.add(s.name)
        main = [s for s in kept if s.name == ".text.qvmain"]
        if len(main) != 1:
            raise PackError(f"exactly one .text.qvmain section is needed, found {len(main)}")
        code = main + [s for s in kept if s.name.startswith(".text") and s is not main[0]]
        code += [s for s in kept if s.name.startswith(".rdata")]
        code += [s for s in kept if s.writable_data() and s.relocs]
        data = [s for s in kept if s.writable_data() and not s.relocs]
        unknown = [s for s in kept if s not in code and s not in data]
        if unknown:
            raise PackError("sections the image cannot hold: " +
                            ", ".join(f"{s.obj.path}({s.name})" for s in unknown))
        data.sort(key=lambda s: s.name.startswith(".bss"))
        for region, sections in (("code", code), ("data", data)):
            buffer = self.code if region == "code" else self.data
            for s in sections:
                buffer.extend(bytes(align(len(buffer), s.alignment) - len(buffer)))
                s.region, s.offset = region, len(buffer)
                buffer.extend(s.data)
                self.order.append(s)
        self.objects_code_length = len(self.code)

    def collect_globals(self):
        commons = []
        for o in self.objects:
            for symbol in o.symbols.values():
                if symbol.storage != CLASS_EXTERNAL:
                    continue
                if symbol.section > 0:
                    if o.sections[symbol.section].duplicate:
                        continue
                    if symbol.name in self.globals:
                        raise PackError(f"{symbol.name} is defined twice")
                    self.globals[symbol.name] = (o.sections[symbol.section], symbol.value)
                elif symbol.section == 0 and symbol.value > 0:
                    commons.append(symbol)
        for symbol in commons:
            if symbol.name not in self.globals:
                self.data.extend(bytes(align(len(self.data), 4) - len(self.data)))
                self.globals[symbol.name] = ("data", len(self.data))
                self.data.extend(bytes(symbol.value))

    def resolve(self, obj, index):
        """-> (region, offset, target name) for a defined symbol, or (None, None, name)."""
        symbol = obj.symbols[index]
        if symbol.section > 0 and not obj.sections[symbol.section].duplicate:
            section = obj.sections[symbol.section]
            target = symbol.name
            if symbol.storage == CLASS_STATIC and symbol.name == section.name and "$" in section.name:
                target = section.name.split("$", 1)[1]  # a section symbol of -fdata-sections
            if section.region is None:
                raise PackError(f"{obj.path}: reference to dropped section {section.name}")
            return section.region, section.offset + symbol.value, target
        defined = self.globals.get(symbol.name)
        if defined is None:
            return None, None, symbol.name
        where, value = defined
        if where == "data":
            return "data", value, symbol.name
        return where.region, where.offset + value, symbol.name

    def relocate(self, section):
        for offset, index, type_ in section.relocs:
            where = section.offset + offset
            if section.region != "code":
                raise PackError(f"{section.obj.path}({section.name}): relocation outside the code")
            region, value, target = self.resolve(section.obj, index)
            addend = struct.unpack_from("<I", self.code, where)[0]
            if type_ == DIR32:
                self.absolute(where, region, value, target, addend, section)
            elif type_ == REL32:
                self.relative(where, region, value, target, addend, section)
            else:
                raise PackError(f"{section.obj.path}({section.name}): relocation type {type_:#x}")

    def put(self, where, value):
        struct.pack_into("<I", self.code, where, value & 0xFFFFFFFF)

    def record(self, kind, where):
        self.records += struct.pack("<BI", kind, where)

    def absolute(self, where, region, value, target, addend, section):
        if region == "code":
            self.put(where, value + addend)
            self.record(3, where)
        elif region == "data":
            self.put(where, value + addend)
            self.record(self.data_kind(target, addend), where)
        else:
            if target.startswith("__imp_") or import_name(target) in self.libraries:
                self.slots.setdefault(target, None)
                self.put(where, addend)
                self.record(3, where)
                self.pending_slot_refs.append((where, target))
            else:
                self.need_zero(addend, section, target)
                self.chains.setdefault((1, import_name(target), False, None), []).append(where)

    @staticmethod
    def data_kind(target, addend):
        # Only the address of a constant's start makes the loader complete the
        # constant; a reference into its fields is a plain data address.
        bare = target.lstrip("_")
        if addend == 0 and bare.startswith("qvstr_"):
            return 5
        if addend == 0 and bare.startswith("qvtext_"):
            return 6
        return 7 if bare.startswith("qvk7_") else 2

    def relative(self, where, region, value, target, addend, section):
        if region == "code":
            self.put(where, value + addend - (where + 4))
        elif region == "data":
            raise PackError(f"{section.obj.path}({section.name}): relative reference to data {target}")
        else:
            self.need_zero(addend, section, target)
            name = import_name(target)
            key = (4, name, True, self.libraries[name]) if name in self.libraries else (1, name, True, None)
            self.chains.setdefault(key, []).append(where)

    @staticmethod
    def need_zero(addend, section, target):
        if addend:
            raise PackError(f"{section.obj.path}({section.name}): import {target} with an offset")

    def make_stubs(self):
        """Pointer slots for dllimport references and for addresses of other
        libraries' functions (kind 4 only binds relative jumps, so those go
        through a jump thunk)."""
        for where, target in self.pending_slot_refs:
            slot = self.slot_for(target)
            self.put(where, struct.unpack_from("<I", self.code, where)[0] + slot)

    def slot_for(self, target):
        if self.slots.get(target) is not None:
            return self.slots[target]
        name = import_name(target)
        library = self.libraries.get(name)
        if library and not target.startswith("__imp_"):
            self.slots[target] = self.thunk_for(name, library)
            return self.slots[target]
        self.code.extend(bytes(align(len(self.code), 4) - len(self.code)))
        slot = len(self.code)
        self.code.extend(bytes(4))
        self.slots[target] = slot
        if library:
            self.put(slot, self.thunk_for(name, library))
            self.record(3, slot)
        else:
            self.chains.setdefault((1, name, False, None), []).append(slot)
        return slot

    def thunk_for(self, name, library):
        if name not in self.thunks:
            self.thunks[name] = len(self.code)
            self.code.extend(b"\xE9" + bytes(4))
            self.chains.setdefault((4, name, True, library), []).append(self.thunks[name] + 1)
        return self.thunks[name]

    def emit_chains(self):
        for (kind, name, relative, library), fixups in self.chains.items():
            for here, following in zip(fixups, fixups[1:] + [0]):
                self.put(here, following)
            if kind == 1:
                self.records += struct.pack("<BBI", 1, int(relative), fixups[0]) + short_name(name)
            else:
                self.records += struct.pack("<BI", 4, fixups[0]) + short_name(name) + short_name(library)

    def code_map(self):
        """-> [(code offset, name)] of every external symbol placed in the code."""
        entries = []
        for section in self.order:
            if section.region != "code":
                continue
            for symbol in section.obj.symbols.values():
                if symbol.section == section.index and symbol.storage == CLASS_EXTERNAL:
                    name = symbol.name[1:] if symbol.name.startswith("_") else symbol.name
                    entries.append((section.offset + symbol.value, name))
        return sorted(entries)

    def symbol_section(self):
        entries = []
        for section in self.order:
            if section.region != "code":
                continue
            for symbol in section.obj.symbols.values():
                if symbol.section == section.index and symbol.type == FUNCTION_TYPE:
                    name = symbol.name[1:] if symbol.name.startswith("_") else symbol.name
                    entries.append((section.offset + symbol.value, name))
        entries.sort()
        names = bytearray()
        table = struct.pack("<I", len(entries))
        for offset, name in entries:
            table += struct.pack("<II", offset, len(names))
            names += name.encode("latin-1") + b"\0"
        return table + bytes(names)


def short_name(text):
    raw = text.encode("latin-1")
    if len(raw) > 255:
        raise PackError(f"name longer than 255 bytes: {text}")
    return bytes([len(raw)]) + raw + b"\0"


# ------------------------------------------------------- resources, options

def resource_type(value):
    if isinstance(value, int):
        return value
    raw = value.encode("latin-1")
    if len(raw) != 4:
        raise PackError(f"resource type must be a number or four characters: {value!r}")
    return struct.unpack(">I", raw)[0]


def resource_payload(entry, base):
    if "file" in entry:
        with open(os.path.join(base, entry["file"]), "rb") as f:
            return f.read()
    if "hex" in entry:
        return bytes.fromhex(entry["hex"])
    return entry.get("text", "").encode(entry.get("encoding", "utf-8"))


def resource_section(entries, base):
    out = bytearray()
    for entry in entries:
        data = resource_payload(entry, base)
        if "name" in entry:
            name = entry["name"].encode("latin-1") + b"\0"
            out += struct.pack("<IHiI", resource_type(entry["type"]), entry.get("id", 0), len(name), len(data))
            out += data + name
        else:
            out += struct.pack("<IHiI", resource_type(entry["type"]), entry["id"], 0, len(data)) + data
    return bytes(out)


def options_section(entries):
    out = bytearray()
    for entry in entries:
        title = entry.get("title", "").encode("utf-8")
        out += struct.pack("<Bi", 0, len(title))
        if title:
            out += title + struct.pack("<I", entry.get("encoding", 0x08000100))
    return bytes(out)


# --------------------------------------------------------------- the output

def apply_faults(image, resources, options, faults):
    imports = bytearray(image.records)
    for fault in faults:
        if fault == "unknown-kind":
            imports += b"\x09"
        elif fault == "missing-export":
            imports += struct.pack("<BBI", 1, 1, 0) + short_name("NoSuchExport")
        elif fault == "missing-library":
            imports += struct.pack("<BI", 4, 0) + short_name("Anything") + short_name("nosuch.dll")
        elif fault == "missing-function":
            imports += struct.pack("<BI", 4, 0) + short_name("NoSuchFunction") + short_name("kernel32.dll")
        elif fault == "unknown-option":
            options += b"\x01"
        elif fault == "chain-loop":
            # A slot that names itself as the next fixup of its chain.
            image.code.extend(bytes(align(len(image.code), 4) - len(image.code)))
            loop = len(image.code)
            image.code += struct.pack("<I", loop)
            imports += struct.pack("<BBI", 1, 0, loop) + short_name("MainExport")
    return bytes(imports), resources, options


def image_bytes(sections, truncate):
    out = bytearray()
    for number, body in enumerate(sections, 1):
        if number == truncate:
            # Half the section, or half its length field when it is empty.
            cut = out + struct.pack("<I", len(body))
            return bytes(cut + body[:len(body) // 2]) if body else bytes(cut[:-2])
        out += struct.pack("<I", len(body)) + body
    return bytes(out)


def attach(host, image, output, keep_placeholder):
    with open(host, "rb") as f:
        exe = bytearray(f.read())
    if exe.count(PLACEHOLDER) != 1:
        raise PackError(f"{host}: the PICKLE placeholder must occur exactly once")
    offset = len(exe)
    if not keep_placeholder:
        at = exe.index(PLACEHOLDER)
        exe[at:at + 8] = struct.pack("<II", offset, 0)
    with open(output, "wb") as f:
        f.write(exe + image)


# ---------------------------------------------------------------- self-check

CODE_VA, FUNCTIONS_VA = 0x10001000, 0x70000000


def simulate_load(image, data_va):
    """The code and data as the loader leaves them with the code at CODE_VA,
    the data at data_va and every import bound to a fixed address."""
    code = bytearray(image.code)
    addresses = {}
    pos = 0
    records = image.records
    while pos < len(records):
        kind = records[pos]
        if kind in (2, 3, 5, 6, 7):
            where = struct.unpack_from("<I", records, pos + 1)[0]
            base = CODE_VA if kind == 3 else data_va
            struct.pack_into("<I", code, where, (struct.unpack_from("<I", code, where)[0] + base) & 0xFFFFFFFF)
            pos += 5
            continue
        relative = kind == 4 or records[pos + 1] == 1
        first_at = pos + (1 if kind == 4 else 2)
        first = struct.unpack_from("<I", records, first_at)[0]
        length = records[first_at + 4]
        name = records[first_at + 5:first_at + 5 + length].decode("latin-1")
        pos = first_at + 5 + length + 1
        if kind == 4:
            pos += records[pos] + 2
        address = addresses.setdefault(name, function_address(image, name, len(addresses)))
        while first:
            following = struct.unpack_from("<I", code, first)[0]
            value = address - (CODE_VA + first) - 4 if relative else address
            struct.pack_into("<I", code, first, value & 0xFFFFFFFF)
            first = following
    return code, addresses


def function_address(image, name, index):
    # A library function whose address is taken goes through its thunk; ld sees one symbol for both.
    if name in image.thunks:
        return CODE_VA + image.thunks[name]
    return FUNCTIONS_VA + 16 * index


def self_check(image, ld, workdir):
    data_va = align(CODE_VA + len(image.code) + 0x1000, 0x10000)
    expected_code, addresses = simulate_load(image, data_va)
    patterns = {"code": [], "data": []}
    for section in image.order:
        pattern = f"\"{os.path.abspath(section.obj.path)}\"({section.name})"
        if pattern not in patterns[section.region]:
            patterns[section.region].append(pattern)
    symbols = {target: CODE_VA + slot for target, slot in image.slots.items()
               if target.startswith("__imp_")}
    undefined = {s.name for o in image.objects for s in o.symbols.values()
                 if s.section == 0 and s.value == 0 and s.storage == CLASS_EXTERNAL
                 and not s.name.startswith("__imp_") and s.name not in image.globals}
    for symbol in undefined:
        name = import_name(symbol)
        symbols[symbol] = addresses.get(name, function_address(image, name, len(addresses)))
    script = os.path.join(workdir, "selfcheck.ld")
    with open(script, "w") as f:
        # Objects load in command-line order, so ld keeps the same copy of a
        # repeated COMDAT section as the packer does.
        f.write("INPUT(" + " ".join(f'"{os.path.abspath(o.path)}"' for o in image.objects) + ")\n")
        for symbol, address in symbols.items():
            f.write(f'"{symbol}" = {address:#x};\n')
        f.write("SECTIONS {\n")
        f.write(f"  .code {CODE_VA:#x} : {{ {' '.join(patterns['code'])} }}\n")
        f.write(f"  .qvdata {data_va:#x} : {{ {' '.join(patterns['data'])} *(COMMON) }}\n")
        f.write("  /DISCARD/ : { *(*) }\n}\n")
    output = os.path.join(workdir, "selfcheck.exe")
    subprocess.run([ld, "-T", script, "--image-base", "0x10000000", "-e", "0", "-o",
                    output], check=True)
    linked = pe_sections(output)
    commons_start = max((s.offset + s.size for s in image.order if s.region == "data"), default=0)
    checks = (("code", expected_code[:image.objects_code_length], linked.get(".code", b"")),
              ("data", image.data[:commons_start], linked.get(".qvdata", b"")[:commons_start]))
    for region, ours, theirs in checks:
        if bytes(ours) != bytes(theirs[:len(ours)]) or len(theirs) < len(ours):
            first = next((i for i in range(min(len(ours), len(theirs))) if ours[i] != theirs[i]),
                         min(len(ours), len(theirs)))
            raise PackError(f"self-check: {region} differs from ld's at offset {first:#x}")


def pe_sections(path):
    with open(path, "rb") as f:
        raw = f.read()
    pe = struct.unpack_from("<I", raw, 0x3C)[0]
    count, optional = struct.unpack_from("<H", raw, pe + 6)[0], struct.unpack_from("<H", raw, pe + 20)[0]
    sections = {}
    for i in range(count):
        at = pe + 24 + optional + i * 40
        name, vsize, _, raw_size, raw_at = struct.unpack_from("<8sIIII", raw, at)
        body = raw[raw_at:raw_at + min(raw_size, vsize)]
        sections[name.rstrip(b"\0").decode()] = body + bytes(max(0, vsize - len(body)))
    return sections


# -------------------------------------------------------------------- main

def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("objects", nargs="+", help="COFF objects")
    parser.add_argument("--host", required=True, help="host executable with the PICKLE placeholder")
    parser.add_argument("-o", "--output", required=True)
    parser.add_argument("--manifest", help='JSON: {"libraries": {"GetTickCount": "kernel32.dll"}, '
                        '"resources": [{"type": "TEXT", "id": 128, "text": "..."}, '
                        '{"type": 1, "name": "Notes", "file": "notes.txt"}], '
                        '"options": [{"title": "Frame"}], "symbols": true}')
    parser.add_argument("--lib", action="append", default=[], metavar="FUNCTION=LIBRARY")
    parser.add_argument("--fault", action="append", default=[], choices=FAULTS)
    parser.add_argument("--truncate", type=int, default=0, metavar="SECTION",
                        help="cut the image halfway through section 1-6")
    parser.add_argument("--self-check", action="store_true")
    parser.add_argument("--map", metavar="FILE",
                        help='write "offset name" (hexadecimal code offset) for every external code symbol')
    parser.add_argument("--ld", default="i686-w64-mingw32-ld")
    args = parser.parse_args(argv)

    manifest, base = {}, "."
    if args.manifest:
        with open(args.manifest) as f:
            manifest = json.load(f)
        base = os.path.dirname(os.path.abspath(args.manifest))
    libraries = dict(DEFAULT_LIBRARIES)
    libraries.update(manifest.get("libraries", {}))
    libraries.update(item.split("=", 1) for item in args.lib)
    image = Image([CoffObject(path) for path in args.objects], libraries, manifest.get("symbols", True))
    if args.self_check:
        with tempfile.TemporaryDirectory() as workdir:
            self_check(image, args.ld, workdir)
    resources = resource_section(manifest.get("resources", []), base)
    options = options_section(manifest.get("options", []))
    imports, resources, options = apply_faults(image, resources, options, args.fault)
    sections = [bytes(image.code), bytes(image.data), imports, image.symbols, resources, options]
    attach(args.host, image_bytes(sections, args.truncate), args.output, "placeholder" in args.fault)
    if args.map:
        with open(args.map, "w") as f:
            f.writelines(f"{offset:08X} {name}\n" for offset, name in image.code_map())


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except PackError as error:
        sys.exit(f"qvpack: {error}")
