# Unity units of sektra2_engine, written by scripts/einheiten.py (run it again after adding files).
set_source_files_properties(engine/Arbeitsquerschnitt.cpp engine/Aussparungsbilanz.cpp engine/BauerHilfen.cpp engine/BauerRechteck.cpp engine/BauerSchleuderbeton.cpp engine/Baustoffbibliothek.cpp engine/Bemessung.cpp engine/Bezugspunkt.cpp
  TARGET_DIRECTORY sektra2_engine PROPERTIES UNITY_GROUP sektra2_engine_0)
set_source_files_properties(engine/BauerKreis.cpp engine/BemessungMeldungen.cpp engine/DateiUebernahme.cpp engine/Dateimaengel.cpp engine/DienstArbeitsquerschnitt.cpp engine/DienstBemessung.cpp engine/DienstEbene.cpp engine/DienstLinear.cpp
  TARGET_DIRECTORY sektra2_engine PROPERTIES UNITY_GROUP sektra2_engine_1)
set_source_files_properties(engine/Bemessungsschritt.cpp engine/DehnungsebeneAusDKZ.cpp engine/DienstRechenbereich.cpp engine/DienstSpannungen.cpp engine/DienstTangente.cpp engine/DienstTragfaehigkeit.cpp engine/EditorDateien.cpp engine/GeladeneQuerschnitte.cpp
  TARGET_DIRECTORY sektra2_engine PROPERTIES UNITY_GROUP sektra2_engine_2)
set_source_files_properties(engine/DienstSicherheit.cpp engine/Gleichungssystem3.cpp engine/Grenzdehnungen.cpp engine/Grenzwerte.cpp engine/IdealeQuerschnittswerte.cpp engine/IterationDehnungszustand.cpp engine/IterationNormalkraft.cpp engine/KurvenAusgabe.cpp
  TARGET_DIRECTORY sektra2_engine PROPERTIES UNITY_GROUP sektra2_engine_3)
set_source_files_properties(engine/DienstVoutenPruefung.cpp engine/EquivalentGA.cpp engine/GlobaleEinstiege.cpp engine/IterationSicherheit.cpp engine/LadeQuerschnittsdatei.cpp engine/MaterialSigma.cpp engine/MaterialVorbereitung.cpp engine/MkNetze.cpp
  TARGET_DIRECTORY sektra2_engine PROPERTIES UNITY_GROUP sektra2_engine_4)
set_source_files_properties(engine/MNLinie.cpp engine/Materialdiagramm.cpp engine/Polygonschichten.cpp engine/ProfilTabelle.cpp engine/QuerschnittsGeometrie.cpp engine/QuerschnittsSaetze.cpp engine/Rechenwerte.cpp engine/ResultantenAusDehnung.cpp
  TARGET_DIRECTORY sektra2_engine PROPERTIES UNITY_GROUP sektra2_engine_5)
set_source_files_properties(engine/MitwirkungsDiagramm.cpp engine/NEpsLinie.cpp engine/Sektra2Globals.cpp engine/Sektra2HilfsFunctions.cpp engine/Sektra2LetzteDateien.cpp engine/Sicherheitsschritt.cpp engine/StabPolygone.cpp engine/StreifenResultante.cpp
  TARGET_DIRECTORY sektra2_engine PROPERTIES UNITY_GROUP sektra2_engine_6)
set_source_files_properties(engine/MyMzLinie.cpp engine/QuerschnittsDateiAlt.cpp engine/TextAusgabe.cpp engine/UndoSpeicher.cpp
  TARGET_DIRECTORY sektra2_engine PROPERTIES UNITY_GROUP sektra2_engine_7)
set_source_files_properties(engine/QuerschnittsDatei.cpp engine/VoutenPaarung.cpp
  TARGET_DIRECTORY sektra2_engine PROPERTIES UNITY_GROUP sektra2_engine_9)
