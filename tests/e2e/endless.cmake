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
e2e_get(reward HUD/WinPopup/Gold/Value text)
math(EXPR gold "3 * ${reward}")

e2e_run(SCRIPT endless_home.jsonl ARGS --autopilot --seed 1)
e2e_expect(Canvas/Home/Gold/Value text "${gold}")
e2e_expect(Canvas/Home/Distance text "${metres}m")
e2e_expect(Canvas/Home/Level text "Level 1")

# A new process on the same save shows them again.
e2e_run(SCRIPT fresh_home.jsonl)
e2e_expect(Canvas/Home/Gold/Value text "${gold}")
e2e_expect(Canvas/Home/Distance text "${metres}m")
