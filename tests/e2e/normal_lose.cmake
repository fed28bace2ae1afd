include(${CMAKE_CURRENT_LIST_DIR}/e2e_lib.cmake)

# A lost Normal run pays one gold per 12.5 kills, rounded, as soon as the lose popup shows.
# 2 * kills / 25 never lands on a half, so plain rounding is exact here.
e2e_run(SCRIPT normal_lose.jsonl ARGS --autopilot --seed 2)
e2e_get(kills HUD/Kills/Value text)
math(EXPR reward "(4 * ${kills} + 25) / 50")
e2e_expect(HUD/LosePopup/Gold/Value text "${reward}")
e2e_expect(HUD/WinPopup visible OFF)

# The process ended on the popup, so the gold was already saved; the level stays.
e2e_run(SCRIPT fresh_home.jsonl)
e2e_expect(Canvas/Home/Gold/Value text "${reward}")
e2e_expect(Canvas/Home/Level text "Level 1")

# Replay plays another Normal run: it ends on the lose popup again and pays on top.
e2e_run(SCRIPT normal_replay.jsonl DATA replay ARGS --autopilot --seed 2)
e2e_get(kills HUD/Kills/Value text)
math(EXPR second "(4 * ${kills} + 25) / 50")
e2e_expect(HUD/LosePopup/Gold/Value text "${second}")
e2e_run(SCRIPT fresh_home.jsonl DATA replay)
math(EXPR total "${reward} + ${second}")
e2e_expect(Canvas/Home/Gold/Value text "${total}")
e2e_expect(Canvas/Home/Level text "Level 1")
