#!/usr/bin/env python3
# The heap blocks live at two times of a heaptrack recording, compared by the place that allocated
# them: what a step left behind, without the blocks it replaced. bench_room_cycles prints the times
# of its figures when ROOM_CYCLES_HEAPTRACK records the client.
#   heap_live.py FILE.zst FROM_MS TO_MS [FRAMES]
import collections
import subprocess
import sys

path, t1, t2 = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
depth = int(sys.argv[4]) if len(sys.argv) > 4 else 14
# The recording's tables are 1-based, its allocation records 0-based.
strings, ips, traces = [None], [None], [None]
infos, live, snaps = [], [], {}
now = 0
stream = subprocess.Popen(['zstd', '-dc', path], stdout=subprocess.PIPE, text=True, errors='replace')
for line in stream.stdout:
    kind = line[0]
    if kind == '+':
        live[int(line[2:], 16)] += 1
    elif kind == '-':
        live[int(line[2:], 16)] -= 1
    elif kind == 'a':
        _, size, trace = line.split()
        infos.append((int(size, 16), int(trace, 16)))
        live.append(0)
    elif kind == 't':
        _, ip, parent = line.split()
        traces.append((int(ip, 16), int(parent, 16)))
    elif kind == 'i':
        fields = line.split()
        ips.append((int(fields[1], 16), int(fields[2], 16), int(fields[3], 16) if len(fields) > 3 else 0))
    elif kind == 's':
        strings.append(line.rstrip('\n').split(' ', 2)[2] if line.count(' ') >= 2 else '')
    elif kind == 'c':
        now = int(line[2:], 16)
        for t in (t1, t2):
            if t not in snaps and now >= t:
                snaps[t] = list(live)
for t in (t1, t2):
    snaps.setdefault(t, list(live))


def count(snap, i):
    return snap[i] if i < len(snap) else 0


def total(snap):
    return sum(infos[i][0] * n for i, n in enumerate(snap))


def frames(trace):
    out = []
    while trace:
        ip, parent = traces[trace]
        address, module, function = ips[ip]
        name = strings[function] if function else hex(address)
        out.append('%s  [%s]' % (name, strings[module].rsplit('/', 1)[-1] if module else '?'))
        trace = parent
    return out


print('live at %d ms: %.2f MiB; at %d ms: %.2f MiB; the recording ends at %d ms'
      % (t1, total(snaps[t1]) / 2**20, t2, total(snaps[t2]) / 2**20, now))
by_trace = collections.Counter()
for i, (size, trace) in enumerate(infos):
    change = count(snaps[t2], i) - count(snaps[t1], i)
    if change:
        by_trace[trace] += change * size
program = "[brevont]"  # frames in the client's own binary
by_site = collections.Counter()
for trace, change in by_trace.items():
    stack = frames(trace)
    by_site[next((f for f in stack if program in f), stack[0] if stack else '?')] += change
print('\nKiB by the first frame in the program')
for site, change in by_site.most_common(40):
    print('%9.1f  %s' % (change / 1024, site))
print('\nKiB freed, by the same')
for site, change in sorted(by_site.items(), key=lambda item: item[1])[:10]:
    if change < 0:
        print('%9.1f  %s' % (change / 1024, site))
print('\nthe largest by whole stack')
for trace, change in by_trace.most_common(25):
    print('%9.1f KiB' % (change / 1024))
    for frame in frames(trace)[:depth]:
        print('        ' + frame)
