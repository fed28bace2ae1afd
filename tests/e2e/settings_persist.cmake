include(${CMAKE_CURRENT_LIST_DIR}/e2e_lib.cmake)

# A dragged slider keeps its value in a new process; the others stay at their default.
e2e_run(SCRIPT settings_drag.jsonl)
e2e_run(SCRIPT settings_open.jsonl)
e2e_expect(Canvas/SettingPopup/MusicSlider value "0\\.25")
e2e_expect(Canvas/SettingPopup/SoundSlider value "1(\\.0)?")
e2e_expect(Canvas/SettingPopup/GunSlider value "1(\\.0)?")
