include(${CMAKE_CURRENT_LIST_DIR}/e2e_lib.cmake)

e2e_run(SCRIPT fresh_home.jsonl)
e2e_expect("" sceneIndex 0)
e2e_expect(Canvas/Home/Level text "Level 1")
e2e_expect(Canvas/Home/Distance text "0m")
e2e_expect(Canvas/Home/Gold/Value text "0")
e2e_expect(Canvas/SettingPopup visible OFF)
e2e_expect(Canvas/ShopPopup visible OFF)
