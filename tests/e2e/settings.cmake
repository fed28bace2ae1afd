include(${CMAKE_CURRENT_LIST_DIR}/e2e_lib.cmake)

e2e_run(SCRIPT settings_pause.jsonl)
e2e_expect("" timeScale "0(\\.0)?")
e2e_expect(Canvas/SettingPopup visible ON)
e2e_expect(Canvas/SettingPopup/QuitButton visible OFF)

e2e_run(SCRIPT settings_close.jsonl)
e2e_expect("" timeScale "1(\\.0)?")
e2e_expect(Canvas/SettingPopup visible OFF)
