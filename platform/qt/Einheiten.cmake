# Unity units of platform_qt, written by scripts/einheiten.py (run it again after adding files).
set_source_files_properties(BildSpeichern.cpp CursorTabelle.cpp DXFImportDialog.cpp EditorText.cpp Fensterbesitz.cpp Fenstermanager.cpp Fensterplatz.cpp FormRegister.cpp
  TARGET_DIRECTORY platform_qt PROPERTIES UNITY_GROUP platform_qt_0)
set_source_files_properties(PaintSurface.cpp Platzregel.cpp QtCanvas.cpp QtDateiDialog.cpp QtDialoge.cpp QtDispatcher.cpp QtSprache.cpp Schriftwahl.cpp
  TARGET_DIRECTORY platform_qt PROPERTIES UNITY_GROUP platform_qt_1)
set_source_files_properties(Stapelfolge.cpp Suchdialog.cpp Textablage.cpp Verweise.cpp Zahlfelder.cpp Zwischenablage.cpp
  TARGET_DIRECTORY platform_qt PROPERTIES UNITY_GROUP platform_qt_2)
