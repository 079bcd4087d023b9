# Unity units of sektra2_editor, written by scripts/einheiten.py (run it again after adding files).
set_source_files_properties(analyses/AnalyseBefehle.cpp analyses/Ansicht3DSteuerung.cpp analyses/BaustoffeMSV.cpp analyses/KurvenFenster.cpp analyses/MN3DAnsicht.cpp analyses/Sektra2Drucklayout.cpp
  TARGET_DIRECTORY sektra2_editor PROPERTIES UNITY_GROUP sektra2_editor_0)
set_source_files_properties(analyses/Interaktionsflaeche.cpp analyses/Kurvendialoge.cpp analyses/QuerschnittDruck.cpp
  TARGET_DIRECTORY sektra2_editor PROPERTIES UNITY_GROUP sektra2_editor_2)
set_source_files_properties(analyses/Querschnittswerte.cpp analyses/Seitenrahmen.cpp
  TARGET_DIRECTORY sektra2_editor PROPERTIES UNITY_GROUP sektra2_editor_5)
set_source_files_properties(analyses/Spannung3D.cpp analyses/Spannungsresultanten.cpp
  TARGET_DIRECTORY sektra2_editor PROPERTIES UNITY_GROUP sektra2_editor_6)
set_source_files_properties(editor/Aenderungen.cpp editor/Ansicht.cpp editor/AusgabeEingabedaten.cpp editor/AusgabeSpannungen.cpp editor/Aussparungswerte.cpp editor/Bearbeitungshilfen.cpp editor/Befehlsprobe.cpp editor/Berichtsgruppen.cpp
  TARGET_DIRECTORY sektra2_editor PROPERTIES UNITY_GROUP sektra2_editor_9)
set_source_files_properties(editor/Analysen.cpp editor/Aussparungsmitnahme.cpp editor/Beschriftungsplan.cpp editor/Dialogpfeile.cpp editor/Dialogwerte.cpp editor/DoppeltesPolygon.cpp editor/Druckseite.cpp editor/EditorZustand.cpp
  TARGET_DIRECTORY sektra2_editor PROPERTIES UNITY_GROUP sektra2_editor_10)
set_source_files_properties(editor/AusgabeErgebnis.cpp editor/Bewehrungspanel.cpp editor/Dateibefehle.cpp editor/Eingabepruefung.cpp editor/Geometriepruefung.cpp editor/Lastbezug.cpp editor/Lastfallbox.cpp editor/Materialgesetzbild.cpp
  TARGET_DIRECTORY sektra2_editor PROPERTIES UNITY_GROUP sektra2_editor_11)
set_source_files_properties(editor/AusgabeMaterialien.cpp editor/Befehle.cpp editor/CarbonRechteck.cpp editor/DXFImport.cpp editor/Eingabetabellen.cpp editor/Parameterdialog.cpp editor/Polygonwerte.cpp editor/Pruefung.cpp
  TARGET_DIRECTORY sektra2_editor PROPERTIES UNITY_GROUP sektra2_editor_12)
set_source_files_properties(editor/Dialogwerkzeuge.cpp editor/NumErgTexte.cpp editor/Schwerpunkt.cpp editor/Sektra2SystemInfo.cpp editor/Startdatei.cpp editor/Werkzeugdialoge.cpp
  TARGET_DIRECTORY sektra2_editor PROPERTIES UNITY_GROUP sektra2_editor_13)
set_source_files_properties(editor/Eigenschaftsdialoge.cpp editor/Sektra2Auswahl.cpp
  TARGET_DIRECTORY sektra2_editor PROPERTIES UNITY_GROUP sektra2_editor_14)
set_source_files_properties(editor/Formdialoge.cpp editor/Querschnittsbild.cpp
  TARGET_DIRECTORY sektra2_editor PROPERTIES UNITY_GROUP sektra2_editor_15)
set_source_files_properties(editor/Mauswerkzeuge.cpp editor/Sektra2Ansichtseinstellungen.cpp editor/Sektra2Transformationen.cpp
  TARGET_DIRECTORY sektra2_editor PROPERTIES UNITY_GROUP sektra2_editor_16)
set_source_files_properties(editor/Polygondialoge.cpp editor/Sektra2Materialliste.cpp editor/Ueberlagerungen.cpp
  TARGET_DIRECTORY sektra2_editor PROPERTIES UNITY_GROUP sektra2_editor_17)
set_source_files_properties(editor/Punktdialoge.cpp editor/Querschnittsassistent.cpp
  TARGET_DIRECTORY sektra2_editor PROPERTIES UNITY_GROUP sektra2_editor_18)
set_source_files_properties(editor/Schleuderbeton.cpp editor/Sektra2Lastdialoge.cpp
  TARGET_DIRECTORY sektra2_editor PROPERTIES UNITY_GROUP sektra2_editor_19)
set_source_files_properties(editor/Werkzeugbefehle.cpp editor/Zeichnung.cpp
  TARGET_DIRECTORY sektra2_editor PROPERTIES UNITY_GROUP sektra2_editor_20)
