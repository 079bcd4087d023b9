# Unity units of tavolo_gui, written by scripts/einheiten.py (run it again after adding files).
set_source_files_properties(BildAbspielen.cpp DiagrammBild.cpp Drucken.cpp Fenster.cpp TMetaFileForm.cpp
  TARGET_DIRECTORY tavolo_gui PROPERTIES UNITY_GROUP tavolo_gui_0)
set_source_files_properties(TPVWDruckFrm.cpp TavoloExporte.cpp
  TARGET_DIRECTORY tavolo_gui PROPERTIES UNITY_GROUP tavolo_gui_1)
