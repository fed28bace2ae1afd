/*
 * Fills the global type registry with the platform's component types and then the game's, pairing
 * a C++ class with the name it is registered under. It keeps no state of its own; the registry it
 * fills is shared by the whole process. The includes bring in the full class definitions that the
 * template calls name.
 */
#include "app/game_types.h"

#include "combat/physic_explosion.h"
#include "combat/spike.h"
#include "combat/turret.h"
#include "foundation/asset_holder.h"
#include "foundation/pool_manager.h"
#include "horde/block_wall.h"
#include "horde/obstacle_wall.h"
#include "horde/permanent_wall.h"
#include "overlay/world_ui.h"
#include "platform/core/platform_types.h"
#include "platform/core/type_registry.h"
#include "render/idle_animation.h"
#include "render/skeletal_body.h"
#include "road/road_loop.h"
#include "run/game_manager.h"
#include "screens/boss_gauge.h"
#include "screens/first_run_hint.h"
#include "screens/landing_view.h"
#include "screens/lose_popup.h"
#include "screens/main_view.h"
#include "screens/setting_popup.h"
#include "screens/shop_popup.h"
#include "screens/win_popup.h"
#include "services/audio_manager.h"
#include "squad/user_input.h"

namespace Ostrel::Kv {

// The platform's types go in first, through their own function, and the game's follow in the same
// registry. The names are plain string literals, so renaming a class leaves its registered name as
// it was, and changing the literal changes the name it is registered under. A new game component
// needs both its header above and an Add line here.
void RegisterGameTypes() {
  Platform::RegisterPlatformTypes();
  Platform::TypeRegistry::Global().Add<PoolManager>("PoolManager");
  Platform::TypeRegistry::Global().Add<AssetHolder>("AssetHolder");
  Platform::TypeRegistry::Global().Add<SkeletalBody>("SkeletalBody");
  Platform::TypeRegistry::Global().Add<IdleAnimation>("IdleAnimation");
  Platform::TypeRegistry::Global().Add<AudioManager>("AudioManager");
  Platform::TypeRegistry::Global().Add<GameManager>("GameManager");
  Platform::TypeRegistry::Global().Add<Turret>("Turret");
  Platform::TypeRegistry::Global().Add<PhysicExplosion>("PhysicExplosion");
  Platform::TypeRegistry::Global().Add<Spike>("Spike");
  Platform::TypeRegistry::Global().Add<UserInput>("UserInput");
  Platform::TypeRegistry::Global().Add<BlockWall>("BlockWall");
  Platform::TypeRegistry::Global().Add<ObstacleWall>("ObstacleWall");
  Platform::TypeRegistry::Global().Add<PermanentWall>("PermanentWall");
  Platform::TypeRegistry::Global().Add<RoadLoop>("RoadLoop");
  Platform::TypeRegistry::Global().Add<WorldUI>("WorldUI");
  Platform::TypeRegistry::Global().Add<MainView>("MainView");
  Platform::TypeRegistry::Global().Add<BossGauge>("BossGauge");
  Platform::TypeRegistry::Global().Add<FirstRunHint>("FirstRunHint");
  Platform::TypeRegistry::Global().Add<WinPopup>("WinPopup");
  Platform::TypeRegistry::Global().Add<LosePopup>("LosePopup");
  Platform::TypeRegistry::Global().Add<SettingPopup>("SettingPopup");
  Platform::TypeRegistry::Global().Add<ShopPopup>("ShopPopup");
  Platform::TypeRegistry::Global().Add<LandingView>("LandingView");
}

}  // namespace Ostrel::Kv
