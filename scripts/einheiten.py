#!/usr/bin/env python3
"""Groups the sources of a library into unity units that share no file-local name.

A file joins a unit of its folder only when none of its file-local names (anonymous namespace,
static) occurs as an identifier in the unit's files and none of theirs occurs in it, so that no
definition, overload or lookup changes by compiling them together. The names a using-declaration,
an alias or a namespace alias brings in count as file-local wherever they stand. Files with a
`using namespace` or a #define are compiled alone. Writes a CMake file that
sets UNITY_GROUP on the grouped sources; sources it does not name are compiled alone.

    scripts/einheiten.py <target> <cmake file> <source folder>...
"""
import os
import re
import sys

GROESSE = 8
ANON_AUF = re.compile(r'^namespace\s*\{')
ANON_ZU = re.compile(r'^\}\s*//\s*namespace\s*$')
DEFINITION = re.compile(r'^(?:static\s+|inline\s+|constexpr\s+|const\s+|thread_local\s+)*'
                        r'(?:[\w:<>,\s\*&]+?)\s+[\*&]?(\w+)\s*(?:\(|=|\[|\{|;)')
TYP = re.compile(r'^(?:struct|class|enum class|enum|union)\s+(\w+)')
# using X = ...; using a::b::X; namespace X = ...;
EINGEFUEHRT = re.compile(r'^(?:using\s+(?!namespace\b)(?:\w+::)*|namespace\s+(?=\w+\s*=))(\w+)')
ALLEIN = re.compile(r'^(?:using namespace|#define)')
BEZEICHNER = re.compile(r'[A-Za-z_]\w*')


def lies(datei):
    lokal, allein, tiefe = set(), False, 0
    text = open(datei, encoding='utf-8', errors='replace').read()
    for zeile in text.splitlines():
        if ALLEIN.match(zeile):
            allein = True
        m = EINGEFUEHRT.match(zeile)
        if m:
            lokal.add(m.group(1))
            continue
        if ANON_AUF.match(zeile):
            tiefe += 1
            continue
        if tiefe and ANON_ZU.match(zeile):
            tiefe -= 1
            continue
        if not (tiefe or zeile.startswith('static ')) or zeile[:1] in (' ', '\t', '}', '#', '/', ''):
            continue
        m = TYP.match(zeile) or DEFINITION.match(zeile)
        if m:
            lokal.add(m.group(1))
    return lokal, set(BEZEICHNER.findall(text)), allein


def main():
    ziel, ausgabe, ordner = sys.argv[1], sys.argv[2], sys.argv[3:]
    wurzel = os.path.dirname(os.path.abspath(ausgabe))
    dateien = sorted(os.path.join(o, f) for o in ordner for f in os.listdir(o) if f.endswith('.cpp'))
    gruppen = []
    for d in dateien:
        lokal, namen, allein = lies(d)
        if allein:
            continue
        for g in gruppen:
            if (len(g['dateien']) < GROESSE and os.path.dirname(g['dateien'][0]) == os.path.dirname(d)
                    and not (lokal & g['namen']) and not (g['lokal'] & namen)):
                g['dateien'].append(d)
                g['lokal'] |= lokal
                g['namen'] |= namen
                break
        else:
            gruppen.append({'dateien': [d], 'lokal': set(lokal), 'namen': set(namen)})
    with open(ausgabe, 'w', encoding='utf-8') as f:
        f.write(f'# Unity units of {ziel}, written by scripts/einheiten.py (run it again after adding files).\n')
        for i, g in enumerate(gruppen):
            if len(g['dateien']) < 2:
                continue
            namen = ' '.join(os.path.relpath(d, wurzel) for d in g['dateien'])
            f.write(f'set_source_files_properties({namen}\n  TARGET_DIRECTORY {ziel} PROPERTIES UNITY_GROUP {ziel}_{i})\n')


if __name__ == '__main__':
    main()
