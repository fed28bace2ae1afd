// The shared vocabulary of the game: tuning constants, the enumerations that travel between
// subsystems, and the name tables of pools, material properties and animation parameters.
#pragma once

#include <glm/glm.hpp>

namespace Ostrel::Kv {

struct Constant {
  static constexpr float ROAD_WIDTH = 21.0f;
  static constexpr float UNIT_SPEED = 4.0f;
  // Unit length, so multiplying by UNIT_SPEED gives (0, 0, -4) without normalising. Being inline,
  // it is one object shared by every source file that includes this header.
  static inline const glm::vec3 MOVE_DIR{0.0f, 0.0f, -1.0f};
  static constexpr int ENEMY_UNIT_ATTACK = 10;
  // Seventy times USER_ATTACK; changing either one shifts that ratio.
  static constexpr int ENEMY_BOSS_HP = 3500;
  static constexpr int ENEMY_BOSS_ATTACK = 30;
  // Not a multiple of ENEMY_BOSS_ATTACK: losing 30 twice takes 50 to -10, so a death test has to
  // accept values below 0, as ISoldier::GetDamage promises.
  static constexpr int USER_UNIT_HP = 50;
  static constexpr int USER_ATTACK = 50;
  static constexpr int BOSS_ETERVAL = 2000;
  static constexpr float OOBJECT_UI_DURATION = 2.0f;
  static constexpr float HP_LOST_DURATION = 1.5f;
  static constexpr float STAT_BUFF_TIME = 15.0f;
  static constexpr float CRIT_BUFF_VALUE = 30.0f;
  static constexpr float DAMAGE_BUFF_VALUE = 20.0f;
  static constexpr float PENE_RATE_BUFF_VALUE = 35.0f;
  static constexpr float FIRE_RATE_BUFF_VALUE = 50.0f;
  static constexpr int GRENADE_COST = 100;
  static constexpr int HEALTHKIT_COST = 500;
  static constexpr int MINE_WALKER_COST = 1000;
  static constexpr int WALL_PHASING_COST = 1000;
  static constexpr int DEAFAULT_GRENADE_AMOUNT = 5;
  static constexpr int DEAFAULT_HEALTHKIT_AMOUNT = 3;
  static constexpr int DEAFAULT_MINE_WALKER_AMOUNT = 0;
  static constexpr int DEAFAULT_WALL_PHASING_AMOUNT = 0;
  // An int, unlike STAT_BUFF_TIME: dividing another int by it truncates (3 / 10 is 0), so a
  // progress fraction needs a float operand.
  static constexpr int MINE_WALKER_TIME = 10;
  static constexpr int WALL_PHASING_TIME = 10;
};

// 0-3 change the head-count, 4-7 are timed stat buffs, 8-11 summon a support object.
enum class BuffType : int {
  // Zero is also what a value-initialised BuffType holds, so an unset type reads as this one.
  Multifly = 0,
  Plus = 1,
  // This type and Minus are the two that AssetHolder::GetBuffColor gives the bad tint; a new type
  // gets the good tint unless it is added there.
  Divide = 2,
  Minus = 3,
  // AssetHolder::GetBuffStatIcon subtracts this value to index its icon list, so the four stat
  // buffs must stay consecutive and in the order of that list: PeneRate is 7 - 4 = 3, the fourth
  // icon.
  FireRate = 4,
  Damage = 5,
  Crit = 6,
  PeneRate = 7,
  Turret = 8,
  Spike = 9,
  Wall = 10,
  Mine = 11,
};

enum class GameMode : int { Normal = 0, Endless = 1 };

// Pool names; each must equal the name of a template in the game scene.
struct PoolKey {
  static constexpr const char* User = "User";
  static constexpr const char* UserDead = "UserDead";
  static constexpr const char* EnemyNormal = "EnemyNormal";
  static constexpr const char* EnemyBoss = "EnemyBoss";
  // The text differs from the constant's name here, as it does for HealthBarObject and
  // HPLostObject. The text is what has to match the template, so the constant can be renamed
  // freely but the string cannot.
  static constexpr const char* Enemy2D = "EnemyF";
  static constexpr const char* EnemyDeadA = "EnemyDeadA";
  static constexpr const char* EnemyDeadB = "EnemyDeadB";
  static constexpr const char* BulletBasic = "BulletBasic";
  static constexpr const char* RocketBasic = "RocketBasic";
  static constexpr const char* ExplosionBasic = "ExplosionBasic";
  static constexpr const char* ExplosionRocket = "ExplosionRocket";
  static constexpr const char* StaticBox = "StaticBox";
  static constexpr const char* MovingBox = "MovingBox";
  static constexpr const char* BoxHP = "BoxHP";
  static constexpr const char* Spike = "Spike";
  static constexpr const char* LandingMine = "LandingMine";
  static constexpr const char* Turret = "Turret";
  static constexpr const char* BlockWall = "BlockWall";
  static constexpr const char* ObstacleWall = "ObstacleWall";
  static constexpr const char* BuffUser = "BuffUser";
  static constexpr const char* HealthBarObject = "HPBar";
  static constexpr const char* HPLostObject = "HPLost";
  static constexpr const char* TurretExplosion = "TurretExplosion";
  static constexpr const char* RestoreHealthFX = "RestoreHealthFX";
  static constexpr const char* StatBuffFX = "StatBuffFX";
  static constexpr const char* Grenade = "Grenade";
};

// Per-object material properties set by the renderers.
struct ShaderParam {
  // The leading underscore is part of the property name.
  static constexpr const char* DT = "_DT";
  static constexpr const char* Hit = "_Hit";
  static constexpr const char* Color = "_Color";
};

// Skeletal-animation parameters of the boss.
struct AnimParam {
  static constexpr const char* IsAttacking = "isAttacking";
  static constexpr const char* IsDead = "isDead";
};

}  // namespace Ostrel::Kv
