#!/usr/bin/env python3
"""Writes the seed inputs of the gateway dispatch fuzzer: one real serialized event per handled
server-event type, every field filled, encoded by protoc from the project's own schemas.

Each seed is the fuzzer's input layout: two bytes, big-endian, with the type number, then the
event bytes. Run from anywhere; rewrites fuzz/corpus/gateway/.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PROTO_DIR = os.path.join(ROOT, "proto")
OUT_DIR = os.path.join(ROOT, "fuzz", "corpus", "gateway")
SCALARS = {"int32", "int64", "uint32", "uint64", "sint32", "sint64", "fixed32", "fixed64",
           "sfixed32", "sfixed64", "bool", "string", "bytes", "double", "float"}
TOKEN = re.compile(r'"(?:[^"\\]|\\.)*"|[A-Za-z_][A-Za-z0-9_.]*|-?\d+(?:\.\d+)?|[{}\[\]=;<>,()]')


def tokens(path):
    text = re.sub(r"//[^\n]*", "", open(path, encoding="utf-8").read())
    return TOKEN.findall(text)


class Schema:
    def __init__(self):
        self.messages = {}  # full name -> list of (label, type, name, number, scope, oneof)
        self.enums = {}     # full name -> list of value names

    def load(self, path):
        toks = tokens(path)
        self._block(toks, 0, "", None)

    def _block(self, toks, i, scope, fields, oneof=None):
        while i < len(toks):
            t = toks[i]
            if t == "}":
                return i + 1
            if t in ("syntax", "option", "import", "package", "reserved", "extensions"):
                while toks[i] != ";":
                    i += 1
                i += 1
            elif t == "message":
                name = scope + toks[i + 1]
                self.messages[name] = []
                i = self._block(toks, i + 3, name + ".", self.messages[name])
            elif t == "enum":
                name = scope + toks[i + 1]
                values = []
                i += 3
                while toks[i] != "}":
                    if toks[i] == "option":
                        while toks[i] != ";":
                            i += 1
                    elif toks[i + 1] == "=":
                        values.append(toks[i])
                        while toks[i] != ";":
                            i += 1
                    i += 1
                self.enums[name] = values
                i += 1
            elif t == "oneof":
                i = self._block(toks, i + 3, scope, fields, scope + toks[i + 1])
            elif t in ("optional", "required", "repeated"):
                fields.append((t, toks[i + 1], toks[i + 2], int(toks[i + 4]), scope, None))
                while toks[i] != ";":
                    i += 1
                i += 1
            elif fields is not None and toks[i + 2] == "=":  # oneof member: type name = number;
                fields.append(("optional", t, toks[i + 1], int(toks[i + 3]), scope, oneof))
                while toks[i] != ";":
                    i += 1
                i += 1
            else:
                raise SystemExit("unexpected token %r in %s" % (t, scope))
        return i

    def resolve(self, type_name, scope):
        # Innermost scope first, as protoc does.
        parts = scope.rstrip(".").split(".") if scope else []
        while True:
            candidate = ".".join(parts + [type_name])
            if candidate in self.messages or candidate in self.enums:
                return candidate
            if not parts:
                return type_name
            parts.pop()

    def text(self, message, depth=0):
        lines = []
        oneofs_done = set()
        for label, ftype, name, number, scope, oneof in self.messages[message]:
            if oneof is not None:
                if oneof in oneofs_done:
                    continue  # one member of a oneof at a time
                oneofs_done.add(oneof)
            count = 2 if label == "repeated" else 1
            for k in range(count):
                value = self.value(ftype, scope, name, number + k, depth)
                if value is None:
                    continue
                lines.append("%s %s" % (name, value) if value.startswith("{") else "%s: %s" % (name, value))
        return " ".join(lines)

    def value(self, ftype, scope, name, seed, depth):
        if ftype in SCALARS:
            if ftype == "bool":
                return "true"
            if ftype in ("string", "bytes"):
                return '"%s %d"' % (name, seed)
            if ftype in ("double", "float"):
                return "%d.5" % seed
            return str(seed)
        full = self.resolve(ftype, scope)
        if full in self.enums:
            values = self.enums[full]
            return values[seed % len(values)] if values else None
        if full in self.messages:
            if depth >= 3:
                return "{ }"
            return "{ " + self.text(full, depth + 1) + " }"
        raise SystemExit("unknown type %s in %s" % (ftype, scope))


def handled_types():
    table = open(os.path.join(ROOT, "data", "gateway", "BvlibGateway.cpp"), encoding="utf-8").read()
    return re.findall(r"\{\s*(Svr_[A-Za-z0-9_]+)\s*,", table)


def main():
    schema = Schema()
    schema.load(os.path.join(PROTO_DIR, "ChatShared.proto"))
    schema.load(os.path.join(PROTO_DIR, "ServerEvents.proto"))
    numbers = {}
    for line in open(os.path.join(PROTO_DIR, "ServerEvents.proto"), encoding="utf-8"):
        m = re.match(r"\s*(Svr_[A-Za-z0-9_]+)\s*=\s*(\d+);", line)
        if m:
            numbers[m.group(1)] = int(m.group(2))
    by_lower = {name.lower(): name for name in schema.messages}
    # Events whose message name does not follow "Svr" + the type name.
    special = {"Svr_InstantMessageWData": "SvrInstantMessage", "Svr_HLConnectionStatus": "HLConnectionStatus"}

    os.makedirs(OUT_DIR, exist_ok=True)
    for old in os.listdir(OUT_DIR):
        os.remove(os.path.join(OUT_DIR, old))
    for enum_name in handled_types():
        number = numbers[enum_name]
        message = special.get(enum_name) or by_lower.get(("Svr" + enum_name[4:]).lower())
        if message is None:
            event = bytes([0x08]) + varint(number)  # header only: the handler reads nothing else
        else:
            text = schema.text(message)
            if any(f[2] == "type" for f in schema.messages[message]):
                text = re.sub(r"\btype: \S+", "type: " + enum_name, text, count=1)
            event = subprocess.run(["protoc", "-I", PROTO_DIR, "--encode=" + message, "ServerEvents.proto"],
                                   input=text.encode(), stdout=subprocess.PIPE, check=True).stdout
        name = "%04d_%s" % (number, enum_name[4:])
        with open(os.path.join(OUT_DIR, name), "wb") as out:
            out.write(number.to_bytes(2, "big") + event)
    print("wrote %d seeds to %s" % (len(handled_types()), OUT_DIR))


def varint(value):
    out = bytearray()
    while value >= 0x80:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    out.append(value)
    return bytes(out)


if __name__ == "__main__":
    sys.exit(main())
