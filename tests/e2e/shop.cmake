include(${CMAKE_CURRENT_LIST_DIR}/e2e_lib.cmake)

e2e_run(SCRIPT shop_poor.jsonl)
foreach(item Grenade HealthKit MineWalker WallPhasing)
  e2e_expect(Canvas/ShopPopup/Buy${item}Button interactable OFF)
endforeach()
e2e_expect(Canvas/Home/Gold/Value text "0")
