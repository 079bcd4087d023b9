# Unity units of tavolo_gui, written by scripts/einheiten.py (run it again after adding files).
set_source_files_properties(BildAbspielen.cpp DiagrammBild.cpp Drucken.cpp Fenster.cpp TMetaFileForm.cpp TPVWDruckFrm.cpp TTextausgabe.cpp Textausgabe.cpp
  TARGET_DIRECTORY tavolo_gui PROPERTIES UNITY_GROUP tavolo_gui_0)
