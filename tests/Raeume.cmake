# Checks the rooms of the tree: which folder may include which, where Qt may be used, and that
# the stored kinds are named (the rooms, the benchmarks, the examples, the data and the tools).
# cmake -DWURZEL=<source tree> -P Raeume.cmake; fails with the list of offending includes.
#
# A room is a folder of a deliverable; its `gui/` subfolder is the room's Qt side. A Qt-free
# file includes no Qt header and only files of the rooms listed for it, never a gui/ file; a gui/
# file may also include Qt, the gui/ side of those rooms and every lower deliverable. The rooms
# that open every window of their deliverable (the program's start-up, the library's main
# window) may include every room of it. A library never includes the program. Within rahmex/shell
# no file reaches itself through the includes of others. An include counts in every spelling
# (quotes or angle brackets, from the source root or relative to the including file) and every
# header and source counts (.h, .hpp, .cpp, …).

cmake_minimum_required(VERSION 3.25)

if(NOT WURZEL)
  message(FATAL_ERROR "WURZEL is not set")
endif()

# Room -> rooms its Qt-free files may include (besides itself).
set(erlaubt_platform/core "")
set(erlaubt_platform/qt "platform/core")
set(erlaubt_tavolo "platform/core")
set(erlaubt_vireo "platform/core")
set(erlaubt_sektra2/engine "platform/core;tavolo")
set(erlaubt_sektra2/editor "platform/core;tavolo;sektra2/engine")
set(erlaubt_sektra2/analyses "platform/core;tavolo;vireo;sektra2/engine;sektra2/editor")
set(erlaubt_rahmex/model "platform/core;tavolo;sektra2/engine")
set(erlaubt_rahmex/calc "platform/core;tavolo;sektra2/engine;rahmex/model")
set(erlaubt_rahmex/shell "platform/core;tavolo;sektra2/engine;rahmex/model;rahmex/calc")
set(erlaubt_rahmex/input "platform/core;tavolo;sektra2/engine;rahmex/model;rahmex/calc;rahmex/shell")
# The section editor and the input dialogs are siblings: neither includes the other.
set(erlaubt_rahmex/sections "platform/core;tavolo;sektra2/engine;rahmex/model;rahmex/calc;rahmex/shell")
set(erlaubt_rahmex/output
    "platform/core;tavolo;sektra2/engine;rahmex/model;rahmex/calc;rahmex/shell;rahmex/input;rahmex/sections")
# The program's start-up: above every other room of the frame program.
set(erlaubt_rahmex/app
    "platform/core;tavolo;sektra2/engine;rahmex/model;rahmex/calc;rahmex/shell;rahmex/input;rahmex/sections;rahmex/output")
# Deliverables above each room: their gui/ side may use everything of the lower deliverables.
set(unter_platform "platform")
set(unter_tavolo "platform;tavolo")
set(unter_vireo "platform;vireo")
set(unter_sektra2 "platform;tavolo;vireo;sektra2")
set(unter_rahmex "platform;tavolo;vireo;sektra2;rahmex")

# The libraries: none of their files includes the frame program or links its libraries, in
# whatever form the include is written (quotes, angle brackets, a relative path).
set(bibliotheken platform tavolo vireo sektra2)
set(lieferungen "platform|tavolo|vireo|sektra2|rahmex")
set(programm_include "#[ \t]*include[ \t]*[<\"]((\\.\\.?/)*)rahmex/")
set(programm_ziel "(^|[^A-Za-z0-9_])rahmex_(core|gui)([^A-Za-z0-9_]|$)")

# The rooms whose windows open the windows of every room of their deliverable: the frame
# program's start-up and the section library's main window.
set(hauptfenster rahmex/app sektra2/editor)

set(raeume platform/core platform/qt tavolo vireo sektra2/engine sektra2/editor sektra2/analyses
    rahmex/model rahmex/calc rahmex/shell rahmex/input rahmex/sections rahmex/output rahmex/app)

# The room of an include path or source path ("rahmex/calc/X.h" -> rahmex/calc), gui flag apart.
function(raum_von pfad raum_var gui_var)
  set(${raum_var} "" PARENT_SCOPE)
  set(${gui_var} FALSE PARENT_SCOPE)
  foreach(r IN LISTS raeume)
    string(LENGTH "${r}/" n)
    string(SUBSTRING "${pfad}" 0 ${n} anfang)
    if(anfang STREQUAL "${r}/")
      set(${raum_var} "${r}" PARENT_SCOPE)
      if(pfad MATCHES "(^|/)gui/" OR r STREQUAL "platform/qt")
        set(${gui_var} TRUE PARENT_SCOPE)
      endif()
      return()
    endif()
  endforeach()
endfunction()

# The file an include line names, as a path from the source root (empty for a line naming none):
# a quoted name relative to the including file where it starts with ./ or ../, names a file there
# or starts with no deliverable's folder; otherwise, and always in angle brackets, from the root.
function(ziel_von datei zeile ziel_var)
  set(${ziel_var} "" PARENT_SCOPE)
  if(NOT zeile MATCHES "#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
    return()
  endif()
  set(pfad "${CMAKE_MATCH_2}")
  set(ziel "${pfad}")
  if(CMAKE_MATCH_1 STREQUAL "\"")
    get_filename_component(ordner "${datei}" DIRECTORY)
    set(relativ "${ordner}/${pfad}")
    cmake_path(NORMAL_PATH relativ)
    if(pfad MATCHES "^\\.\\.?/" OR EXISTS "${WURZEL}/${relativ}" OR NOT pfad MATCHES "^(${lieferungen})/")
      set(ziel "${relativ}")
    endif()
  endif()
  cmake_path(NORMAL_PATH ziel)
  set(${ziel_var} "${ziel}" PARENT_SCOPE)
endfunction()

# What the check of the kinds below does not see (left to review): a kind held under a name
# of another form (`wirkung`, `polygonart`, a button's position `r`) or through a reference
# (`const int& t = b.Typ`); a kind passed to a function, returned or put into a table or an
# aggregate as a number (`Polygon(ecken, 0, 1)`, `return 3;`, `TLast{n, my, mz, 2}`); the second
# of several declared together (`int Typ = 0, TypR = 2;`); a kind other than a load kind or a
# reference point shifted by a name (`f.Form - QSForm::Kreis`), or, but for the load kinds,
# compared in order with a name (`m->Typ > Materialgesetz::Linear`, the ordered kinds' range
# checks); a 0 given to a field whose name says "0 is none" while it holds a set where 0 is a kind
# (hence the names `Bezugspunkt`, `BzgPktR`, `BzgPktSektra2` for a `Ladebezug`; an annotation's
# `Typ`, whose code writes `BeschriftungsArt::Flaeche` for 0); a file-local constant that repeats
# a name under one of its own.

# Kinds stored in files are compared by their names (the kind headers of rahmex/model and
# sektra2/engine, the page names of the section editors). A kind is a field named …Typ or …typ,
# the reinforcement arrangement `TypR` and its page field `Bewehrung`, the load reference point
# `BzgPkt`, the support flags `xT`, `yT`, `rT` (0 stands for "none" of these), a page's shape
# `Form`, the reference points of the frame program's sections `BzgPktR`, `BzgPktSektra2` and
# their page field `Bezugspunkt`, a polygon's `Polygonart`, a bar's `StabTyp` (0 is a kind of
# these), the globals of the change status, the editor's results and tools, the named section
# slots (the shear mode 5, the shape code 15; 0 is a kind of both) and a local or parameter named
# like a kind or set from one (also from a dialog's kind field `Art` or its choice `Art.Wert`,
# `Lagertyp.Wert`). Bare is: a kind compared with a number (either side), shifted by a
# number (`+ 2`, `+= 2`), given a number (alone, or in a choice with a number in either branch),
# declared with a number (a member's default or a local, of any integer type or `auto`, also
# `constexpr`; a name of a set is `inline constexpr`), a `case` with a number in a switch over a kind (on the switch's line too, its brace
# on the next line too), a named slot taken by its number (blanks allowed), a dialog's choice of a
# kind (`Lagertyp.Wert`) compared with, shifted by or given a number, and a load kind asked by a
# range of names.
set(art_gegeben "[A-Za-z]*[Tt]yp|TypR|Bewehrung|BzgPkt|xT|yT|rT")
set(art_wert "Form|BzgPktR|BzgPktSektra2|Bezugspunkt|Polygonart|StabTyp")
set(art_global "AenderungsStatus|ErgebnisArt|Werkzeug|WerkzeugAlt")
set(art_slot "\\[(QSForm|Schubmodus)::Slot\\]")
set(vergleich "([<>!=]=|[<>])")
set(ende "([^A-Za-z0-9_(]|$)")
set(zahl_vor "(^|[^A-Za-z0-9_.])")
set(global_vor "(^|[^A-Za-z0-9_.>:\"])")
set(art_ausdruck "[.>](${art_gegeben}|${art_wert})${ende}|${art_slot}|${global_vor}(${art_global})${ende}")
# A number given to a kind: alone, or as one of the two of a choice.
set(zahl_allein "=[ \t]*-?[0-9]+[ \t]*[;,)]")
set(zahl_wahl "=[ \t]*[^=; \t][^;]*\\?[ \t]*-?[0-9]+[ \t]*:[ \t]*-?[0-9]+[ \t]*[;,)]")
# A choice with a number in one branch: but 0 where 0 stands for none.
set(zweig_ohne_null "=[ \t]*[^=; \t][^;]*\\?([ \t]*-?[1-9][0-9]*[ \t]*:[^:]|[^;]*[^:]:[ \t]*-?[1-9][0-9]*[ \t]*[;,)])")
set(zweig_zahl "=[ \t]*[^=; \t][^;]*\\?([ \t]*-?[0-9]+[ \t]*:[^:]|[^;]*[^:]:[ \t]*-?[0-9]+[ \t]*[;,)])")
# One pattern each (a CMake pattern holds at most nine groups): compared or shifted by a number,
# the number on the left (an object path before the field: QSListe[i].Typ, l->BzgPkt), a local
# named like a kind, a named slot by its number, a global holding a kind, a number given.
set(bare_art_1 "(\\.|->)(${art_gegeben})\\)*[ \t]*(${vergleich}[ \t]*[1-9]|[-+%]=?[ \t]*[0-9])")
set(bare_art_2 "(\\.|->)(${art_wert})\\)*[ \t]*(${vergleich}[ \t]*[0-9]|[-+%]=?[ \t]*[0-9])")
set(bare_art_3 "${art_slot}\\)*[ \t]*(${vergleich}[ \t]*[0-9]|[-+%]=?[ \t]*[0-9])")
set(bare_art_4 "${zahl_vor}[1-9][0-9.]*[ \t]*([<>!=]=|[-<>+])[ \t]*[A-Za-z_][^ \t(),;{}]*(\\.|->)(${art_gegeben})${ende}")
set(bare_art_5 "${zahl_vor}[0-9][0-9.]*[ \t]*([<>!=]=|[-<>+])[ \t]*[A-Za-z_][^ \t(),;{}]*(\\.|->)(${art_wert})${ende}")
set(bare_art_6 "(^|[^A-Za-z0-9_.>:\"])[A-Za-z]*[Tt]yp[ \t]*(${vergleich}[ \t]*[1-9]|[-+%]=?[ \t]*[0-9])")
set(bare_art_7 "ExtraVar[ \t]*\\[[ \t]*(5|15)[ \t]*\\]")
set(bare_art_8 "${global_vor}(${art_global})[ \t]*(${vergleich}[ \t]*[0-9]|[-+%]=?[ \t]*[0-9])")
set(bare_art_9 "${zahl_vor}[0-9][0-9.]*[ \t]*([<>!=]=|[-<>+])[ \t]*(${art_global})${ende}")
set(bare_art_10 "(\\.|->)(${art_gegeben})[ \t]*(=[ \t]*-?[1-9][0-9]*[ \t]*[;,)]|${zahl_wahl}|${zweig_ohne_null})")
set(bare_art_11 "(\\.|->)(${art_wert})[ \t]*(${zahl_allein}|${zahl_wahl}|${zweig_zahl})")
set(bare_art_12 "${global_vor}(${art_global})[ \t]*(${zahl_allein}|${zahl_wahl}|${zweig_zahl})")
# The choice of a dialog holding a kind (`Lagertyp.Wert`; −1 and a test against 0 stand for none
# chosen), and a kind declared with a number (a member's default or a local).
set(bare_art_13 "(^|[^A-Za-z0-9_])(${art_gegeben}|${art_wert})\\.Wert[ \t]*([=!]=[ \t]*[0-9]|[<>]=?[ \t]*[1-9]|[-+%]=?[ \t]*[0-9]|=[ \t]*[0-9]+[ \t]*[;,)])")
# A name of a set (`inline constexpr int …`) is no kind.
# Its type is one or more lower-case words (`unsigned int`, `long long`, `std::size_t`,
# `std::uint8_t`, `auto`, with `const`, `static` …); a line that starts with `inline` is dropped
# afterwards.
set(deklaration "^[ \t]*([a-z][a-z0-9_:]*[ \t]+)+")
set(bare_art_14 "${deklaration}(${art_gegeben})[ \t]*((=[ \t]*-?[1-9][0-9]*|{[ \t]*-?[1-9][0-9]*[ \t]*})[ \t]*[;,]|${zweig_ohne_null})")
set(bare_art_15 "${deklaration}(${art_wert})[ \t]*((=[ \t]*-?[0-9]+|{[ \t]*-?[0-9]+[ \t]*})[ \t]*[;,]|${zweig_zahl})")
# A load kind asked by a range or an order of names: the groups are asked by their predicates,
# which only their header writes as tables.
set(lastarten "(Lastart|KnotenlastArt|LastelementArt)::")
set(bare_art_16 "[Tt]yp\\)*[ \t]*[<>]=?[ \t]*${lastarten}|${lastarten}[A-Za-z0-9_]+[ \t]*[<>]=?[ \t]*[A-Za-z_][^ \t(),;{}]*[Tt]yp${ende}")
set(lastgruppen "rahmex/model/Lastarten.h")
# A load kind or a load's reference point shifted by a name (a field or a local named like a kind:
# `l.Typ - KnotenlastArt::KraftX`, `f.BzgPkt - LastBezug::Polygone`, the kind's place in a set that
# stands only by the order of its numbers), or made of a name shifted (`LastBezug::Polygone + i`,
# the kind of a place), and the kind a dialog
# carries in a field named `Art` (the section editor's points) or chooses by a button `Art.Wert`
# (the single-load and nodal-load windows; −1 and a test against 0 stand for none chosen),
# compared with, shifted by or given a number.
set(verschobene "(Lastart|KnotenlastArt|LastelementArt|LastBezug|Ladebezug)::")
set(bare_art_17 "((\\.|->)(${art_gegeben}|${art_wert})|(^|[^A-Za-z0-9_.>:\"])[A-Za-z]*[Tt]yp)\\)*[ \t]*[-+][ \t]*${verschobene}|${verschobene}[A-Za-z0-9_]+[ \t]*[-+][ \t]*[A-Za-z0-9_(]")
set(bare_art_18 "(\\.|->)Art\\)*[ \t]*(${vergleich}[ \t]*-?[0-9]|[-+%]=?[ \t]*[0-9])|(\\.|->)Art[ \t]*(${zahl_allein}|${zahl_wahl}|${zweig_zahl})|(^|[^A-Za-z0-9_])Art\\.Wert[ \t]*([=!]=[ \t]*[0-9]|[<>]=?[ \t]*[1-9]|[-+%]=?[ \t]*[0-9]|=[ \t]*[0-9]+[ \t]*[;,)])")
set(schalter_art "switch[ \t]*\\(?.*(${art_ausdruck})")
# The kind a dialog carries in a field named `Art` (0 is one of its kinds).
set(schalter_feld "switch[ \t]*\\(?.*(\\.|->)Art${ende}")
set(lokal_typ "(int|auto|double|long|short|signed|_t)[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*=[^;=]*")
set(lokal_art "${lokal_typ}(${art_ausdruck})")
# A local copied from the kind a dialog carries in a field named `Art` or chooses by a button.
set(lokal_art_feld "${lokal_typ}((\\.|->)Art|[A-Za-z]*[Tt]yp\\.Wert|Art\\.Wert)${ende}")
set(arten "")

# Appends the lines of the list `liste` to `gefunden`, each without its semicolons (they would
# split the entry).
macro(sammle liste)
  foreach(z IN LISTS ${liste})
    string(REPLACE ";" " " z "${z}")
    string(STRIP "${z}" z)
    if(z STREQUAL "")
      continue()
    endif()
    list(APPEND gefunden "${z}")
  endforeach()
endmacro()

# The bare kinds of one file, appended to `arten`: the lines of the patterns above, the compares
# of locals set from a kind, and the numbered labels of a switch over a kind or such a local (the
# switch ends where the depth of braces falls back to that of its line).
function(bare_arten datei)
  set(gefunden "")
  foreach(i 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 17 18)
    file(STRINGS "${WURZEL}/${datei}" zeilen REGEX "${bare_art_${i}}")
    if(i EQUAL 14 OR i EQUAL 15)
      # A name of a set.
      list(FILTER zeilen EXCLUDE REGEX "^[ \t]*inline[ \t]")
    endif()
    sammle(zeilen)
  endforeach()
  if(NOT datei STREQUAL lastgruppen)
    file(STRINGS "${WURZEL}/${datei}" zeilen REGEX "${bare_art_16}")
    sammle(zeilen)
  endif()

  set(namen "")
  foreach(muster lokal_art lokal_art_feld)
    file(STRINGS "${WURZEL}/${datei}" zeilen REGEX "${${muster}}")
    foreach(z IN LISTS zeilen)
      if(z MATCHES "${${muster}}")
        list(APPEND namen "${CMAKE_MATCH_2}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES namen)
  foreach(n IN LISTS namen)
    file(STRINGS "${WURZEL}/${datei}" zeilen REGEX
         "(^|[^A-Za-z0-9_.>:])${n}[ \t]*(${vergleich}[ \t]*[1-9]|[-+%]=?[ \t]*[0-9])|${zahl_vor}[1-9][0-9.]*[ \t]*${vergleich}[ \t]*${n}${ende}")
    sammle(zeilen)
  endforeach()

  set(schalter_lokal "^$")
  if(namen)
    list(JOIN namen "|" n)
    set(schalter_lokal "switch[ \t]*\\(([^A-Za-z0-9_].*)?(${n})${ende}")
  endif()
  file(STRINGS "${WURZEL}/${datei}" zeilen REGEX "${schalter_art}|${schalter_feld}")
  file(STRINGS "${WURZEL}/${datei}" lokal_zeilen REGEX "${schalter_lokal}")
  if(zeilen OR lokal_zeilen)
    file(STRINGS "${WURZEL}/${datei}" zeilen REGEX "switch[ \t]*\\(|case[ \t]+[-0-9]|[{}]")
    set(tiefe 0)
    # Per switch: <depth of its line>:<1 once its brace opened>:<0 other, 1 kind with 0 none,
    # 2 kind with 0>.
    set(stapel "")
    foreach(z IN LISTS zeilen)
      set(fall "${z}")
      if(z MATCHES "switch[ \t]*\\(")
        set(art 0)
        if(z MATCHES "switch[ \t]*\\(?.*((\\.|->)(${art_wert})|${global_vor}(${art_global}))${ende}"
           OR z MATCHES "${schalter_feld}")
          set(art 2)
        elseif(z MATCHES "${schalter_art}" OR z MATCHES "${schalter_lokal}")
          set(art 1)
        endif()
        list(APPEND stapel "${tiefe}:0:${art}")
        # A label on the switch's own line.
        string(REGEX REPLACE ".*switch[ \t]*\\(" "" fall "${z}")
      endif()
      if(stapel AND fall MATCHES "case[ \t]+[-0-9]")
        list(GET stapel -1 oben)
        string(REGEX REPLACE ".*:" "" art "${oben}")
        if((art EQUAL 1 AND fall MATCHES "case[ \t]+-?[1-9]") OR art EQUAL 2)
          string(REPLACE ";" " " zeile "${z}")
          sammle(zeile)
        endif()
      endif()
      string(REGEX MATCHALL "{" auf "${z}")
      string(REGEX MATCHALL "}" zu "${z}")
      list(LENGTH auf auf)
      list(LENGTH zu zu)
      math(EXPR tiefe "${tiefe} + ${auf} - ${zu}")
      # The switch's brace may stand on a later line: it counts from the line that opens it.
      if(stapel)
        list(GET stapel -1 oben)
        if(oben MATCHES "^([0-9-]+):0:(.*)$" AND tiefe GREATER CMAKE_MATCH_1)
          list(POP_BACK stapel)
          list(APPEND stapel "${CMAKE_MATCH_1}:1:${CMAKE_MATCH_2}")
        endif()
      endif()
      while(stapel)
        list(GET stapel -1 oben)
        if(NOT oben MATCHES "^([0-9-]+):1:" OR tiefe GREATER CMAKE_MATCH_1)
          break()
        endif()
        list(POP_BACK stapel)
      endwhile()
    endforeach()
  endif()

  list(REMOVE_DUPLICATES gefunden)
  foreach(z IN LISTS gefunden)
    list(APPEND arten "${datei}: ${z}")
  endforeach()
  set(arten "${arten}" PARENT_SCOPE)
endfunction()

set(fehler "")
# The headers and sources of C++, whatever their ending.
set(endungen h hh hpp hxx inl ipp cpp cc cxx)
set(muster "")
foreach(ordner platform tavolo vireo sektra2 rahmex tests bench examples data tools)
  foreach(e IN LISTS endungen)
    list(APPEND muster "${WURZEL}/${ordner}/*.${e}")
  endforeach()
endforeach()
file(GLOB_RECURSE dateien RELATIVE "${WURZEL}" ${muster})
# Outside the rooms: the benchmarks, the examples, the program folder's data and the tools build on
# every room; the check holds them to the named kinds and to the Qt line.
set(ausserhalb "^(bench|examples|data|tools)/")

foreach(datei IN LISTS dateien)
  file(STRINGS "${WURZEL}/${datei}" zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  if(datei MATCHES "^tests/")
    # Tests: only the Qt line (gui/ folders and the Qt platform's tests may use Qt).
    if(datei MATCHES "(^|/)gui/" OR datei MATCHES "^tests/platform/qt/")
      continue()
    endif()
    foreach(z IN LISTS zeilen)
      if(z MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]|qt)")
        list(APPEND fehler "${datei}: Qt in a Qt-free test folder: ${z}")
      endif()
    endforeach()
    continue()
  endif()
  if(datei MATCHES "${ausserhalb}")
    bare_arten("${datei}")
    if(NOT datei MATCHES "(^|/)gui/")
      foreach(z IN LISTS zeilen)
        if(z MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]|qt)")
          list(APPEND fehler "${datei}: Qt outside a gui/ folder: ${z}")
        endif()
      endforeach()
    endif()
    continue()
  endif()

  raum_von("${datei}" raum gui)
  if(raum STREQUAL "")
    list(APPEND fehler "${datei}: in no room (add the folder to the rooms of tests/Raeume.cmake)")
    continue()
  endif()
  string(REGEX REPLACE "/.*" "" lieferung "${raum}")
  bare_arten("${datei}")

  foreach(z IN LISTS zeilen)
    if(lieferung IN_LIST bibliotheken AND z MATCHES "${programm_include}")
      list(APPEND fehler "${datei}: a library file includes the frame program: ${z}")
      continue()
    endif()
    if(z MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]|qt)")
      if(NOT gui)
        list(APPEND fehler "${datei}: Qt outside a gui/ folder: ${z}")
      endif()
      continue()
    endif()
    ziel_von("${datei}" "${z}" ziel)
    raum_von("${ziel}" zielraum zielgui)
    if(zielraum STREQUAL "")
      continue() # a standard or generated header
    endif()
    string(REGEX REPLACE "/.*" "" ziellieferung "${zielraum}")
    if(gui)
      # The Qt side: any lower deliverable, and within the own deliverable no higher room.
      if(NOT ziellieferung IN_LIST unter_${lieferung})
        list(APPEND fehler "${datei}: includes a higher deliverable: ${z}")
      elseif(ziellieferung STREQUAL lieferung AND NOT zielraum STREQUAL raum
             AND NOT zielraum IN_LIST erlaubt_${raum} AND NOT raum IN_LIST hauptfenster)
        list(APPEND fehler "${datei}: includes a higher room: ${z}")
      endif()
    else()
      if(zielgui)
        list(APPEND fehler "${datei}: a Qt-free file includes a gui/ file: ${z}")
      elseif(NOT zielraum STREQUAL raum AND NOT zielraum IN_LIST erlaubt_${raum})
        list(APPEND fehler "${datei}: includes a higher room: ${z}")
      endif()
    endif()
  endforeach()
endforeach()

# Within the drawing's room the files stand in floors in the order data flows through them: an
# include never runs back up, so no file reaches itself through the includes of others (a source
# and its header count as one file). Files whose includes all stand below, and files no one else
# of the loop includes, are peeled off; what is left is a loop.
set(geordnet rahmex/shell)
foreach(r IN LISTS geordnet)
  set(muster "")
  foreach(e IN LISTS endungen)
    list(APPEND muster "${WURZEL}/${r}/*.${e}")
  endforeach()
  file(GLOB stock RELATIVE "${WURZEL}/${r}" ${muster})
  set(knoten "")
  foreach(d IN LISTS stock)
    string(REGEX REPLACE "\\.[a-z]+$" "" k "${d}")
    if(NOT k IN_LIST knoten)
      list(APPEND knoten "${k}")
      set(nach_${k} "")
    endif()
    file(STRINGS "${WURZEL}/${r}/${d}" zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(z IN LISTS zeilen)
      ziel_von("${r}/${d}" "${z}" ziel)
      if(ziel MATCHES "^${r}/([^/]+)\\.[a-z]+$")
        set(ziel "${CMAKE_MATCH_1}")
        if(NOT ziel STREQUAL k)
          list(APPEND nach_${k} "${ziel}")
        endif()
      endif()
    endforeach()
  endforeach()
  set(rest "${knoten}")
  set(weiter TRUE)
  while(weiter)
    set(weiter FALSE)
    set(eingeschlossen "")
    foreach(k IN LISTS rest)
      foreach(z IN LISTS nach_${k})
        if(z IN_LIST rest)
          list(APPEND eingeschlossen "${z}")
        endif()
      endforeach()
    endforeach()
    set(neu "")
    foreach(k IN LISTS rest)
      set(nach_oben FALSE)
      foreach(z IN LISTS nach_${k})
        if(z IN_LIST rest)
          set(nach_oben TRUE)
          break()
        endif()
      endforeach()
      if(nach_oben AND k IN_LIST eingeschlossen)
        list(APPEND neu "${k}")
      else()
        set(weiter TRUE)
      endif()
    endforeach()
    set(rest "${neu}")
  endwhile()
  foreach(k IN LISTS rest)
    set(oben "")
    foreach(z IN LISTS nach_${k})
      if(z IN_LIST rest)
        list(APPEND oben "${z}.h")
      endif()
    endforeach()
    list(JOIN oben ", " oben)
    list(APPEND fehler "${r}/${k}: in an include loop of its room, includes ${oben}")
  endforeach()
endforeach()

# The libraries' build files link none of the frame program's libraries.
file(GLOB_RECURSE bauten RELATIVE "${WURZEL}" "${WURZEL}/platform/CMakeLists.txt" "${WURZEL}/platform/*/CMakeLists.txt"
     "${WURZEL}/tavolo/CMakeLists.txt" "${WURZEL}/tavolo/*/CMakeLists.txt" "${WURZEL}/vireo/CMakeLists.txt"
     "${WURZEL}/vireo/*/CMakeLists.txt" "${WURZEL}/sektra2/CMakeLists.txt" "${WURZEL}/sektra2/*/CMakeLists.txt")
foreach(datei IN LISTS bauten)
  file(STRINGS "${WURZEL}/${datei}" bau_zeilen REGEX "rahmex_")
  foreach(z IN LISTS bau_zeilen)
    string(REPLACE ";" " " z "${z}")
    if(z MATCHES "${programm_ziel}" AND NOT z MATCHES "^[ \t]*#")
      string(STRIP "${z}" z)
      list(APPEND fehler "${datei}: a library links the frame program: ${z}")
    endif()
  endforeach()
endforeach()

if(arten)
  list(LENGTH arten n)
  list(JOIN arten "\n" text)
  message(FATAL_ERROR "${n} kind(s) compared as bare numbers:\n${text}")
endif()
if(fehler)
  list(LENGTH fehler n)
  list(JOIN fehler "\n" text)
  message(FATAL_ERROR "${n} include(s) break the rooms:\n${text}")
endif()
list(LENGTH dateien n)
message(STATUS "Rooms kept: ${n} files checked")
