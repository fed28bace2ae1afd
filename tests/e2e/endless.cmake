include(${CMAKE_CURRENT_LIST_DIR}/e2e_lib.cmake)

# The run is seeded, so two fresh installs play the same one: the first stops on the popup
# after the triple claim, the second goes home.
e2e_run(SCRIPT endless_run.jsonl DATA popup ARGS --autopilot --seed 1)
e2e_get(distance HUD/WinPopup/EndlessPanel/CurDist text)
string(REGEX REPLACE "^Distance: ([0-9]+)m$" "\\1" metres "${distance}")
e2e_expect(HUD/WinPopup/EndlessPanel/CurDist text "Distance: [0-9]+m")
e2e_expect(HUD/WinPopup/EndlessPanel/MaxDist text "Highscore: 0m")
e2e_expect(HUD/WinPopup/NormalPanel visible OFF)
e2e_expect(HUD/WinPopup/TripleClaimButton visible OFF)
e2e_expect(HUD/WinPopup/ClaimButton visible OFF)
e2e_expect(HUD/WinPopup/HomeButton visible ON)
# The HUD holds the decided kills; the popup's label counts up to the tripled reward paid.
e2e_get(kills HUD/Kills/Value text)
math(EXPR gold "3 * (${kills} / 10 + 100)")
e2e_get(shown HUD/WinPopup/Gold/Value text)
if(shown GREATER gold OR shown LESS_EQUAL 0)
  message(FATAL_ERROR "the gold label shows ${shown}, counting up to ${gold}")
endif()

e2e_run(SCRIPT endless_home.jsonl ARGS --autopilot --seed 1)
e2e_expect(Canvas/Home/Gold/Value text "${gold}")
e2e_expect(Canvas/Home/Distance text "${metres}m")
e2e_expect(Canvas/Home/Level text "Level 1")

# A new process on the same save shows them again.
e2e_run(SCRIPT fresh_home.jsonl)
e2e_expect(Canvas/Home/Gold/Value text "${gold}")
e2e_expect(Canvas/Home/Distance text "${metres}m")
