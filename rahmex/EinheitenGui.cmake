# Unity units of rahmex_gui, written by scripts/einheiten.py (run it again after adding files).
set_source_files_properties(app/gui/Fenstertabelle.cpp app/gui/Programm.cpp app/gui/main.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_0)
set_source_files_properties(input/gui/Hauptfensterhilfe.cpp input/gui/LastfallBoxFuellen.cpp input/gui/Lastplatzierungsdialog.cpp input/gui/Nebenplatz.cpp input/gui/Skizzenfeld.cpp input/gui/TEigengewichtFrm.cpp input/gui/TEigenschaftenEinLastFrm.cpp input/gui/TEigenschaftenFedern.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_1)
set_source_files_properties(input/gui/TEigenschaftenKnoten.cpp input/gui/TEigenschaftenLinLastFrm.cpp input/gui/TEigenschaftenStab.cpp input/gui/TEigenschaftsDialog.cpp input/gui/TErddruckFrm.cpp input/gui/TFrmImport.cpp input/gui/TFrmKopiereLast.cpp input/gui/TImportDXF.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_2)
set_source_files_properties(input/gui/TElastBettung.cpp input/gui/TLFKombiFrm.cpp input/gui/TNeuBelastung.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_3)
set_source_files_properties(input/gui/TErddruckAssistentFrm.cpp input/gui/TParabel.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_4)
set_source_files_properties(input/gui/TFederFrm.cpp input/gui/TNeuKnotenlastFrm.cpp input/gui/TSystemInfo.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_5)
set_source_files_properties(input/gui/TKurvenscharFrm.cpp input/gui/TNeuStab.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_6)
set_source_files_properties(input/gui/TNeuFeder.cpp input/gui/Transformfenster.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_8)
set_source_files_properties(output/gui/Fenstertexte.cpp output/gui/GrafikDrucken.cpp output/gui/TDrucken.cpp output/gui/TFrmFortschritt.cpp output/gui/TGrafErgFrm.cpp output/gui/TNumErg.cpp output/gui/TextDrucken.cpp output/gui/Textausgabefenster.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_11)
set_source_files_properties(sections/gui/Materialauswahl.cpp sections/gui/Materialfenster.cpp sections/gui/MaterialgesetzBild.cpp sections/gui/TFormblaetter.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_14)
set_source_files_properties(sections/gui/TGrenzdehnung.cpp sections/gui/TLinearSeite.cpp sections/gui/TProfileFrm.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_15)
set_source_files_properties(sections/gui/TQuerschnittAnderung.cpp sections/gui/TQuerschnittFrm.cpp sections/gui/TQuerschnittsListe.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_16)
set_source_files_properties(shell/gui/ErgebnisPanel.cpp shell/gui/Fensterliste.cpp shell/gui/GraphEingabe.cpp shell/gui/GraphEingabeAufbau.cpp shell/gui/GraphEingabeBefehle.cpp shell/gui/GraphEingabeBild.cpp shell/gui/GraphEingabeDeckfenster.cpp shell/gui/GraphEingabeErgebnisse.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_18)
set_source_files_properties(shell/gui/GraphEingabeMaus.cpp shell/gui/GraphEingabeRechnung.cpp shell/gui/GraphEingabeTexte.cpp shell/gui/Hauptfensterzug.cpp shell/gui/RahmexZahlfelder.cpp shell/gui/TBeschriftungEGFrm.cpp shell/gui/TGespeicherteErg.cpp shell/gui/TInfoFrm.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_19)
set_source_files_properties(shell/gui/GraphEingabeTasten.cpp shell/gui/TBerechnungskriterienTexte.cpp shell/gui/TFrmSelect.cpp shell/gui/TLastInkrementFrm.cpp shell/gui/Werkzeugsymbole.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_20)
set_source_files_properties(shell/gui/TBerechnungskriterien.cpp shell/gui/TBeschriftungFrm.cpp
  TARGET_DIRECTORY rahmex_gui PROPERTIES UNITY_GROUP rahmex_gui_21)
