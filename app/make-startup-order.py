#!/usr/bin/env python3
"""Writes app/startup-order.ld: the program's functions the start-up runs, in the order the link
places them (those of the sign-in window first, then those the main window adds), so that they
share pages instead of being spread over the whole code.

The lists come from two Release runs of the program under
  valgrind --tool=callgrind --demangle=no --dump-instr=no --callgrind-out-file=OUT build/release/bin/brevont
one left at the sign-in window, one signed in (the service's first-run page, as bench_startup does)
and left at the main window; each dumped there with `callgrind_control -d`. Usage:
  app/make-startup-order.py PROGRAM SIGNIN.out.1 MAIN.out.1 > app/startup-order.ld
PROGRAM is the program profiled: functions the compiler merged share one body under several names
(identical ones, a constructor's variants), and the profile names only one of them.
Functions renamed or added since only land in the rest of the code: the list ages gently.
"""
import collections
import re
import subprocess
import sys


def program_functions(path, symbols):
    """Names of the program's own functions with cost in a dump. The profiler files code outside
    the usual text section (an ordered program's) under another object, so the program's symbol
    table decides; a name the program shares with a library (an inline function) only moves that
    function here too."""
    objects, names, found, seen = {}, {}, [], set()
    current = None
    for line in open(path, errors="replace"):
        line = line.rstrip("\n")
        m = re.match(r"(c?)(ob|fn)=\((\d+)\)(?: (.*))?$", line)
        if not m:
            continue
        callee, kind, number, name = m.groups()
        table = objects if kind == "ob" else names
        if name:
            table[number] = name
        name = table.get(number)
        if callee:
            continue
        if kind == "ob":
            current = name
        elif current and name in symbols and name not in seen:
            seen.add(name)
            found.append(name)
    return found


def names_sharing_bodies(program):
    """Every code symbol of the program -> all the names at its address."""
    listing = subprocess.run(["nm", "--defined-only", program], check=True, capture_output=True, text=True).stdout
    at = collections.defaultdict(list)
    address_of = {}
    for line in listing.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[1] in "tTwW":
            at[parts[0]].append(parts[2])
            address_of[parts[2]] = parts[0]
    return {name: at[address] for name, address in address_of.items()}


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    aliases = names_sharing_bodies(sys.argv[1])
    sign_in = program_functions(sys.argv[2], aliases)
    known = set(sign_in)
    main_window = [name for name in program_functions(sys.argv[3], aliases) if name not in known]
    print("/* Written by app/make-startup-order.py: the code the start-up runs, placed together. */")
    print("SECTIONS")
    print("{")
    print("  .text.startup_order :")
    print("  {")
    # Static constructors run first of all.
    print("    *(.text.startup .text.startup.*)")
    for name in sign_in + main_window:
        # A constructor's or destructor's variants share one body, in the section of one of them.
        variants = list(dict.fromkeys([name] + aliases.get(name, [])))
        for group in (("C1E", "C2E"), ("D1E", "D2E")):
            for marker in group:
                if marker in name:
                    variants += [name.replace(marker, other) for other in group if other != marker and name.replace(marker, other) not in variants]
        print("    *(%s)" % " ".join(".text." + variant for variant in variants))
    print("  }")
    print("}")
    print("INSERT BEFORE .text;")


main()
