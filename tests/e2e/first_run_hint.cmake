include(${CMAKE_CURRENT_LIST_DIR}/e2e_lib.cmake)

# A fresh save starts its first run with the hint shown.
e2e_run(SCRIPT game_start.jsonl ARGS --scene game)
e2e_expect(HUD/FirstRunHint visible ON)
e2e_expect(HUD/FirstRunHint/Steer text "Drag to steer")
e2e_expect(HUD/FirstRunHint/Gates text "Blue gates help, red gates hurt")

# Not followed yet (no steering, no gate): the next run shows it again. Once the player has
# steered and met a gate pair it goes, and later runs never show it.
e2e_run(SCRIPT game_start.jsonl ARGS --scene game)
e2e_expect(HUD/FirstRunHint visible ON)
e2e_run(SCRIPT hint_run.jsonl ARGS --scene game --mode endless --autopilot --seed 1)
e2e_expect(HUD/FirstRunHint visible OFF)
e2e_run(SCRIPT game_start.jsonl ARGS --scene game)
e2e_expect(HUD/FirstRunHint visible OFF)
