// Everything the game remembers between runs of the application: gold, item counts, volumes,
// the Normal level reached and the best Endless distance. One in-memory copy per game session;
// every setter writes through to the preferences store at once, and nothing else touches that
// store. Values read from the store are kept in range: counts, gold, level and distance are never
// negative, volumes lie in 0..1.
#pragma once

#include <functional>
#include <map>

#include "foundation/constant.h"

namespace Ostrel::Kv {

// Multicast event of one int. Add returns a token that Remove takes back; listeners run in
// the order they were added, and a listener may remove itself while being invoked.
class IntEvent {
 public:
  using Handler = std::function<void(int)>;
  using Token = int;

  Token Add(Handler handler);
  void Remove(Token token);
  bool HasListeners() const { return !handlers_.empty(); }
  void Invoke(int value) const;
  void Clear() { handlers_.clear(); }

 private:
  std::map<Token, Handler> handlers_;
  Token next_ = 1;
};

class UserData {
 public:
  static constexpr const char* goldKey = "Gold";
  static constexpr const char* sound1Key = "Sound";
  static constexpr const char* sound2Key = "Sound2";
  static constexpr const char* musicKey = "Music";
  static constexpr const char* grenadeKey = "Grenade";
  static constexpr const char* healthKitKey = "HealthKit";
  static constexpr const char* mineWalkerKey = "MineWalker";
  static constexpr const char* wallPhasingKey = "WallPhasing";
  static constexpr const char* levelKey = "Level";
  static constexpr const char* distanceKey = "Distance";
  // 1 once the first-run hint has been followed; it never shows again.
  static constexpr const char* hintDoneKey = "HintDone";

  // Raised with the new balance whenever Gold actually changes.
  static inline IntEvent onGoldChanged;

  // Fills the values from the preferences store; only the first call per session does anything.
  static void Load();

  // The setter calls made while a Batch lives are saved as one: a purchase's new count and new
  // balance reach the disk together or not at all. Batches may nest; if an exception ends the
  // outermost one, none of its changes is saved.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    int exceptionsBefore_;
  };

  static int Gold() { return Data().gold; }
  static float Sound1() { return Data().sound1; }
  static float Sound2() { return Data().sound2; }
  static float Music() { return Data().music; }
  static int Grenade() { return Data().grenade; }
  static int HealthKit() { return Data().healthKit; }
  static int MineWalker() { return Data().mineWalker; }
  static int WallPhasing() { return Data().wallPhasing; }
  static int Level() { return Data().level; }
  static int Distance() { return Data().distance; }
  static bool HintDone() { return Data().hintDone; }

  // Same value: no write, no event. Otherwise writes through and notifies onGoldChanged.
  static void SetGold(int value);
  static void SetSound1(float value);
  static void SetSound2(float value);
  static void SetMusic(float value);
  static void SetGrenade(int value);
  static void SetHealthKit(int value);
  static void SetMineWalker(int value);
  static void SetWallPhasing(int value);
  static void SetLevel(int value);
  static void SetDistance(int value);
  static void SetHintDone();

  // Test-only: forgets isInit and every onGoldChanged listener so the next Load reads the store
  // again. The game never calls this.
  static void ResetForTests();

 private:
  // The in-memory copy of the saved values, kept by the game session.
  struct Cache {
    bool isInit = false;
    int gold = 0;
    float sound1 = 1.0f;
    float sound2 = 1.0f;
    float music = 1.0f;
    int grenade = Constant::DEAFAULT_GRENADE_AMOUNT;
    int healthKit = Constant::DEAFAULT_HEALTHKIT_AMOUNT;
    int mineWalker = Constant::DEAFAULT_MINE_WALKER_AMOUNT;
    int wallPhasing = Constant::DEAFAULT_WALL_PHASING_AMOUNT;
    int level = 0;
    int distance = 0;
    bool hintDone = false;
  };
  static Cache& Data();
};

}  // namespace Ostrel::Kv
