# Unity units of sektra2_fenster, written by scripts/einheiten.py (run it again after adding files).
set_source_files_properties(analyses/gui/AnalysenFenster.cpp analyses/gui/Ansicht3DFenster.cpp analyses/gui/BildExport3D.cpp analyses/gui/Druckauftraege.cpp analyses/gui/TBemessung.cpp analyses/gui/TMkLinie.cpp analyses/gui/TQuerschnitt.cpp analyses/gui/TSpResultanten.cpp
  TARGET_DIRECTORY sektra2_fenster PROPERTIES UNITY_GROUP sektra2_fenster_0)
set_source_files_properties(analyses/gui/Interaktionslinienfenster.cpp analyses/gui/TDrucken.cpp analyses/gui/TMN3D.cpp analyses/gui/TModellstuetze.cpp analyses/gui/TSpannung3D.cpp
  TARGET_DIRECTORY sektra2_fenster PROPERTIES UNITY_GROUP sektra2_fenster_1)
set_source_files_properties(editor/gui/Bibliothek.cpp editor/gui/Bibliotheksstart.cpp editor/gui/CalcReBTOne.cpp editor/gui/Eigenschaftsfenster.cpp editor/gui/Lastparameterfenster.cpp editor/gui/Sektra2Werkzeugsymbole.cpp editor/gui/TAnsicht.cpp editor/gui/TFrmTitel.cpp
  TARGET_DIRECTORY sektra2_fenster PROPERTIES UNITY_GROUP sektra2_fenster_2)
set_source_files_properties(editor/gui/Bibliotheksfenster.cpp editor/gui/Punktformdialoge.cpp editor/gui/Sektra2TextDrucken.cpp editor/gui/TEingabeDialog.cpp editor/gui/TGraphEingabe.cpp editor/gui/TGraphEingabeEingabe.cpp editor/gui/TImportDXF.cpp editor/gui/TInfoFrm.cpp
  TARGET_DIRECTORY sektra2_fenster PROPERTIES UNITY_GROUP sektra2_fenster_3)
set_source_files_properties(editor/gui/Dialogzugriff.cpp editor/gui/TAuswahlMat.cpp editor/gui/TGraphEingabeWerkzeuge.cpp editor/gui/TMitwirkungBeton.cpp editor/gui/TNeuMaterial.cpp editor/gui/TNeuMaterialSprache.cpp editor/gui/TProfile.cpp editor/gui/TfrmSchleuderbeton.cpp
  TARGET_DIRECTORY sektra2_fenster PROPERTIES UNITY_GROUP sektra2_fenster_4)
set_source_files_properties(editor/gui/Eingabebefehle.cpp editor/gui/Sektra2Transformdialoge.cpp editor/gui/TGraphEingabeBefehle.cpp editor/gui/TMaterialTabelle.cpp editor/gui/TNumErg.cpp
  TARGET_DIRECTORY sektra2_fenster PROPERTIES UNITY_GROUP sektra2_fenster_5)
