include(${CMAKE_CURRENT_LIST_DIR}/e2e_lib.cmake)

# Quitting from the paused run lands home with the game running at normal speed again.
e2e_run(SCRIPT quit_run.jsonl)
e2e_expect("" sceneIndex 0)
e2e_expect("" timeScale "1(\\.0)?")
e2e_expect(Canvas/SettingPopup visible OFF)
e2e_expect(Canvas/Home/Level text "Level 1")
