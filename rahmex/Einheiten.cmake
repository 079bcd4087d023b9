# Unity units of rahmex_core, written by scripts/einheiten.py (run it again after adding files).
set_source_files_properties(calc/Bandmatrix.cpp calc/BrandAufbau.cpp calc/Ergebnispunkt.cpp calc/FEMIteration.cpp calc/FEMLauf.cpp calc/FEMTeilschritte.cpp calc/FEMTexte.cpp calc/FEMWiederherstellung.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_0)
set_source_files_properties(calc/Federgesetz.cpp calc/Gesamtsystem.cpp calc/Gleichgewicht.cpp calc/Gleichung3.cpp calc/KriterienTexte.cpp calc/Lastschrittergebnisse.cpp calc/LastverlaufBild.cpp calc/QuerschnitteBauen.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_1)
set_source_files_properties(calc/KriterienEingabe.cpp calc/Laststufen.cpp calc/Rechenaufwand.cpp calc/Rechenlastfaelle.cpp calc/Rechenmodell.cpp calc/Rechenthread.cpp calc/Schrittstand.cpp calc/Sektra2BibliothekAufbau.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_2)
set_source_files_properties(calc/Lastverlaeufe.cpp calc/Sektra2Bibliothek.cpp calc/Sektra2BibliothekErgebnisse.cpp calc/StabGrenzen.cpp calc/StabInit.cpp calc/StabLoesung.cpp calc/StabSteifigkeit.cpp calc/StabTeilschritt.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_3)
set_source_files_properties(calc/StabUebertragung.cpp calc/StabUmgebung.cpp calc/StabVoute.cpp calc/StabZugDruck.cpp calc/Stabergebnisse.cpp calc/Stabrechner.cpp calc/Startwerte.cpp calc/SystemPruefung.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_4)
set_source_files_properties(calc/Staboperationen.cpp calc/Stabteilung.cpp calc/SystemPruefungAuflager.cpp calc/SystemPruefungLasten.cpp calc/SystemPruefungSpannungen.cpp calc/SystemPruefungTexte.cpp calc/ZeitabhaengigeSteifigkeit.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_5)
set_source_files_properties(input/Eigengewicht.cpp input/Eigenschaftsfelder.cpp input/Erddruckassistent.cpp input/Federeditor.cpp input/Federeigenschaften.cpp input/Federkennlinie.cpp input/Federliste.cpp input/Feldfarben.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_7)
set_source_files_properties(input/Eigenschaftsbilder.cpp input/ImportZustand.cpp input/Lastdialoge.cpp input/LastfallAuswahl.cpp input/Lastfallbearbeitung.cpp input/Lastfallkombination.cpp input/Lastkopie.cpp input/PYProtokoll.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_8)
set_source_files_properties(input/Einzellasteigenschaften.cpp input/Einzellastskizze.cpp input/Parabelfeder.cpp input/Stabdialog.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_9)
set_source_files_properties(input/Federplatzierung.cpp input/Knotendialog.cpp input/PYKurve.cpp input/SystemInfo.cpp input/Transformationen.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_10)
set_source_files_properties(input/Federschar.cpp input/ImportDXFZustand.cpp input/Knoteneigenschaften.cpp input/Stabeigenschaften.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_11)
set_source_files_properties(input/Lastplatzierung.cpp input/Linienlasteigenschaften.cpp input/PlatzierMaus.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_12)
set_source_files_properties(model/Ablageorte.cpp model/Auflagerkraefte.cpp model/Berechnungsparameter.cpp model/Bewehrungsstab.cpp model/Brandgesetze.cpp model/Brandkennwerte.cpp model/DXFLeser.cpp model/DXFPunkte.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_16)
set_source_files_properties(model/EC2Mischung.cpp model/Eingabefelder.cpp model/ErgebnisMeldungen.cpp model/ErgebnisSatz.cpp model/ErgebnisStrom.cpp model/ErgebnisformZustand.cpp model/Ergebnisse.cpp model/ErgebnisseVerwerfen.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_17)
set_source_files_properties(model/ErgebnisDatei.cpp model/Globals.cpp model/HilfsFunctions.cpp model/LastSaetze.cpp model/LetzteDateien.cpp model/MaterialVerweise.cpp model/ModellFenster.cpp model/NeuesModell.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_18)
set_source_files_properties(model/Lastarttexte.cpp model/LastfallBelegung.cpp model/Lebenszyklus.cpp model/ModellImport.cpp model/ModellPruefung.cpp model/SatzKennung.cpp model/SchleuderbetonWerte.cpp model/Stablaenge.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_19)
set_source_files_properties(model/ModellDatei.cpp model/ModellDateiOeffnen.cpp model/ModellZiel.cpp model/Randspannungen.cpp model/StahlBrandtabelle.cpp model/StandardBaustoffe.cpp model/TLastverlauf.cpp model/UndoRing.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_20)
set_source_files_properties(model/ModellLeser.cpp model/RechenwertePruefung.cpp model/Temperaturfeld.cpp model/UndoSchritt.cpp model/VereinigeKnoten.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_21)
set_source_files_properties(output/Eingabedaten.cpp output/Ergebnisfenster.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_25)
set_source_files_properties(output/EingabedatenBaustoffe.cpp output/GrafErgAnsicht.cpp output/GrafikDruck.cpp output/GrafikDrucklayout.cpp output/LastWegDiagramm.cpp output/Lasttitel.cpp output/NumErgebnisse.cpp output/Residuenplot.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_26)
set_source_files_properties(output/EingabedatenSchleuderbeton.cpp output/NumErgStaebe.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_28)
set_source_files_properties(output/NumErgReaktionen.cpp output/StabErgebnisGrafik.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_29)
set_source_files_properties(sections/Benutzerprofile.cpp sections/EditorMaterialien.cpp sections/Grenzdehnung.cpp sections/MaterialDiagramm.cpp sections/MaterialDialog.cpp sections/Materialgesetz.cpp sections/MkLinie.cpp sections/Profiltabelle.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_31)
set_source_files_properties(sections/LinearWerte.cpp sections/SchleuderbetonDiagramme.cpp sections/Sektra2Datei.cpp sections/Stahlrohre.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_32)
set_source_files_properties(sections/Materialliste.cpp sections/QuerschnittAusgabe.cpp sections/Querschnittsformen.cpp sections/Querschnittsskizzen.cpp sections/SchleuderbetonTexte.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_33)
set_source_files_properties(sections/QuerschnittEinlesen.cpp sections/QuerschnittsListe.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_34)
set_source_files_properties(sections/Querschnittsname.cpp sections/Schnellaenderung.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_37)
set_source_files_properties(shell/Achsen.cpp shell/Ansichtsbefehle.cpp shell/Ausschnitt.cpp shell/AusschnittBefehle.cpp shell/Auswahl.cpp shell/Befehlsfreigabe.cpp shell/Belegung.cpp shell/Beschriftungsplatz.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_42)
set_source_files_properties(shell/BeschriftungEigenschaften.cpp shell/Bildexport.cpp shell/Diagrammfilter.cpp shell/ErgebnisOptionen.cpp shell/Ergebniswahl.cpp shell/Figurnaehe.cpp shell/HauptAnsicht.cpp shell/Knotenlasten.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_43)
set_source_files_properties(shell/Bildschirmkoordinaten.cpp shell/ErgebnisVerlauf.cpp shell/LastSkalierung.cpp shell/Masslinien.cpp shell/MiniCADFenster.cpp shell/Nummernliste.cpp shell/Objektinfo.cpp shell/Objekttexte.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_44)
set_source_files_properties(shell/FreieFlaeche.cpp shell/Messen.cpp shell/QuerschnittLegende.cpp shell/SektraEditor.cpp shell/Selektieren.cpp shell/ShellZustand.cpp shell/StabDiagramm.cpp shell/Stabbefehle.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_45)
set_source_files_properties(shell/Lagersymbole.cpp shell/MiniCAD.cpp shell/Picken.cpp shell/Randbemassung.cpp shell/Strichschrift.cpp shell/Tastenbefehle.cpp shell/Textblock.cpp shell/Zeichenparameter.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_46)
set_source_files_properties(shell/QuerschnittSymbol.cpp shell/Wertmarken.cpp shell/Zeichenkontext.cpp shell/ZeichneKnoten.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_50)
set_source_files_properties(shell/StablastGeometrie.cpp shell/Stablasten.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_51)
set_source_files_properties(shell/Strichlinie.cpp shell/ZeichneSystem.cpp
  TARGET_DIRECTORY rahmex_core PROPERTIES UNITY_GROUP rahmex_core_52)
