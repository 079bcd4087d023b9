# Unity units of rahmex_gui, written by scripts/einheiten.py (run it again after adding files).
set_source_files_properties(app/gui/Fenstertabelle.cpp app/gui/GraphEingabeNachbarn.cpp app/gui/GraphEingabeRechnung.cpp app/gui/Programm.cpp app/gui/main.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_0)
set_source_files_properties(input/gui/Hauptfensterhilfe.cpp input/gui/LastfallBoxFuellen.cpp input/gui/Lastplatzierungsdialog.cpp input/gui/Nebenplatz.cpp input/gui/Skizzenfeld.cpp input/gui/TEigenschaftenEinLastFrm.cpp input/gui/TEigenschaftsDialog.cpp input/gui/TFrmKopiereLast.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_1)
set_source_files_properties(input/gui/TEigenschaftenKnoten.cpp input/gui/TFrmImport.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_4)
set_source_files_properties(output/gui/Fenstertexte.cpp output/gui/GrafikDrucken.cpp output/gui/RahmexTTextausgabe.cpp output/gui/TDrucken.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_24)
set_source_files_properties(sections/gui/Materialfenster.cpp sections/gui/MaterialgesetzBild.cpp sections/gui/RahmexTAuswahlMat.cpp sections/gui/TLinearSeite.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_30)
set_source_files_properties(shell/gui/ErgebnisPanel.cpp shell/gui/Fensterliste.cpp shell/gui/GraphEingabe.cpp shell/gui/GraphEingabeAufbau.cpp shell/gui/GraphEingabeBefehle.cpp shell/gui/GraphEingabeBild.cpp shell/gui/GraphEingabeErgebnisse.cpp shell/gui/GraphEingabeMaus.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_38)
set_source_files_properties(shell/gui/GraphEingabeTasten.cpp shell/gui/GraphEingabeTexte.cpp shell/gui/RahmexZahlfelder.cpp shell/gui/TBeschriftungEGFrm.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_39)
set_source_files_properties(shell/gui/TBerechnungskriterien.cpp shell/gui/TBerechnungskriterienTexte.cpp shell/gui/Werkzeugsymbole.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_40)
