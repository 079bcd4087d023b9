# Unity units of rahmex_gui, written by scripts/einheiten.py (run it again after adding files).
set_source_files_properties(input/gui/Assistentenfenster.cpp input/gui/Eigenschaftsfenster.cpp input/gui/Federfenster.cpp input/gui/Hauptfensterhilfe.cpp input/gui/LastfallBoxFuellen.cpp input/gui/Lastfenster.cpp input/gui/Lastplatzierungsdialog.cpp input/gui/Nebenplatz.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_0)
set_source_files_properties(input/gui/Skizzenfeld.cpp input/gui/TEigenschaftenEinLastFrm.cpp input/gui/TEigenschaftsDialog.cpp input/gui/TFrmKopiereLast.cpp input/gui/Zahlfelder.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_1)
set_source_files_properties(input/gui/TEigenschaftenKnoten.cpp input/gui/TFrmImport.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_4)
set_source_files_properties(output/gui/Fenstertexte.cpp output/gui/GrafikDrucken.cpp output/gui/TDrucken.cpp output/gui/TGrafErgFrm.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_24)
set_source_files_properties(sections/gui/Materialfenster.cpp sections/gui/MaterialgesetzBild.cpp sections/gui/Querschnittsfenster.cpp sections/gui/TAuswahlMat.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_30)
set_source_files_properties(shell/gui/ErgebnisPanel.cpp shell/gui/Fensterliste.cpp shell/gui/GraphEingabe.cpp shell/gui/GraphEingabeBild.cpp shell/gui/GraphEingabeErgebnisse.cpp shell/gui/GraphEingabeMaus.cpp shell/gui/GraphEingabeTasten.cpp shell/gui/GraphEingabeTexte.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_41)
set_source_files_properties(shell/gui/GraphEingabeAufbau.cpp shell/gui/GraphEingabeBefehle.cpp shell/gui/GraphEingabeRechnung.cpp shell/gui/Hauptfensterdialoge.cpp shell/gui/Programm.cpp shell/gui/TBerechnungskriterien.cpp shell/gui/TBerechnungskriterienTexte.cpp shell/gui/Werkzeugsymbole.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_42)
set_source_files_properties(shell/gui/TBeschriftungEGFrm.cpp shell/gui/main.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_43)
