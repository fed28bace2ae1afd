# Picture tests: real frames rendered on SDL's offscreen driver, checked by picture-check against
# the UI dump of the same run. The pictures stay in the build tree (pictures/<test>/).
add_library(picture_checks STATIC
  ${CMAKE_CURRENT_LIST_DIR}/picture.cpp ${CMAKE_CURRENT_LIST_DIR}/picture_checks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scene_file.cpp ${CMAKE_CURRENT_LIST_DIR}/ui_layout.cpp)
target_include_directories(picture_checks PUBLIC ${CMAKE_CURRENT_LIST_DIR}/.. /usr/include/stb)
target_link_libraries(picture_checks PUBLIC nlohmann_json::nlohmann_json)
target_link_libraries(kv_tests PRIVATE picture_checks)

add_executable(picture-check ${CMAKE_CURRENT_LIST_DIR}/picture_check.cpp)
target_link_libraries(picture-check PRIVATE picture_checks CLI11::CLI11)
add_dependencies(kv_tests picture-check)

set(PICTURE_ASSETS $<TARGET_FILE_DIR:rearguard>/assets)

# rearguard_picture_test(NAME RUN args... CHECK args...)
function(rearguard_picture_test name)
  cmake_parse_arguments(T "" "" "RUN;CHECK" ${ARGN})
  add_test(NAME pictures.${name}
           COMMAND ${CMAKE_COMMAND} -DBINARY=$<TARGET_FILE:rearguard>
                   -DCHECKER=$<TARGET_FILE:picture-check>
                   -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/pictures/${name} -DNAME=${name}
                   -P ${CMAKE_CURRENT_LIST_DIR}/picture_run.cmake
                   -- ${T_RUN} --check ${T_CHECK})
  # Software GL under the sanitizers is slow.
  set_tests_properties(pictures.${name} PROPERTIES TIMEOUT 900)
endfunction()

set(HOME_LABELS Title Level Distance Gold/Icon Gold/Value)
set(HOME_BUTTONS NormalButton EndlessButton ShopButton SettingButton)
set(home_elements)
foreach(node ${HOME_LABELS})
  list(APPEND home_elements --element Canvas/Home/${node})
endforeach()
foreach(node ${HOME_BUTTONS})
  list(APPEND home_elements --element Canvas/Home/${node} --element Canvas/Home/${node}/Label)
endforeach()
rearguard_picture_test(home RUN --scene home --frames 5
  CHECK --scene ${PICTURE_ASSETS}/scenes/home.json ${home_elements})

# A fresh save has grenades and health kits, no mine walkers or wall phasings: those two
# buttons are hidden by design. The health kit's count sits on its button's white rim, where
# white ink cannot be told from the rim, so only the grenade count is looked for.
set(HUD_NODES Distance Kills/Icon Kills/Value SettingButton SettingButton/Label
    GrenadeButton GrenadeButton/Count HealthButton)
set(hud_elements)
foreach(node ${HUD_NODES})
  list(APPEND hud_elements --element HUD/${node})
endforeach()
rearguard_picture_test(midrun
  RUN --scene game --mode endless --autopilot --seed 1 --frames 300
  CHECK --scene ${PICTURE_ASSETS}/scenes/game.json ${hud_elements}
        --colour goodBuffColor --colour badBuffColor)

set(SETTINGS_NODES Title SoundSlider SoundSlider/Caption GunSlider GunSlider/Caption
    MusicSlider MusicSlider/Caption RateButton RateButton/Label QuitButton QuitButton/Label
    CloseButton CloseButton/Label)
set(settings_elements)
foreach(node ${SETTINGS_NODES})
  list(APPEND settings_elements --element HUD/SettingPopup/${node})
endforeach()
rearguard_picture_test(settings_paused
  RUN --scene game --mode endless --autopilot --seed 3 --frames 230
      --input-script ${CMAKE_CURRENT_LIST_DIR}/settings_paused.jsonl
  CHECK --scene ${PICTURE_ASSETS}/scenes/game.json ${settings_elements})

# The horde is drawn: at frame 700 of a seeded Endless run the zombies' green skin covers a good
# share of the picture, not only the corpses' (a horde whose bodies were never switched on showed
# 1.6% here, the drawn one 2.9%).
rearguard_picture_test(horde
  RUN --scene game --mode endless --autopilot --seed 1 --frames 700
  CHECK --ink 0.45,0.72,0.35 --hue-tolerance 12 --min-patch-share 0.004 --min-ink-share 0.023)

