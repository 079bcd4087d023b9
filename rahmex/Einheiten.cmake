# Unity units of rahmex_core, written by scripts/einheiten.py (run it again after adding files).
set_source_files_properties(calc/Bandmatrix.cpp calc/BrandAufbau.cpp calc/Ergebnispunkt.cpp calc/FEMIteration.cpp calc/FEMLauf.cpp calc/FEMTeilschritte.cpp calc/FEMTexte.cpp calc/FEMWiederherstellung.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_0)
set_source_files_properties(calc/Federgesetz.cpp calc/Gesamtsystem.cpp calc/Gleichgewicht.cpp calc/Gleichung3.cpp calc/KriterienTexte.cpp calc/Lastschrittergebnisse.cpp calc/QuerschnitteBauen.cpp calc/Rechenlastfaelle.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_1)
set_source_files_properties(calc/Laststufen.cpp calc/Rechenmodell.cpp calc/Rechenthread.cpp calc/Schrittstand.cpp calc/Sektra2Bibliothek.cpp calc/Sektra2BibliothekAufbau.cpp calc/Sektra2BibliothekErgebnisse.cpp calc/StabLoesung.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_2)
set_source_files_properties(calc/Lastverlaeufe.cpp calc/StabGrenzen.cpp calc/StabInit.cpp calc/StabSteifigkeit.cpp calc/StabTeilschritt.cpp calc/StabUmgebung.cpp calc/StabVoute.cpp calc/StabZugDruck.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_3)
set_source_files_properties(calc/LastverlaufBild.cpp calc/StabUebertragung.cpp calc/Startwerte.cpp calc/SystemPruefung.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_4)
set_source_files_properties(calc/Stabergebnisse.cpp calc/Staboperationen.cpp calc/Stabrechner.cpp calc/Stabteilung.cpp calc/SystemPruefungAuflager.cpp calc/SystemPruefungLasten.cpp calc/SystemPruefungModell.cpp calc/SystemPruefungTexte.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_5)
set_source_files_properties(calc/SystemPruefungSpannungen.cpp calc/ZeitabhaengigeSteifigkeit.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_6)
set_source_files_properties(input/Eigengewicht.cpp input/Eigenschaftsfelder.cpp input/Einzellasteigenschaften.cpp input/Erddruckassistent.cpp input/Federeditor.cpp input/Federkennlinie.cpp input/Federliste.cpp input/Feldfarben.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_7)
set_source_files_properties(input/Eigenschaftsbilder.cpp input/Federeigenschaften.cpp input/Lastkopie.cpp input/PYProtokoll.cpp input/Parabelfeder.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_8)
set_source_files_properties(input/Einzellastskizze.cpp input/Knoteneigenschaften.cpp input/Stabeigenschaften.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_9)
set_source_files_properties(input/Federplatzierung.cpp input/Linienlasteigenschaften.cpp input/PYKurve.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_10)
set_source_files_properties(input/Federschar.cpp input/ImportDXFZustand.cpp input/ImportZustand.cpp input/Knotendialog.cpp input/Lastdialoge.cpp input/LastfallAuswahl.cpp input/Lastfallbearbeitung.cpp input/Lastfallkombination.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_11)
set_source_files_properties(input/Lastplatzierung.cpp input/Linienlastassistent.cpp input/SystemInfo.cpp input/Transformationen.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_12)
set_source_files_properties(input/Parabelassistent.cpp input/Stabdialog.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_13)
set_source_files_properties(model/Ablageorte.cpp model/Auflagerkraefte.cpp model/Berechnungsparameter.cpp model/Bewehrungsstab.cpp model/Brandgesetze.cpp model/Brandkennwerte.cpp model/DXFLeser.cpp model/DXFPunkte.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_16)
set_source_files_properties(model/Eingabefelder.cpp model/ErgebnisStrom.cpp model/ErgebnisformZustand.cpp model/Ergebnisse.cpp model/ErgebnisseVerwerfen.cpp model/Globals.cpp model/HilfsFunctions.cpp model/LastfallBelegung.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_17)
set_source_files_properties(model/ErgebnisDatei.cpp model/LetzteDateien.cpp model/MaterialVerweise.cpp model/ModellDatei.cpp model/ModellFenster.cpp model/NeuesModell.cpp model/Randspannungen.cpp model/SchleuderbetonWerte.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_18)
set_source_files_properties(model/ModellDateiOeffnen.cpp model/ModellImport.cpp model/ModellPruefung.cpp model/Stablaenge.cpp model/StahlBrandtabelle.cpp model/StandardBaustoffe.cpp model/TLastverlauf.cpp model/UndoRing.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_19)
set_source_files_properties(model/ModellZiel.cpp model/Temperaturfeld.cpp model/UndoSchritt.cpp model/VereinigeKnoten.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_20)
set_source_files_properties(output/Eingabedaten.cpp output/Ergebnisfenster.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_22)
set_source_files_properties(output/EingabedatenBaustoffe.cpp output/GrafErgAnsicht.cpp output/GrafikDruck.cpp output/GrafikDrucklayout.cpp output/LastWegDiagramm.cpp output/Lasttitel.cpp output/NumErgebnisse.cpp output/Residuenplot.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_23)
set_source_files_properties(output/EingabedatenSchleuderbeton.cpp output/NumErgStaebe.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_25)
set_source_files_properties(output/NumErgReaktionen.cpp output/StabErgebnisGrafik.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_26)
set_source_files_properties(sections/Benutzerprofile.cpp sections/EditorMaterialien.cpp sections/Grenzdehnung.cpp sections/MaterialDiagramm.cpp sections/MaterialDialog.cpp sections/Materialgesetz.cpp sections/MkLinie.cpp sections/Profiltabelle.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_28)
set_source_files_properties(sections/LinearWerte.cpp sections/QuerschnittsListe.cpp sections/SchleuderbetonDiagramme.cpp sections/Sektra2Datei.cpp sections/Stahlrohre.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_29)
set_source_files_properties(sections/QuerschnittAusgabe.cpp sections/Querschnittsformen.cpp sections/SchleuderbetonTexte.cpp sections/Schnellaenderung.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_30)
set_source_files_properties(shell/Achsen.cpp shell/Ansichtsbefehle.cpp shell/Ausschnitt.cpp shell/AusschnittBefehle.cpp shell/Auswahl.cpp shell/Befehlsfreigabe.cpp shell/Bildexport.cpp shell/ErgebnisOptionen.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_40)
set_source_files_properties(shell/Bildschirmkoordinaten.cpp shell/Knotenlasten.cpp shell/LastSkalierung.cpp shell/Masslinien.cpp shell/MiniCADFenster.cpp shell/Nummernliste.cpp shell/Objekttexte.cpp shell/Picken.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_41)
set_source_files_properties(shell/HauptAnsicht.cpp shell/Lagersymbole.cpp shell/SektraEditor.cpp shell/Selektieren.cpp shell/ShellZustand.cpp shell/Strichschrift.cpp shell/Tastenbefehle.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_42)
set_source_files_properties(shell/Messen.cpp shell/QuerschnittLegende.cpp shell/Stabbefehle.cpp shell/Textblock.cpp shell/Zeichenparameter.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_44)
set_source_files_properties(shell/Zeichentext.cpp shell/ZeichneKnoten.cpp shell/ZeichneSystem.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_51)
