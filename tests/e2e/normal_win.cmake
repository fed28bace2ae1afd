include(${CMAKE_CURRENT_LIST_DIR}/e2e_lib.cmake)

# A won Normal run, claimed and taken home, raises the level by one; a new process keeps it.
e2e_run(SCRIPT normal_win.jsonl ARGS --autopilot --seed 9)
e2e_expect("" sceneIndex 0)
e2e_expect(Canvas/Home/Level text "Level 2")
e2e_run(SCRIPT fresh_home.jsonl)
e2e_expect(Canvas/Home/Level text "Level 2")
