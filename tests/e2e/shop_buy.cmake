include(${CMAKE_CURRENT_LIST_DIR}/e2e_lib.cmake)

# Earn gold by losing a run, then spend it on a grenade.
e2e_run(SCRIPT normal_lose.jsonl ARGS --autopilot --seed 2)
e2e_get(gold HUD/LosePopup/Gold/Value text)
if(gold LESS 100 OR NOT gold LESS 500)
  message(FATAL_ERROR "the lost run paid ${gold} gold; this scenario needs 100..499")
endif()

e2e_run(SCRIPT shop_poor.jsonl)
math(EXPR left "${gold} - 100")
e2e_expect(Canvas/Home/Gold/Value text "${left}")
if(left LESS 100)
  e2e_expect(Canvas/ShopPopup/BuyGrenadeButton interactable OFF)
endif()
foreach(item HealthKit MineWalker WallPhasing)
  e2e_expect(Canvas/ShopPopup/Buy${item}Button interactable OFF)
endforeach()

# The purchase was saved: a second process shows the lower balance and one grenade in the run.
e2e_run(SCRIPT fresh_home.jsonl)
e2e_expect(Canvas/Home/Gold/Value text "${left}")
e2e_run(SCRIPT game_start.jsonl ARGS --scene game)
e2e_expect(HUD/GrenadeButton/Count text "1")
